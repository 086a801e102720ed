/*
 * Keeps one shared_ptr per device service in a single Registry and hands out references to the
 * objects behind them. The getters dereference without a null check; that holds because the
 * Registry starts out full and each setter turns a null argument into a new default. Getters,
 * setters and the reset all go through R(), which builds the Registry on first use, so no set-up
 * call is needed. Replacing a service drops the Registry's share in the old object, which dies
 * then unless someone else also owns it.
 */
#include "platform/services/Services.h"

#include "platform/services/HeadlessPushMessaging.h"
#include "platform/services/HeadlessLocalNotifications.h"
#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/HeadlessSessionRecording.h"
#include "platform/services/HeadlessRemoteConfig.h"
#include "platform/services/HeadlessFacebookSignIn.h"
#include "platform/services/HeadlessAppleSignIn.h"
#include "platform/services/HeadlessBrowser.h"
#include "platform/services/HeadlessDeepLinks.h"
#include "platform/services/HeadlessShareSheet.h"
#include "platform/services/HeadlessClipboard.h"
#include "platform/services/HeadlessGalleryPicker.h"
#include "platform/services/HeadlessAddressBook.h"
#include "platform/services/HeadlessMusicVolume.h"
#include "platform/services/HeadlessHealthStore.h"
#include "platform/services/HeadlessReachability.h"
#include "platform/services/SystemTimeZone.h"
#include "platform/services/HeadlessDeviceInfo.h"

namespace platform {
namespace {

// The member initialisers are the default set: constructing a Registry creates every service anew,
// which is what ResetToHeadless relies on. A new service needs a member here with a non-null
// default, or its getter would dereference null.
struct Registry {
    std::shared_ptr<IPushMessaging> pushMessaging = std::make_shared<HeadlessPushMessaging>();
    std::shared_ptr<ILocalNotifications> localNotifications = std::make_shared<HeadlessLocalNotifications>();
    std::shared_ptr<IAnalytics> analytics = std::make_shared<HeadlessAnalytics>();
    std::shared_ptr<ISessionRecording> sessionRecording = std::make_shared<HeadlessSessionRecording>();
    std::shared_ptr<IRemoteConfig> remoteConfig = std::make_shared<HeadlessRemoteConfig>();
    std::shared_ptr<IFacebookSignIn> facebookSignIn = std::make_shared<HeadlessFacebookSignIn>();
    std::shared_ptr<IAppleSignIn> appleSignIn = std::make_shared<HeadlessAppleSignIn>();
    std::shared_ptr<IBrowser> browser = std::make_shared<HeadlessBrowser>();
    std::shared_ptr<IDeepLinks> deepLinks = std::make_shared<HeadlessDeepLinks>();
    std::shared_ptr<IShareSheet> shareSheet = std::make_shared<HeadlessShareSheet>();
    std::shared_ptr<IClipboard> clipboard = std::make_shared<HeadlessClipboard>();
    std::shared_ptr<IGalleryPicker> galleryPicker = std::make_shared<HeadlessGalleryPicker>();
    std::shared_ptr<IAddressBook> addressBook = std::make_shared<HeadlessAddressBook>();
    std::shared_ptr<IMusicVolume> musicVolume = std::make_shared<HeadlessMusicVolume>();
    std::shared_ptr<IHealthStore> healthStore = std::make_shared<HeadlessHealthStore>();
    std::shared_ptr<IReachability> reachability = std::make_shared<HeadlessReachability>();
    // The one default that is not a Headless class, so the zone seen after a reset comes from
    // SystemTimeZone. A test that needs a fixed offset has to set its own ITimeZone.
    std::shared_ptr<ITimeZone> timeZone = std::make_shared<SystemTimeZone>();
    std::shared_ptr<IDeviceInfo> deviceInfo = std::make_shared<HeadlessDeviceInfo>();
};

Registry& R() {
    // Built on the first call rather than at program start, so static initialisers in other source
    // files can use Services whatever order they run in. The language guards only this
    // construction against concurrent callers; later reads and writes of the members take no lock.
    static Registry registry;
    return registry;
}

} // namespace

// The returned reference carries no ownership. Fetch it again after a setter or a reset instead of
// storing it, since the object it names may be gone by then.
IPushMessaging& Services::PushMessaging() { return *R().pushMessaging; }
ILocalNotifications& Services::LocalNotifications() { return *R().localNotifications; }
IAnalytics& Services::Analytics() { return *R().analytics; }
ISessionRecording& Services::SessionRecording() { return *R().sessionRecording; }
IRemoteConfig& Services::RemoteConfig() { return *R().remoteConfig; }
IFacebookSignIn& Services::FacebookSignIn() { return *R().facebookSignIn; }
IAppleSignIn& Services::AppleSignIn() { return *R().appleSignIn; }
IBrowser& Services::Browser() { return *R().browser; }
// Subscriptions belong to the object returned here and are not carried over when SetDeepLinks
// installs another.
IDeepLinks& Services::DeepLinks() { return *R().deepLinks; }
IShareSheet& Services::ShareSheet() { return *R().shareSheet; }
IClipboard& Services::Clipboard() { return *R().clipboard; }
IGalleryPicker& Services::GalleryPicker() { return *R().galleryPicker; }
IAddressBook& Services::AddressBook() { return *R().addressBook; }
IMusicVolume& Services::MusicVolume() { return *R().musicVolume; }
IHealthStore& Services::HealthStore() { return *R().healthStore; }
IReachability& Services::Reachability() { return *R().reachability; }
ITimeZone& Services::TimeZone() { return *R().timeZone; }
IDeviceInfo& Services::DeviceInfo() { return *R().deviceInfo; }

// As in the setters below, the pointer is taken by value and moved into the Registry, so a caller
// that keeps its own copy can go on driving the installed object. Null brings back a new default,
// not the previous one: handlers, recorded events and the count of dependency checks start from
// nothing.
void Services::SetPushMessaging(std::shared_ptr<IPushMessaging> service) {
    R().pushMessaging = service ? std::move(service) : std::make_shared<HeadlessPushMessaging>();
}
void Services::SetLocalNotifications(std::shared_ptr<ILocalNotifications> service) {
    R().localNotifications = service ? std::move(service) : std::make_shared<HeadlessLocalNotifications>();
}
void Services::SetAnalytics(std::shared_ptr<IAnalytics> service) {
    R().analytics = service ? std::move(service) : std::make_shared<HeadlessAnalytics>();
}
void Services::SetSessionRecording(std::shared_ptr<ISessionRecording> service) {
    R().sessionRecording = service ? std::move(service) : std::make_shared<HeadlessSessionRecording>();
}
// After a null argument the service is signed out, holds no values and answers with
// Outcome::Server, so callers have to sign in again.
void Services::SetRemoteConfig(std::shared_ptr<IRemoteConfig> service) {
    R().remoteConfig = service ? std::move(service) : std::make_shared<HeadlessRemoteConfig>();
}
void Services::SetFacebookSignIn(std::shared_ptr<IFacebookSignIn> service) {
    R().facebookSignIn = service ? std::move(service) : std::make_shared<HeadlessFacebookSignIn>();
}
void Services::SetAppleSignIn(std::shared_ptr<IAppleSignIn> service) {
    R().appleSignIn = service ? std::move(service) : std::make_shared<HeadlessAppleSignIn>();
}
void Services::SetBrowser(std::shared_ptr<IBrowser> service) {
    R().browser = service ? std::move(service) : std::make_shared<HeadlessBrowser>();
}
void Services::SetDeepLinks(std::shared_ptr<IDeepLinks> service) {
    R().deepLinks = service ? std::move(service) : std::make_shared<HeadlessDeepLinks>();
}
// A null argument gives a sheet with no recorded requests that answers ShareResult::Shared.
void Services::SetShareSheet(std::shared_ptr<IShareSheet> service) {
    R().shareSheet = service ? std::move(service) : std::make_shared<HeadlessShareSheet>();
}
void Services::SetClipboard(std::shared_ptr<IClipboard> service) {
    R().clipboard = service ? std::move(service) : std::make_shared<HeadlessClipboard>();
}
void Services::SetGalleryPicker(std::shared_ptr<IGalleryPicker> service) {
    R().galleryPicker = service ? std::move(service) : std::make_shared<HeadlessGalleryPicker>();
}
void Services::SetAddressBook(std::shared_ptr<IAddressBook> service) {
    R().addressBook = service ? std::move(service) : std::make_shared<HeadlessAddressBook>();
}
void Services::SetMusicVolume(std::shared_ptr<IMusicVolume> service) {
    R().musicVolume = service ? std::move(service) : std::make_shared<HeadlessMusicVolume>();
}
void Services::SetHealthStore(std::shared_ptr<IHealthStore> service) {
    R().healthStore = service ? std::move(service) : std::make_shared<HeadlessHealthStore>();
}
// A null argument means ViaWiFi again, not a missing network; to simulate that, install an
// implementation whose Current returns NotReachable.
void Services::SetReachability(std::shared_ptr<IReachability> service) {
    R().reachability = service ? std::move(service) : std::make_shared<HeadlessReachability>();
}
// Null installs SystemTimeZone here, matching the default in Registry. The default type is named
// in both places, so change them together.
void Services::SetTimeZone(std::shared_ptr<ITimeZone> service) {
    R().timeZone = service ? std::move(service) : std::make_shared<SystemTimeZone>();
}
void Services::SetDeviceInfo(std::shared_ptr<IDeviceInfo> service) {
    R().deviceInfo = service ? std::move(service) : std::make_shared<HeadlessDeviceInfo>();
}

// The new Registry is complete before the assignment begins, so an exception while building it
// leaves the current services in place. The assignment then replaces the pointers inside the same
// static object, dropping whatever tests had installed, scripted or recorded.
void Services::ResetToHeadless() { R() = Registry{}; }


} // namespace platform
