/*
 * Drives the settings page: navigation buttons, four preference toggles, sharing and sign-out.
 * Show loads stored values into the toggles, and the toggle handlers write changes to the
 * preferences, the back end or the cached profile, depending on the setting. Sign-out runs through
 * LocalSignOut and ends either in OnLogoutResponse or in TimeoutFallback, with _showingPage
 * telling the latter what was being waited for. Guests are sent to sign-up from the account
 * functions.
 */
#include "account/Settings.h"

#include "account/LanguagePopup.h"
#include "account/LocalSignOut.h"
#include "account/PageViews.h"
#include "backend/AccountHandler.h"
#include "backend/AccountTypeData.h"
#include "backend/BadgesData.h"
#include "backend/ChibiRuviData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/MiscHandler.h"
#include "backend/ProfileData.h"
#include "backend/ProfileHandler.h"
#include "home/BadgesDetails.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IShareSheet.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/wiring/DiContainer.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"
#include "shell/model/Strings.h"

using platform::Localization;
using platform::PlayerPrefs;


void Settings::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // A service may be missing from the container, so the methods below test these pointers before
    // using them.
    _accountHandler = container.TryResolve<AccountHandler>();
    _profileHandler = container.TryResolve<ProfileHandler>();
    _miscHandler = container.TryResolve<MiscHandler>();
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
    _badgesData = container.TryResolve<BadgesData>();
    _chibiRuviData = container.TryResolve<ChibiRuviData>();
    _accountTypeData = container.TryResolve<AccountTypeData>();
}

void Settings::Awake() {
    ScreenBase::Awake();
    if (_profileButton) return;
    platform::GameObject* view = gameObject();
    // One name serves as both the object name and the end of the translation key, so renaming a
    // widget also changes the key its text is looked up with.
    auto button = [view](const std::string& name) { return PageViews::Button(name, "Settings/" + name, view); };
    auto toggle = [view](const std::string& name) { return PageViews::Toggle(name, "Settings/" + name, view); };
    _profileButton = button(ProfileName);
    _setGoalsButton = button(SetGoalsName);
    _notificationsToggle = toggle(NotificationsName);
    _keepMeUpdatedToggle = toggle(KeepMeUpdatedName);
    _keepMeUpdatedImageON = ViewParts::Child(_keepMeUpdatedToggle->gameObject(), KeepMeUpdatedOnName);
    _measurementToggle = toggle(MeasurementName);
    _measurementLabel = ViewParts::Part<platform::Text>(view, MeasurementLabelName);
    _challengeToggle = toggle(ChallengeName);
    _tellFriendButton = button(TellFriendName);
    _languageButton = button(LanguageName);
    _helpButton = button(HelpName);
    _emptyChild = ViewParts::Child(view, EmptyChildName);
    _changePasswordButton = button(ChangePasswordName);
    _logoutButton = button(LogoutName);
    // A popup assigned beforehand wins, then a child already in the view; only when both are
    // missing is one built.
    if (!_badgeWonPopup) {
        auto* existing = view->FindChild(BadgesDetails::ObjectName);
        _badgeWonPopup = existing ? existing->GetComponent<BadgesDetails>() : BadgesDetails::Build(view);
    }
}

void Settings::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<Settings> self(this);
    auto wire = [this](platform::Button* pressed, void (Settings::*operation)()) {
        PageViews::OnBouncedTap(*this, pressed, [this, operation] { (this->*operation)(); });
    };
    wire(_profileButton.Get(), &Settings::OnProfileClicked);
    wire(_setGoalsButton.Get(), &Settings::OnSetGoalClicked);
    wire(_changePasswordButton.Get(), &Settings::OnChangePasswordClicked);
    wire(_tellFriendButton.Get(), &Settings::OnTellFriendClicked);
    wire(_languageButton.Get(), &Settings::OnLanguageClicked);
    wire(_helpButton.Get(), &Settings::OnHelpClicked);
    wire(_logoutButton.Get(), &Settings::OnLogoutClicked);
    auto watch = [self](platform::Toggle* toggle, void (Settings::*handler)(bool)) {
        if (!toggle) return;
        toggle->onValueChanged.AddListener([self, handler](bool value) {
            if (self) (self.Get()->*handler)(value);
        });
    };
    watch(_notificationsToggle.Get(), &Settings::OnNotificationsChanged);
    watch(_keepMeUpdatedToggle.Get(), &Settings::OnKeepMeUpdatedChanged);
    watch(_measurementToggle.Get(), &Settings::OnMetricsChange);
    watch(_challengeToggle.Get(), &Settings::OnChallengeChange);
}

// Counterpart of OnEnable: listeners left in place would be joined by a second set next time, and
// one tap would act twice.
void Settings::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* pressed : {_profileButton.Get(), _setGoalsButton.Get(), _changePasswordButton.Get(), _tellFriendButton.Get(),
                          _languageButton.Get(), _helpButton.Get(), _logoutButton.Get()})
        if (pressed) pressed->onClick.RemoveAllListeners();
    for (auto* toggle : {_notificationsToggle.Get(), _keepMeUpdatedToggle.Get(), _measurementToggle.Get(), _challengeToggle.Get()})
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

// Missing account data counts as not being a guest.
bool Settings::IsGuest() const { return _accountTypeData && _accountTypeData->IsGuest(); }

// Because a real change notifies, loading a value can also send it. If the toggle is off and the
// stored notification setting is 1, OnNotificationsChanged(true) runs and updates the back end
// too.
void Settings::SetFromStorage(platform::Toggle* toggle, bool on) {
    // SetIsOn notifies only a real change, and then exactly as a tap would.
    if (toggle && toggle->isOn() != on) toggle->SetIsOn(on);
}

void Settings::ShowMeasurementLabel(bool metric) {
    if (_measurementLabel)
        platform::LocalizedLabel::Bind(_measurementLabel, metric ? Strings::Settings_Measurement_metric : Strings::Settings_Measurement_imperial);
}

void Settings::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (_accountHandler) {
        platform::Ref<Settings> self(this);
        // Assigned before the screen name is tested, so a signal for another screen also makes
        // this screen the receiver of the sign-out answer.
        _accountHandler->OnLogoutResponse = [self](bool success, const std::string& message) {
            if (self) self->OnLogoutResponse(success, message);
        };
    }
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    const bool metric = PlayerPrefs::GetInt(Strings::Measurement, 0) == 1;
    SetFromStorage(_measurementToggle.Get(), metric);
    ShowMeasurementLabel(metric);
    if (_emptyChild) _emptyChild->SetActive(true);
    if (_changePasswordButton) _changePasswordButton->gameObject()->SetSiblingIndex(ChangePasswordPlace);
    // From here on a timeout concerns the page itself; OnLogoutClicked clears the flag so that a
    // timeout concerns the sign-out.
    _showingPage = true;
    SetFromStorage(_challengeToggle.Get(), _profileData && _profileData->show_challenge_icons == 1);
    // Notifications count as on when nothing is stored, unlike the measurement setting above,
    // which falls back to 0, imperial.
    SetFromStorage(_notificationsToggle.Get(), PlayerPrefs::GetInt(Strings::NotificationsOn, 1) == 1);
    if (IsGuest()) {
        // Must not notify: OnKeepMeUpdatedChanged would take the change for a guest's tap and
        // leave for the sign-up screen.
        if (_keepMeUpdatedToggle) _keepMeUpdatedToggle->SetIsOnWithoutNotify(false);
        if (_keepMeUpdatedImageON) _keepMeUpdatedImageON->SetActive(false);
    } else {
        if (_keepMeUpdatedImageON) _keepMeUpdatedImageON->SetActive(true);
        SetFromStorage(_keepMeUpdatedToggle.Get(), _profileData && _profileData->keepmeup == 1);
    }
    if (_analytics) _analytics->LogEvent("settings_screen");
}

void Settings::Update() {
    ScreenBase::Update();
    // Badges wait until the share sheet has answered and this screen is active again. Clearing the
    // flag first makes the check run once per share.
    if (_linkShared && !_sharing && IsActive) {
        _linkShared = false;
        CheckBadges();
    }
}

void Settings::OnProfileClicked() { GoToScreen(IsGuest() ? ::ScreenName::Signup : ::ScreenName::Profile); }

void Settings::OnSetGoalClicked() {
    if (IsGuest())
        GoToScreen(::ScreenName::Signup);
    else
        GoToScreen(::ScreenName::SetGoal, ::ScreenName::Settings);
}

void Settings::OnChangePasswordClicked() {
    GoToScreen(IsGuest() ? ::ScreenName::Signup : ::ScreenName::ChangePassword);
}

void Settings::OnHelpClicked() { GoToScreen(::ScreenName::Help); }

void Settings::OnTellFriendClicked() {
    platform::Services::Analytics().LogEvent("share");
    // The badge is requested before the sheet opens, and the share result is ignored below, so a
    // cancelled share counts as well.
    if (_miscHandler) _miscHandler->AddShareBadge();
    platform::ShareRequest request;
    request.Subject = Localization::Get(Strings::Common_ShareApp) + "!";
    request.Text = Localization::Get(Strings::Settings_TellAFriendMessage) + " " + Strings::WebSiteAddress();
    // Both flags are set before Share is called. If the sheet answered at once, setting _sharing
    // afterwards would leave it true and Update would never reach the badge check.
    _sharing = true;
    _linkShared = true;
    platform::Ref<Settings> self(this);
    platform::Services::ShareSheet().Share(request, [self](platform::ShareResult) {
        if (self) self->_sharing = false;
    });
}

void Settings::OnLanguageClicked() {
    glm::vec3 position(0.0f);
    if (_languageButton) position = _languageButton->transform()->position();
    platform::Ref<Settings> self(this);
    // The popup hands the screen back when it closes, whichever way.
    ShowPopup(::ScreenName::LanguagePopup,
              [self] {
                  // Update shows badges only while IsActive is true, so the screen has to become
                  // active again once the popup closes.
                  if (self) self->IsActive = true;
              },
              nullptr, LanguagePopup::PositionText(position.x, position.y));
}

void Settings::OnLogoutClicked() {
    // Cleared before the request starts, so that a timeout from now on takes the sign-out branch
    // of TimeoutFallback.
    _showingPage = false;
    ShowLoading(true);
    if (_accountHandler) LocalSignOut::Run(*_accountHandler, _chibiRuviData.get());
}

// The result is not looked at: a sign-out the back end refused leads to Login as well.
void Settings::OnLogoutResponse(bool, const std::string&) {
    // A sign-out the watchdog gave up on went to Login already.
    if (!LocalSignOut::TakeAnswer()) return;
    HideLoading();
    GoToScreen(::ScreenName::Login);
}

void Settings::TimeoutFallback() {
    // With the page showing, a timeout only leaves for Home and the user stays signed in.
    if (_showingPage) {
        GoToScreen(::ScreenName::Home, ::ScreenName::Settings);
        return;
    }
    // Marks the request as given up, so that TakeAnswer turns a late answer down and
    // OnLogoutResponse does not navigate a second time.
    LocalSignOut::Abandon();
    _showingPage = true;
    // No answer came, so the stored login marks and the token are removed here before Login opens.
    PlayerPrefs::DeleteKey(Strings::DoneLogin);
    platform::SecureStore::Delete(Strings::Token);
    PlayerPrefs::DeleteKey(Strings::EmailLogin);
    GoToScreen(::ScreenName::Login);
}

void Settings::OnNotificationsChanged(bool value) {
    if (_notificationHandler) _notificationHandler->SetNotificationsOn(value);
    // Show reads this preference and not the cached profile's notification value, so it decides
    // how the toggle appears next time.
    PlayerPrefs::SetInt(Strings::NotificationsOn, value ? 1 : 0);
    if (_profileHandler) _profileHandler->UpdateNotifications(value ? 1 : 0);
    if (_profileData) _profileData->notification = value ? 1 : 0;
}

void Settings::TurnKeepMeUpdatedOff() {
    // Without notification, because OnKeepMeUpdatedChanged calls this method; a notifying change
    // would enter that handler again and request the sign-up screen twice.
    if (_keepMeUpdatedToggle) _keepMeUpdatedToggle->SetIsOnWithoutNotify(false);
    if (_keepMeUpdatedImageON) _keepMeUpdatedImageON->SetActive(false);
}

void Settings::OnKeepMeUpdatedChanged(bool value) {
    // A guest's tap is undone before leaving, and nothing is sent or stored.
    if (IsGuest()) {
        TurnKeepMeUpdatedOff();
        GoToScreen(::ScreenName::Signup);
        return;
    }
    if (_profileHandler) _profileHandler->UpdateKeepMeUpdated(value ? 1 : 0);
    // Show sets the toggle from this cached value. Were it left old, the next Show would flip the
    // toggle back and, through the notification, send the old value to the back end.
    if (_profileData) _profileData->keepmeup = value ? 1 : 0;
}

void Settings::OnMetricsChange(bool value) {
    // Kept on the device only, with no back-end call. ProfileFields::Metric reads the same key, so
    // the height and weight units follow this toggle.
    PlayerPrefs::SetInt(Strings::Measurement, value ? 1 : 0);
    ShowMeasurementLabel(value);
}

void Settings::OnChallengeChange(bool value) {
    // Show reads this value as well, so it has to follow the toggle as the keep-me-updated value
    // does.
    if (_profileData) _profileData->show_challenge_icons = value ? 1 : 0;
    if (_profileHandler) _profileHandler->UpdateShowChallengeIconsUpdated(value ? 1 : 0);
}

void Settings::CheckBadges() {
    // With no badge won the popup stays closed; a missing popup or missing badge data ends the
    // check the same way.
    if (!_badgeWonPopup || !_badgesData || _badgesData->WonBadges.empty()) return;
    // Each badge closed shows the next one won, until the list is empty.
    _badgeWonPopup->ShowWonBadges(_badgesData, nullptr);
}
