/*
 * Static access to a set of device services, each read through a getter that returns its interface
 * and replaced through a setter that takes a shared_ptr. Calling code depends on the interfaces
 * alone, while a test uses Headless to reach the concrete object and its test-side methods. All of
 * them work on the same program-wide state, so a replacement is seen by the next getter call
 * wherever it is made.
 */
#pragma once
#include "platform/services/IPushMessaging.h"
#include "platform/services/ILocalNotifications.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/ISessionRecording.h"
#include "platform/services/IRemoteConfig.h"
#include "platform/services/IFacebookSignIn.h"
#include "platform/services/IAppleSignIn.h"
#include "platform/services/IBrowser.h"
#include "platform/services/IDeepLinks.h"
#include "platform/services/IShareSheet.h"
#include "platform/services/IClipboard.h"
#include "platform/services/IGalleryPicker.h"
#include "platform/services/IAddressBook.h"
#include "platform/services/IMusicVolume.h"
#include "platform/services/IHealthStore.h"
#include "platform/services/IReachability.h"
#include "platform/services/ITimeZone.h"
#include "platform/services/IDeviceInfo.h"

#include <memory>
#include <string>
#include <type_traits>

namespace platform {

// The current implementation of every device service. The app and the tests reach the device only
// through here; ResetToHeadless installs fresh headless implementations (the default), and a
// test or the app may swap any one. Main thread only.
class Services {
public:
    // The getters never yield a missing service: a default stands in until another is set. A
    // reference stays valid only while its object is owned, so do not hold one across the matching
    // setter or ResetToHeadless.
    static IPushMessaging& PushMessaging();
    static ILocalNotifications& LocalNotifications();
    static IAnalytics& Analytics();
    static ISessionRecording& SessionRecording();
    static IRemoteConfig& RemoteConfig();
    static IFacebookSignIn& FacebookSignIn();
    static IAppleSignIn& AppleSignIn();
    static IBrowser& Browser();
    static IDeepLinks& DeepLinks();
    static IShareSheet& ShareSheet();
    static IClipboard& Clipboard();
    static IGalleryPicker& GalleryPicker();
    static IAddressBook& AddressBook();
    static IMusicVolume& MusicVolume();
    static IHealthStore& HealthStore();
    static IReachability& Reachability();
    static ITimeZone& TimeZone();
    static IDeviceInfo& DeviceInfo();

    // The setters share ownership with the caller, and null reinstates a new default. Nothing is
    // copied from the old object to the new one: token and message handlers, for example, must be
    // set again after this call.
    static void SetPushMessaging(std::shared_ptr<IPushMessaging> service);
    static void SetLocalNotifications(std::shared_ptr<ILocalNotifications> service);
    static void SetAnalytics(std::shared_ptr<IAnalytics> service);
    static void SetSessionRecording(std::shared_ptr<ISessionRecording> service);
    static void SetRemoteConfig(std::shared_ptr<IRemoteConfig> service);
    static void SetFacebookSignIn(std::shared_ptr<IFacebookSignIn> service);
    static void SetAppleSignIn(std::shared_ptr<IAppleSignIn> service);
    static void SetBrowser(std::shared_ptr<IBrowser> service);
    // Listeners stay with the object they subscribed to, and so do their ids: subscribe again
    // after a swap, and do not pass an old id to the new object.
    static void SetDeepLinks(std::shared_ptr<IDeepLinks> service);
    static void SetShareSheet(std::shared_ptr<IShareSheet> service);
    static void SetClipboard(std::shared_ptr<IClipboard> service);
    static void SetGalleryPicker(std::shared_ptr<IGalleryPicker> service);
    static void SetAddressBook(std::shared_ptr<IAddressBook> service);
    static void SetMusicVolume(std::shared_ptr<IMusicVolume> service);
    static void SetHealthStore(std::shared_ptr<IHealthStore> service);
    static void SetReachability(std::shared_ptr<IReachability> service);
    // Null restores the system zone rather than a headless one.
    static void SetTimeZone(std::shared_ptr<ITimeZone> service);
    static void SetDeviceInfo(std::shared_ptr<IDeviceInfo> service);

    // The headless implementation in place, or null when another one was set.
    template <typename T>
    static T* Headless() {
        // The interface is picked at compile time from T's base class, then dynamic_cast checks at
        // run time what is installed. Headless<HeadlessShareSheet>() takes the IShareSheet branch
        // and gives null if a different share sheet was set. T must be a complete type, so include
        // its header before calling. The final static_assert depends on T and therefore fails the
        // build only for a type that matches no branch; a new service needs its own branch here.
        // The pointer is not owning and ends with the installed object.
        if constexpr (std::is_base_of_v<IPushMessaging, T>) return dynamic_cast<T*>(&PushMessaging());
        else if constexpr (std::is_base_of_v<ILocalNotifications, T>) return dynamic_cast<T*>(&LocalNotifications());
        else if constexpr (std::is_base_of_v<IAnalytics, T>) return dynamic_cast<T*>(&Analytics());
        else if constexpr (std::is_base_of_v<ISessionRecording, T>) return dynamic_cast<T*>(&SessionRecording());
        else if constexpr (std::is_base_of_v<IRemoteConfig, T>) return dynamic_cast<T*>(&RemoteConfig());
        else if constexpr (std::is_base_of_v<IFacebookSignIn, T>) return dynamic_cast<T*>(&FacebookSignIn());
        else if constexpr (std::is_base_of_v<IAppleSignIn, T>) return dynamic_cast<T*>(&AppleSignIn());
        else if constexpr (std::is_base_of_v<IBrowser, T>) return dynamic_cast<T*>(&Browser());
        else if constexpr (std::is_base_of_v<IDeepLinks, T>) return dynamic_cast<T*>(&DeepLinks());
        else if constexpr (std::is_base_of_v<IShareSheet, T>) return dynamic_cast<T*>(&ShareSheet());
        else if constexpr (std::is_base_of_v<IClipboard, T>) return dynamic_cast<T*>(&Clipboard());
        else if constexpr (std::is_base_of_v<IGalleryPicker, T>) return dynamic_cast<T*>(&GalleryPicker());
        else if constexpr (std::is_base_of_v<IAddressBook, T>) return dynamic_cast<T*>(&AddressBook());
        else if constexpr (std::is_base_of_v<IMusicVolume, T>) return dynamic_cast<T*>(&MusicVolume());
        else if constexpr (std::is_base_of_v<IHealthStore, T>) return dynamic_cast<T*>(&HealthStore());
        else if constexpr (std::is_base_of_v<IReachability, T>) return dynamic_cast<T*>(&Reachability());
        else if constexpr (std::is_base_of_v<ITimeZone, T>) return dynamic_cast<T*>(&TimeZone());
        else if constexpr (std::is_base_of_v<IDeviceInfo, T>) return dynamic_cast<T*>(&DeviceInfo());
        else static_assert(sizeof(T) == 0, "not a device service");
    }

    // Replaces every service at once, so references from the getters and pointers from Headless
    // must be fetched again afterwards. Calling it between tests keeps one test's scripted
    // answers, counts and recorded events from reaching the next.
    static void ResetToHeadless();
};

} // namespace platform
