/*
 * Declares the dashboard screen and the state behind its three tabs. The tab and arrow handlers
 * start requests, and the two OnGet methods take the answers. The view references are public, so
 * they can be set from outside before Awake fills in those that are empty. The page, tab and
 * request fields are private and tie an answer to the question that was asked.
 */
#pragma once
#include "home/HistoryController.h"
#include "home/model/DashboardTabs.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Button.h"
#include "shell/screens/ScreenBase.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace platform {
class Button;
class GameObject;
class LineChart;
class Text;
class Toggle;
} // namespace platform
class DashboardHandler;
class HistoryController;
class IAnalyticsEvents;
struct DashboardData;

// The points dashboard: the minutes of each day of a week or a month on a graph, paged back into
// the past and forward to the current period, with the period's and the lifetime totals; and the
// list of past days, loaded page by page as the user scrolls to its end.
class Dashboard : public ScreenBase {
public:
    inline static const std::string DateFormat = "M/d/yyyy";
    // The chart's key for the one curve: Awake adds the category under it, and ApplyGraph clears
    // and fills it by the same key.
    inline static const std::string PointsCategory = "Points";
    // Awake looks up the parts of the view by these names, so a part that is already in the view
    // must carry the same one.
    inline static const std::string WeekTabName = "WeekTab";
    inline static const std::string MonthTabName = "MonthTab";
    inline static const std::string HistoryTabName = "HistoryTab";
    inline static const std::string RangeLeftName = "RangeLeft";
    inline static const std::string RangeRightName = "RangeRight";
    inline static const std::string GraphName = "Graph";
    inline static const std::string WeeklyMonthlyName = "WeeklyMonthly";
    inline static const std::string HistoryName = "History";
    inline static const std::string ListName = "List";
    inline static const std::string StreakButtonName = "Streak";
    inline static const std::string BackName = "Back";
    // Rows asked for with each history request, the first as well as the later ones.
    static constexpr int HistoryTake = 14;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnWeekTabChanged(bool isOn);
    void OnMonthTabChanged(bool isOn);
    void OnHistoryTabChanged(bool isOn);
    void OnRangeLeftClicked();
    void OnRangeRightClicked();
    void OnGetDashboardReceived(bool success, const std::string& message);
    void OnGetHistoryReceived(bool success, const std::string& message, int newItemsCount);
    // The next history page.
    void AddHistoryData();

    // Its meaning depends on CurrentActiveTab: an offset of zero or less on the graph tabs, a page
    // number on the history tab.
    int CurrentPage() const { return _currentPage; }
    int NextPage() const { return _nextPage; }
    DashboardTabs CurrentActiveTab() const { return _currentActiveTab; }
    platform::LineChart* Chart() const { return _chart.Get(); }
    HistoryController* History() const { return _historyController.Get(); }

    // Awake tests just this one of the three tabs. Whoever sets it beforehand must set the other
    // two as well.
    platform::Ref<platform::Toggle> _weekTab;
    platform::Ref<platform::Toggle> _monthTab;
    platform::Ref<platform::Toggle> _historyTab;
    platform::Ref<platform::Button> _rangeLeftButton;
    platform::Ref<platform::Button> _rangeRightButton;
    platform::Ref<platform::Text> _weekMonthLabel;
    platform::Ref<platform::Text> _currentRangeLabel;
    platform::Ref<platform::Text> _consecutiveDaysLabel;
    platform::Ref<platform::Button> _consecutiveDaysButton;
    platform::Ref<platform::Text> _dailyGoalLabel;
    platform::Ref<platform::Text> _currentPointsLabel;
    platform::Ref<platform::Text> _currentFriendPointsLabel;
    platform::Ref<platform::Text> _currentMinutesLabel;
    platform::Ref<platform::Text> _lifetimePointsLabel;
    platform::Ref<platform::Text> _lifetimeFriendPointsLabel;
    platform::Ref<platform::Text> _lifetimeMinutesLabel;
    // Second copies of the lifetime totals, shown in the history container; ApplyGraph writes both
    // sets.
    platform::Ref<platform::Text> _lifetimeHistoryPointsLabel;
    platform::Ref<platform::Text> _lifetimeHistoryFriendPointsLabel;
    platform::Ref<platform::Text> _lifetimeHistoryMinutesLabel;
    // Awake tests this reference for all the graph's parts, and _historyContainer for those of the
    // history list.
    platform::Ref<platform::GameObject> _weeklyMonthlyContainer;
    platform::Ref<platform::GameObject> _historyContainer;
    platform::Ref<HistoryController> _historyController;
    platform::Ref<platform::LineChart> _chart;

private:
    void OpenGraphTab(DashboardTabs tab);
    void AskGraph();
    void ShowRightArrowForPage();
    // Shows one container and hides the other: true for the graph, false for the history list.
    void ShowContainers(bool graph);
    void ApplyGraph();
    // dayCount is the number of days drawn; it sets the end of a weekly caption and is not used
    // for a month.
    void SetRangeLabel(int dayCount);
    void OpenStreakPopup();
    static std::chrono::year_month_day Today();

    // These three are resolved optionally and may be null, so a method that uses one checks it
    // first. ApplyGraph relies on the check its caller has made.
    std::shared_ptr<DashboardHandler> _dashboardHandler;
    std::shared_ptr<DashboardData> _dashboardData;
    std::shared_ptr<IAnalyticsEvents> _notificationHandler;

    // On the graph tabs 0 is the current period, -1 the one before, and so on; on the history tab
    // it counts loaded pages up from 0.
    int _currentPage = 0;
    // The graph page last asked for. It differs from _currentPage while a request is under way or
    // after one has failed.
    int _nextPage = 0;
    DashboardTabs _currentActiveTab = DashboardTabs::None;
    // The day sent with the last monthly request.
    std::chrono::year_month_day _nextDate{};
    // The graph request whose answer is awaited; 0 when none is (the history tab is open).
    int _awaitedGraphRequest = 0;
    // Set by the first OnEnable and not reset, as the listeners stay for the life of the screen.
    bool _wired = false;
};
