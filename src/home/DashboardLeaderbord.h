/*
 * Declares a screen that hooks into the ScreenBase lifecycle and keeps references to its views
 * next to shared handles on its data and services. Backend answers come in through callbacks that
 * take a success flag and a message, apart from the click handlers.
 */
#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
// Forward declarations are enough here because the members only hold these types through Ref and
// shared_ptr. A source file that calls into them needs the full headers.
class Button;
class RawImage;
class Text;
} // namespace platform
class DashboardHandler;
class IAnalyticsEvents;
struct DashboardData;
struct DashbordLeaderboardData;

// The progress tab's hub: the user's picture, longest streak and lifetime stretching time, and the
// ways to the points dashboard and to the filtered leaderboard.
class DashboardLeaderbord : public ScreenBase {
public:
    inline static const std::string DashboardButtonName = "DashboardButton";
    inline static const std::string LeaderboardsButtonName = "LeaderboardsButton";
    inline static const std::string StreakButtonName = "Streak";
    inline static const std::string WorkoutName = "Workout";
    inline static const std::string StreakName = "StreakText";
    inline static const std::string ProfileImageName = "ProfileImage";
    static constexpr float ShineDelay = 0.45f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnHighestConsecutiveDaysReceived(bool success, const std::string& message);
    void OnGetLifeTimeDataReceived(bool success, const std::string& message);
    void OnDashboardClicked();
    void OnLeaderboardsClicked();

    platform::Ref<platform::RawImage> _profileImage;
    platform::Ref<platform::Button> _dashboardButton;
    platform::Ref<platform::Button> _leaderboardsButton;
    platform::Ref<platform::Button> _consecutiveDaysButton;
    platform::Ref<platform::Text> _workoutLabel;
    platform::Ref<platform::Text> _streakLabel;

private:
    // The url is taken by value so that the coroutine frame owns its copy; a reference could
    // dangle once the caller returns at the first suspension.
    platform::Coroutine Co_DownloadProfilePicture(std::string url);
    void OpenStreakPopup();

    std::shared_ptr<DashboardHandler> _dashboardHandler;
    std::shared_ptr<DashboardData> _dashboardData;
    std::shared_ptr<DashbordLeaderboardData> _dashbordLeaderboardData;
    // Holds the analytics interface, whatever the member's name suggests.
    std::shared_ptr<IAnalyticsEvents> _notificationHandler;
};
