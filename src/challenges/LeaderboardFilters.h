/*
 * Declares the screen that shows one leaderboard at a time, chosen by a measure, a period and a
 * page. Toggle handlers take the measure and the period, arrow and swipe handlers take the page,
 * and LoadData with its response handler deals with the answer for that choice. The codes in the
 * two tab fields and the page number together describe the board on show. LeaderbordAnimation
 * works on the drawn rows and calls back into the confetti methods here.
 */
#pragma once
#include "challenges/LeaderbordFiltersTabs.h"
#include "home/model/DashboardTabs.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Canvas;
class GameObject;
class ParticleSystem;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
} // namespace platform
class IAnalyticsEvents;
class LeaderboardMember;
class LeaderbordAnimation;
class LeaderboardsHandler;
struct LeaderboardsData;

// Users ranked by one measure over a week, a month or a year, with paging back through earlier
// periods; when the user's rank changed, the user's row moves from the former rank to the new one.
class LeaderboardFilters : public ScreenBase {
public:
    // LeaderboardPeriods::DateParameter writes dates in this same layout but through its own
    // format string, so a change here does not reach it.
    inline static const std::string DateFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr float ConfettiSeconds = 2.0f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void LoadData(bool dateNow);
    void SetCurrentPeriodTab();
    void RecalculateDateRange(int offset);
    void SetCurrentTypeTabAndParent();
    std::string GetDate(bool dateNow) const;
    void OnGetTopTenLeaderbordByFilterResponse(bool success, const std::string& message);
    void DestroyMembers();

    void OnConsecutiveChanged(bool isOn);
    void OnMinutesChanged(bool isOn);
    void OnWorkoutsChanged(bool isOn);
    void OnWeeklyChanged(bool isOn);
    void OnMonthlyChanged(bool isOn);
    void OnYearlyChanged(bool isOn);
    void OnRangeLeftClicked();
    void OnRangeRightClicked();
    void OnSwipe(bool right);
    // LeaderbordAnimation calls this at the end of a climb, after it has moved its confetti object
    // to the height of the user's row.
    void ConfettiStart();
    // LeaderbordAnimation::StopAnimation calls this even when no move was running, so it has to
    // cope with confetti that was not started.
    void ConfettiStop();
    platform::Coroutine FinishConffeti();

    int CurrentPage() const { return _currentPage; }
    LeaderbordFiltersTabs CurrentTab() const { return _currentLeaderbordTab; }
    // The period code: Weekly 1, Monthly 2, and 3 for the year.
    int CurrentPeriod() const { return static_cast<int>(_currentDashboardTab); }
    bool CallInProgress() const { return _callInProgress; }
    const std::vector<platform::Ref<LeaderboardMember>>& Members() const { return leaderboardMembers; }

    platform::Ref<platform::Toggle> _consecutiveToggle, _minutesToggle, _workoutsToggle;
    platform::Ref<platform::Toggle> _weeklyToggle, _monthlyToggle, _yearlyToggle;
    platform::Ref<platform::ToggleGroup> _bottomToggleGroup, _topToggleGroup;
    platform::Ref<platform::GameObject> _consecutiveLeaderboard, _minutesLeaderboard, _workoutsLeaderboard;
    platform::Ref<platform::GameObject> _leaderboardParentConsecutive, _leaderboardParentMinutes, _leaderboardParentWorkouts;
    // Indexed by the measure's code (0 unused).
    std::array<platform::Ref<platform::ScrollRect>, 4> _leaderbordsScrolls;
    platform::Ref<platform::GameObject> _leaderboardMemberPrefab;
    platform::Ref<platform::GameObject> _leaderboardMemberParent;
    platform::Ref<platform::Text> _currentRangeLabel;
    platform::Ref<platform::Button> _rangeLeftButton, _rangeRightButton;
    platform::Ref<platform::ParticleSystem> _confettiAnimation;
    platform::Ref<platform::Canvas> _canvas;
    // Finds its rows among this screen's active children, not through leaderboardMembers, so rows
    // must be drawn below this object to take part in the move.
    platform::Ref<LeaderbordAnimation> _leaderbordAnimation;

private:
    void ShowBoard(LeaderbordFiltersTabs tab);
    void Log(const std::string& event);
    void SwitchOnQuietly(platform::Toggle* toggle);

    std::shared_ptr<LeaderboardsHandler> _leaderboardsHandler;
    std::shared_ptr<LeaderboardsData> _leaderboardsData;
    std::shared_ptr<IAnalyticsEvents> _analytics;

    // Counted as LeaderboardPeriods does: 0 is the current period and -1 the one before, so a
    // later page exists only while this is negative.
    int _currentPage = 0;
    int _nextPage = 0;
    LeaderbordFiltersTabs _currentLeaderbordTab = LeaderbordFiltersTabs::Minutes;
    // CurrentPeriod casts this straight to the period code, so the values of the enum must stay
    // equal to Week, Month and Year in LeaderboardPeriods.
    DashboardTabs _currentDashboardTab = DashboardTabs::Weekly;
    bool _callInProgress = false;
    // The opening switches toggles on without loading or logging.
    bool _quiet = false;
    std::vector<platform::Ref<LeaderboardMember>> leaderboardMembers;
    platform::CoroutineHandle _finishConfetti;
    int _swipeListener = 0;
};
