#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/model/ScreenName.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace platform
class AccountHandler;
class AppNotificationsHandler;
struct ChallengeData;

// The main scene's bottom tab bar: home, dashboard, challenges, inbox and settings, with the unread
// and pending-challenge badges. Not a screen: it follows the same navigation signal, shows itself
// under the screens that have tabs and refreshes its badges at most once a second.
class NavigationBar : public platform::Component {
public:
    using Action = std::function<void()>;

    inline static const std::string Name = "NavigationBar";
    inline static const std::string SelectionName = "Selection";
    inline static const std::string IconName = "Icon";
    inline static const std::string NotificationBadgeName = "NotificationBadge";
    inline static const std::string PendingBadgeName = "PendingBadge";
    inline static const std::string BadgeLabelName = "Count";
    // The tab buttons' object names, in tab order.
    inline static const std::vector<std::string> TabNames = {"HomeTab", "DashboardTab", "ChallengesTab",
                                                             "NotificationsTab", "SettingsTab"};
    static constexpr int TabCount = 5;
    // Seconds of game time between two badge requests.
    static constexpr float CheckInterval = 1.0f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnHomeClick();
    void OnDashboardClick();
    void OnNotificationsClick();
    void OnSettingsClick();
    // Tab taps navigate directly, without the screens' birthday and connection checks.
    void GoToScreen(ScreenName screenName);
    void ShowPopup(ScreenName screenName, Action confirmCallback, Action cancelCallback, const std::string& message);

    void Show(const GoToScreenSignal& gotoScreenSignal);
    void ActivateButton(int index);
    // Both badges from the back end; a call within a second of the last request is dropped.
    void UpdateNotificationsBadge();
    void SetButtonsInactive();
    void SetButtonsActive();

    // The pending-challenge count of the last badge answer.
    int PendingCount = 0;

    // The scene's parts, built on waking when the scene did not set them.
    std::vector<platform::Ref<platform::Button>> _buttons;
    platform::Ref<platform::GameObject> _notificationBadgeContainer;
    platform::Ref<platform::Text> _notificationBadgeLabel;
    platform::Ref<platform::GameObject> _pendingBadgeContainer;
    platform::Ref<platform::Text> _pendingBadgeLabel;
    std::vector<platform::Ref<platform::Image>> _icons;
    std::vector<std::string> _inactiveSprites;
    std::vector<std::string> _activeSprites;

    platform::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }
    // Game time of the last badge request.
    float NotificationCheckTime() const { return notificationcCheckTime; }

private:
    void BuildView();
    void WireTabs();
    void HideBadges();
    void OnTotalUnread(bool success, int value, int pending);
    void SetVisible(bool visible);

    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalBus::Token _subscription = 0;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    std::shared_ptr<AppNotificationsHandler> _appNotificationsHandler;
    std::shared_ptr<ChallengeData> _challengeData;
    // Kept as the container hands it; the bar never calls it.
    std::shared_ptr<AccountHandler> _accountHandler;
    float notificationcCheckTime = 0.0f;
    bool _wired = false;
};
