/*
 * Shows the text gathered in HomeState on a plain page with a back button. The label is filled at
 * each showing, so entries added while the page is open appear the next time.
 */
#include "account/NotificationsInfo.h"

#include "account/PageViews.h"
#include "home/model/HomeState.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void NotificationsInfo::Awake() {
    ScreenBase::Awake();
    // Parts that are already set are kept; only missing ones are looked up or built.
    if (!_notificationsLog) _notificationsLog = ViewParts::Part<platform::Text>(gameObject(), LogName);
    if (!_backButton) _backButton = PageViews::Button("Back", "Common/Back", gameObject());
}

void NotificationsInfo::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_notificationsLog) _notificationsLog->SetText(HomeState::NotifiicationsInfo);
}

void NotificationsInfo::OnBackClicked() {
    // Ignored while another screen is active.
    if (IsActive) GoToScreen(::ScreenName::ProfileEdit);
}
