#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class GameObject;
class Text;
class Toggle;
} // namespace platform
class AccountHandler;
struct AccountTypeData;
struct BadgesData;
class BadgesDetails;
struct ChibiRuviData;
class IAnalyticsEvents;
class MiscHandler;
class NotificationHandler;
class ProfileHandler;

// The settings tab: the user's switches (kept on the device and sent to the back end), the way to
// the profile, goal, password, help and language, telling a friend and signing out. Every
// navigation points the connector's sign-out answer here, so each sign-out of the app ends on Login.
class Settings : public ScreenBase {
public:
    inline static const std::string ProfileName = "ProfileButton";
    inline static const std::string SetGoalsName = "SetGoalsButton";
    inline static const std::string ChangePasswordName = "ChangePasswordButton";
    inline static const std::string TellFriendName = "TellFriendButton";
    inline static const std::string LanguageName = "LanguageButton";
    inline static const std::string HelpName = "HelpButton";
    inline static const std::string LogoutName = "LogoutButton";
    inline static const std::string NotificationsName = "Notifications";
    inline static const std::string KeepMeUpdatedName = "KeepMeUpdated";
    inline static const std::string KeepMeUpdatedOnName = "KeepMeUpdatedOn";
    inline static const std::string MeasurementName = "Measurement";
    inline static const std::string MeasurementLabelName = "MeasurementLabel";
    inline static const std::string ChallengeName = "ChallengeIcons";
    inline static const std::string EmptyChildName = "Empty";
    // The change-password entry's place among its siblings once the spacer shows.
    static constexpr int ChangePasswordPlace = 10;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void TimeoutFallback() override;

    void OnProfileClicked();
    void OnSetGoalClicked();
    void OnChangePasswordClicked();
    void OnTellFriendClicked();
    void OnHelpClicked();
    void OnLanguageClicked();
    void OnLogoutClicked();
    void OnLogoutResponse(bool success, const std::string& message);
    void OnNotificationsChanged(bool value);
    void OnKeepMeUpdatedChanged(bool value);
    void OnMetricsChange(bool value);
    void OnChallengeChange(bool value);
    void CheckBadges();

    platform::Ref<platform::Button> _profileButton;
    platform::Ref<platform::Button> _setGoalsButton;
    platform::Ref<platform::Button> _changePasswordButton;
    platform::Ref<platform::Button> _tellFriendButton;
    platform::Ref<platform::Button> _languageButton;
    platform::Ref<platform::Button> _helpButton;
    platform::Ref<platform::Button> _logoutButton;
    platform::Ref<platform::Toggle> _notificationsToggle;
    platform::Ref<platform::Toggle> _keepMeUpdatedToggle;
    platform::Ref<platform::GameObject> _keepMeUpdatedImageON;
    platform::Ref<platform::Toggle> _measurementToggle;
    platform::Ref<platform::Text> _measurementLabel;
    platform::Ref<platform::Toggle> _challengeToggle;
    platform::Ref<platform::GameObject> _emptyChild;
    platform::Ref<BadgesDetails> _badgeWonPopup;

    // True while the screen shows normally, false once a sign-out started.
    bool _showingPage = true;
    // The share sheet was opened and the user has not come back to this screen yet.
    bool _linkShared = false;

private:
    bool IsGuest() const;
    // A switch set from storage: its handler runs only when its state really changes.
    void SetFromStorage(platform::Toggle* toggle, bool on);
    void ShowMeasurementLabel(bool metric);
    void TurnKeepMeUpdatedOff();

    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<ProfileHandler> _profileHandler;
    std::shared_ptr<MiscHandler> _miscHandler;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::shared_ptr<BadgesData> _badgesData;
    std::shared_ptr<ChibiRuviData> _chibiRuviData;
    std::shared_ptr<AccountTypeData> _accountTypeData;
    // The share sheet has not answered yet.
    bool _sharing = false;
};
