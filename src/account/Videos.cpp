/*
 * Gives the page two buttons that open help videos in the browser, at addresses taken from
 * AccountSettings. Awake builds them once, OnEnable attaches the taps and OnDisable removes them.
 */
#include "account/Videos.h"

#include "account/AccountSettings.h"
#include "account/PageViews.h"
#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/IBrowser.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"

namespace {

void OpenVideo(const std::string& address) {
    // With no address set, the tap leaves a warning in the log and the browser is not called.
    if (address.empty()) {
        platform::Log::Warning("No help video address is configured");
        return;
    }
    platform::Services::Browser().OpenUrl(address);
}

} // namespace

void Videos::Awake() {
    InfoPage::Awake();
    if (_introVideoButton) return;
    _introVideoButton = PageViews::Button(IntroVideoName, "Videos/IntroVideo", gameObject());
    _introVideoButton2 = PageViews::Button(IntroVideo2Name, "Videos/IntroVideo2", gameObject());
}

void Videos::OnEnable() {
    InfoPage::OnEnable();
    // The address is read at the tap, not when the page is enabled, so a change in between counts.
    PageViews::OnTap(*this, _introVideoButton.Get(), [] { OpenVideo(AccountSettings::HelpVideoAddress()); });
    PageViews::OnTap(*this, _introVideoButton2.Get(), [] { OpenVideo(AccountSettings::HelpVideoAddress2()); });
}

void Videos::OnDisable() {
    InfoPage::OnDisable();
    // OnEnable attaches the taps afresh, so old ones left here would open a video more than once.
    for (auto* button : {_introVideoButton.Get(), _introVideoButton2.Get()})
        if (button) button->onClick.RemoveAllListeners();
}
