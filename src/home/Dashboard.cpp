/*
 * Shows the user's activity as a weekly or monthly graph or as a history list, with a tab for
 * each. Awake fills in the view parts, OnEnable wires them once, and Show switches the week tab
 * on, which starts the first load. A graph load goes from a tab or an arrow through AskGraph to
 * the handler; OnGetDashboardReceived checks that the answer is the awaited one, and ApplyGraph
 * draws it from the shared DashboardData. The history tab asks for its first page itself and
 * AddHistoryData for the later ones. Both kinds of tab share _currentPage, but count it
 * differently.
 */
#include "home/Dashboard.h"

#include "backend/DashboardData.h"
#include "backend/DashboardHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "home/DashboardGraph.h"
#include "home/HistoryController.h"
#include "home/HistoryItemView.h"
#include "home/HoverTextCustom.h"
#include "home/ReloadControllerHistory.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/base/Clock.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

#include <cctype>

using platform::Localization;
using namespace std::chrono;

namespace {

std::string Upper(std::string text) {
    // The cast matters: toupper is undefined for a negative char, which bytes above 127 can be.
    // The change is made byte by byte, so in the default C locale letters of several bytes stay as
    // they are.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
    // A label that is not set or no longer exists is skipped, so callers need no check of their
    // own.
    if (auto* shown = label.Get()) shown->SetText(text);
}

platform::Text* Label(platform::GameObject* parent, const std::string& name) {
    return ViewParts::Part<platform::Text>(parent, name);
}

void SetSize(platform::GameObject* object, glm::vec2 size) {
    if (auto* rect = dynamic_cast<platform::RectTransform*>(object->transform())) rect->SetSizeDelta(size);
}

} // namespace

void Dashboard::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _dashboardHandler = container.TryResolve<DashboardHandler>();
    _dashboardData = container.TryResolve<DashboardData>();
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
    // The history controller may exist already or be made later. Here an existing one gets the
    // data; otherwise Awake hands it over in SetUp.
    if (auto* history = _historyController.Get()) history->SetDashboardData(_dashboardData);
}

void Dashboard::Awake() {
    ScreenBase::Awake();
    platform::GameObject* view = gameObject();
    if (!_backButton) _backButton = ViewParts::Part<platform::Button>(view, BackName);
    // One empty reference stands for its whole group: if _weekTab is set, the other two tabs are
    // taken as set too. The same holds below for the streak button and the two containers.
    if (!_weekTab) {
        platform::GameObject* tabs = ViewParts::Child(view, "Tabs");
        auto* group = ViewParts::On<platform::ToggleGroup>(tabs);
        for (auto* tab : {&_weekTab, &_monthTab, &_historyTab}) {
            const std::string& name = tab == &_weekTab ? WeekTabName : tab == &_monthTab ? MonthTabName : HistoryTabName;
            auto* toggle = ViewParts::Part<platform::Toggle>(tabs, name);
            // The shared group makes the tabs exclusive, and Show later reaches it through the
            // week tab.
            toggle->SetGroup(group);
            *tab = toggle;
        }
        platform::LocalizedLabel::Bind(ViewParts::Part<platform::Text>(_weekTab->gameObject(), "Label"), "Common/Week");
        platform::LocalizedLabel::Bind(ViewParts::Part<platform::Text>(_monthTab->gameObject(), "Label"), "Common/Month");
        platform::LocalizedLabel::Bind(ViewParts::Part<platform::Text>(_historyTab->gameObject(), "Label"), "Dashboard/History");
    }
    if (!_consecutiveDaysButton) {
        _consecutiveDaysButton = ViewParts::Part<platform::Button>(view, StreakButtonName);
        _consecutiveDaysLabel = Label(_consecutiveDaysButton->gameObject(), "Label");
    }
    if (!_weeklyMonthlyContainer) {
        platform::GameObject* graph = ViewParts::Child(view, WeeklyMonthlyName);
        _weeklyMonthlyContainer = graph;
        _weekMonthLabel = Label(graph, "Caption");
        _currentRangeLabel = Label(graph, "Range");
        _rangeLeftButton = ViewParts::Part<platform::Button>(graph, RangeLeftName);
        _rangeRightButton = ViewParts::Part<platform::Button>(graph, RangeRightName);
        platform::GameObject* chart = ViewParts::Child(graph, GraphName);
        SetSize(chart, {900.0f, 600.0f});
        _chart = ViewParts::On<platform::LineChart>(chart);
        _chart->AddCategory(PointsCategory);
        ViewParts::On<HoverTextCustom>(chart);
        _dailyGoalLabel = Label(graph, "DailyGoal");
        _currentPointsLabel = Label(graph, "CurrentPoints");
        _currentFriendPointsLabel = Label(graph, "CurrentFriendPoints");
        _currentMinutesLabel = Label(graph, "CurrentMinutes");
        _lifetimePointsLabel = Label(graph, "LifetimePoints");
        _lifetimeFriendPointsLabel = Label(graph, "LifetimeFriendPoints");
        _lifetimeMinutesLabel = Label(graph, "LifetimeMinutes");
    }
    if (!_historyContainer) {
        platform::GameObject* history = ViewParts::Child(view, HistoryName);
        _historyContainer = history;
        _lifetimeHistoryPointsLabel = Label(history, "LifetimePoints");
        _lifetimeHistoryFriendPointsLabel = Label(history, "LifetimeFriendPoints");
        _lifetimeHistoryMinutesLabel = Label(history, "LifetimeMinutes");
        platform::GameObject* list = ViewParts::Child(history, ListName);
        SetSize(list, {1000.0f, 600.0f});
        auto* scroller = ViewParts::On<platform::RecyclingListView>(list);
        auto* controller = ViewParts::On<HistoryController>(list);
        HistoryItemView* prefab = nullptr;
        // An item already in the view is used as the row prefab; one is built only when there is
        // none.
        if (auto* existing = history->FindChild("HistoryItem")) prefab = existing->GetComponent<HistoryItemView>();
        if (!prefab) prefab = HistoryItemView::Build("HistoryItem", history);
        controller->SetUp(_dashboardData, scroller, prefab, this);
        ViewParts::On<ReloadControllerHistory>(list)->SetUp(*scroller, *controller);
        _historyController = controller;
        // Hidden only after its parts are set up. The graph container stays as it is, so the two
        // do not show together before a tab is opened.
        history->SetActive(false);
    }
}

void Dashboard::OnEnable() {
    ScreenBase::OnEnable();
    // OnDisable leaves the listeners in place, so adding them on every enable would run each
    // handler several times for one click.
    if (_wired) return;
    _wired = true;
    platform::Ref<Dashboard> self(this);
    if (auto* tab = _weekTab.Get()) tab->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnWeekTabChanged(on);
    });
    if (auto* tab = _monthTab.Get()) tab->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnMonthTabChanged(on);
    });
    if (auto* tab = _historyTab.Get()) tab->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnHistoryTabChanged(on);
    });
    if (auto* button = _rangeLeftButton.Get()) button->onClick.AddListener([self] {
        // IsActive is false while the streak popup is open, so clicks that still reach the screen
        // then do nothing.
        if (self && self->IsActive) self->OnRangeLeftClicked();
    });
    if (auto* button = _rangeRightButton.Get()) button->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnRangeRightClicked();
    });
    if (auto* button = _consecutiveDaysButton.Get()) button->onClick.AddListener([self] {
        if (self && self->IsActive) self->OpenStreakPopup();
    });
}

void Dashboard::OnDisable() { ScreenBase::OnDisable(); }

year_month_day Dashboard::Today() {
    // The local date, read anew on each call: a screen left open past midnight counts its pages
    // from the new day at its next request.
    return year_month_day{floor<days>(platform::Clock::LocalNow())};
}

void Dashboard::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The signal may name another screen; the event and the load below are for this one only.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    SetText(_consecutiveDaysLabel, std::to_string(_dashboardData ? _dashboardData->HighestConsecutiveDays : 0));
    if (_notificationHandler) _notificationHandler->LogEvent("dashboard_screen");
    // Off and on again, so that the weekly tab loads on every show even when it was the one on.
    if (auto* week = _weekTab.Get()) {
        auto* group = week->group();
        // A toggle group normally keeps one tab on, so the week tab could not be switched off
        // without this. The off step is needed because onValueChanged reports changes: setting a
        // tab that is already on would load nothing.
        if (group) group->SetAllowSwitchOff(true);
        week->SetIsOn(false);
        week->SetIsOn(true);
        if (group) group->SetAllowSwitchOff(false);
    }
}

void Dashboard::OpenStreakPopup() {
    IsActive = false;
    platform::Ref<Dashboard> self(this);
    // The same callback is passed for both ways out of the popup, so either one makes the screen
    // respond again.
    auto back = [self] {
        if (self) self->IsActive = true;
    };
    ShowPopup(ScreenName::HighestConsecutivePopup, back, back, "");
}

void Dashboard::OnBackClicked() {
    if (!IsActive) return;
    GoToScreen(ScreenName::DashboardLeaderbord);
}

void Dashboard::TimeoutFallback() { GoToScreen(ScreenName::Home, ScreenName::Dashboard); }

void Dashboard::ShowContainers(bool graph) {
    if (auto* container = _weeklyMonthlyContainer.Get()) container->SetActive(graph);
    if (auto* container = _historyContainer.Get()) container->SetActive(!graph);
}

// The tab group turns its first tab on when the scene starts: the tabs load only while the screen is up.
void Dashboard::OnWeekTabChanged(bool isOn) {
    if (isOn && IsActive) OpenGraphTab(DashboardTabs::Weekly);
}

void Dashboard::OnMonthTabChanged(bool isOn) {
    if (isOn && IsActive) OpenGraphTab(DashboardTabs::Monthly);
}

void Dashboard::OpenGraphTab(DashboardTabs tab) {
    SetText(_weekMonthLabel, Localization::Get(tab == DashboardTabs::Weekly ? "Common/Week" : "Common/Month"));
    ShowContainers(true);
    // Needed when coming from the history tab, which leaves its own count of pages, zero or more,
    // in _currentPage. Page 0 is the current period, so the right arrow is hidden at once, before
    // the answer comes.
    _currentPage = _nextPage = 0;
    ShowRightArrowForPage();
    // Set before AskGraph, which picks the weekly or the monthly request by it.
    _currentActiveTab = tab;
    AskGraph();
}

void Dashboard::AskGraph() {
    // Checked before the loading sign is shown, since without a handler no answer would come to
    // hide it.
    if (!_dashboardHandler) return;
    ShowLoading(true);
    platform::Ref<Dashboard> self(this);
    _dashboardHandler->OnGetDashboardReceived = [self](bool success, const std::string& message) {
        if (self) self->OnGetDashboardReceived(success, message);
    };
    const year_month_day today = Today();
    if (_currentActiveTab == DashboardTabs::Weekly) {
        // A week is asked for by a day inside it: page -2 sends the date 14 days ago, and
        // SetRangeLabel finds that week's Sunday for the caption.
        const year_month_day day{sys_days{today} + days{7 * _nextPage}};
        _dashboardHandler->Weekly(DashboardGraph::ShortDate(day));
    } else {
        _nextDate = DashboardGraph::AddMonths(today, _nextPage);
        _dashboardHandler->Monthly(DashboardGraph::ShortDate(_nextDate));
    }
    // The number of the request just sent. A later AskGraph overwrites it, and so an answer to the
    // earlier request no longer matches.
    _awaitedGraphRequest = _dashboardHandler->LastGraphRequest();
}

void Dashboard::OnRangeLeftClicked() {
    if (_currentActiveTab != DashboardTabs::Weekly && _currentActiveTab != DashboardTabs::Monthly) return;
    // Counted from the page on show, not from the one last asked for: two quick clicks on page 0
    // both ask for page -1. _currentPage itself moves only when the answer is drawn.
    _nextPage = _currentPage - 1;
    AskGraph();
}

void Dashboard::OnRangeRightClicked() {
    if (_currentActiveTab != DashboardTabs::Weekly && _currentActiveTab != DashboardTabs::Monthly) return;
    // Never past the current period.
    if (_currentPage >= 0) return;
    _nextPage = _currentPage + 1;
    AskGraph();
}

// A stale answer returns before HideLoading, because the request that replaced it is still under
// way. After a failed one the old graph, caption and page stay, so the next click on the same
// arrow asks for the same page again.
void Dashboard::OnGetDashboardReceived(bool success, const std::string&) {
    // An answer to a request made before another page or tab was asked for is not drawn.
    if (!_dashboardHandler || _awaitedGraphRequest == 0 ||
        _dashboardHandler->AnsweredGraphRequest() != _awaitedGraphRequest)
        return;
    // Cleared first, so that a repeated answer to this request is not drawn twice.
    _awaitedGraphRequest = 0;
    HideLoading();
    if (!success || !_dashboardData) return;
    ApplyGraph();
}

void Dashboard::ApplyGraph() {
    DashboardData& data = *_dashboardData;
    // Makes sure that index 0 exists. An answer without weeks then goes the same way as one
    // without days: Prepare returns an empty plan and the chart is cleared.
    if (data.DataPerWeek.empty()) data.DataPerWeek.emplace_back();
    // A reference, so Prepare trims the stored days themselves and not a copy.
    std::vector<DashboardDay>& daysOfPeriod = data.DataPerWeek[0].Days;
    std::array<std::string, 7> weekLabels;
    static const std::array<const char*, 7> keys = {"Dashboard/SUN", "Dashboard/MON", "Dashboard/TUE", "Dashboard/WED",
                                                    "Dashboard/THU", "Dashboard/FRI", "Dashboard/SAT"};
    for (size_t i = 0; i < keys.size(); ++i) weekLabels[i] = Upper(Localization::Get(keys[i]));
    const DashboardGraph::Plan plan = DashboardGraph::Prepare(daysOfPeriod, _currentActiveTab, Today(), weekLabels);

    if (auto* chart = _chart.Get()) {
        chart->StartBatch();
        chart->ClearCategory(PointsCategory);
        // Smoothing is off while the points are replaced and comes back on once the axes are set,
        // all within one batch.
        chart->MakeCurveCategorySmooth(PointsCategory, false);
        chart->horizontal().automatic = false;
        // Matches the x values of the plan, which count from 1: Sunday or the first of the month.
        chart->horizontal().origin = 1.0;
        chart->horizontal().size = plan.HorizontalSize;
        chart->horizontal().mainDivisions = plan.HorizontalDivisions;
        for (size_t i = 0; i < plan.Points.size(); ++i) {
            if (i == 0) chart->SetCurveInitialPoint(PointsCategory, plan.Points[i].x, plan.Points[i].y);
            else chart->AddPointToCategory(PointsCategory, plan.Points[i].x, plan.Points[i].y);
        }
        chart->HorizontalValueToStringMap() = plan.Labels;
        // The automatic view is switched on just long enough to read the size and origin that fit
        // the new points. The axis is then fixed to start at 0 with a top from VerticalTop: a size
        // of 30 at origin 10 gives 45, so the 5 divisions are 9 apart.
        chart->vertical().automatic = true;
        // With no points there is nothing to fit, so zeros are used in place of the chart's own
        // values.
        const double size = plan.Empty ? 0.0 : chart->VerticalViewSize();
        const double origin = plan.Empty ? 0.0 : chart->VerticalViewOrigin();
        chart->vertical().automatic = false;
        chart->vertical().origin = 0.0;
        chart->vertical().size = DashboardGraph::VerticalTop(size, origin);
        chart->vertical().mainDivisions = 5;
        chart->MakeCurveCategorySmooth(PointsCategory, true);
        chart->EndBatch();
    }

    SetText(_currentPointsLabel, std::to_string(data.CurrentPoints));
    SetText(_currentFriendPointsLabel, std::to_string(data.CurrentFriendPoints));
    SetText(_currentMinutesLabel, data.CurrentMinutes);
    // The history tab has its own copies of the lifetime labels. They are filled here, with the
    // graph's answer; the history handlers do not write them.
    for (auto* label : {&_lifetimePointsLabel, &_lifetimeHistoryPointsLabel}) SetText(*label, std::to_string(data.LifetimePoints));
    for (auto* label : {&_lifetimeFriendPointsLabel, &_lifetimeHistoryFriendPointsLabel})
        SetText(*label, std::to_string(data.LifetimeFriendPoints));
    for (auto* label : {&_lifetimeMinutesLabel, &_lifetimeHistoryMinutesLabel}) SetText(*label, data.LifetimeMinutes);
    SetText(_dailyGoalLabel, "");

    // The page asked for becomes the page on show. This must come before SetRangeLabel, which
    // works out the caption and the right arrow from _currentPage.
    _currentPage = _nextPage;
    SetRangeLabel(plan.DayCount);
}

void Dashboard::SetRangeLabel(int dayCount) {
    const year_month_day today = Today();
    std::string text;
    if (_currentActiveTab == DashboardTabs::Weekly) {
        const year_month_day start = DashboardGraph::WeekStart(today, _currentPage);
        // The caption ends at the last day drawn, not at the end of the week: 3 days from Sunday
        // end on Tuesday. With no days the end equals the start, so the date never falls before
        // it.
        const year_month_day end{sys_days{start} + days{dayCount > 0 ? dayCount - 1 : 0}};
        text = DashboardGraph::ShownDate(start) + " " + Localization::Get("Common/to") + " " + DashboardGraph::ShownDate(end);
    } else {
        const year_month_day month = DashboardGraph::AddMonths(today, _currentPage);
        // The month's name is looked up by its number without a leading zero, so March is
        // "Month/Month3".
        text = Localization::Get("Month/Month" + std::to_string(static_cast<unsigned>(month.month()))) + " " +
               std::to_string(static_cast<int>(month.year()));
    }
    SetText(_currentRangeLabel, text);
    ShowRightArrowForPage();
}

// Only a past period has a later one to page to.
void Dashboard::ShowRightArrowForPage() {
    if (auto* right = _rangeRightButton.Get()) right->gameObject()->SetActive(_currentPage < 0);
}

void Dashboard::OnHistoryTabChanged(bool isOn) {
    if (!isOn || !IsActive) return;
    // A graph answer still on its way no longer has a tab to go to.
    _awaitedGraphRequest = 0;
    auto* history = _historyController.Get();
    // The list is emptied together with the rows it shows, so that the first page does not land
    // behind those of an earlier visit.
    if (history) history->Clear();
    if (_dashboardData && _dashboardData->History) {
        _dashboardData->History->clear();
        if (history) history->LoadingNew = false;
    }
    ShowContainers(false);
    // From here on _currentPage is the number of the history page and counts up from 0.
    _currentPage = 0;
    _currentActiveTab = DashboardTabs::History;
    if (!_dashboardHandler) return;
    ShowLoading(true);
    platform::Ref<Dashboard> self(this);
    _dashboardHandler->OnGetHistoryReceived = [self](bool success, const std::string& message, int rows) {
        if (self) self->OnGetHistoryReceived(success, message, rows);
    };
    _dashboardHandler->History(0, HistoryTake);
}

void Dashboard::AddHistoryData() {
    if (!_dashboardHandler) return;
    ShowLoading(true);
    // Raised before the request, since the number is sent with it: after the first page, 0, this
    // asks for page 1.
    ++_currentPage;
    platform::Ref<Dashboard> self(this);
    _dashboardHandler->OnGetHistoryReceived = [self](bool success, const std::string& message, int rows) {
        if (self) self->OnGetHistoryReceived(success, message, rows);
    };
    _dashboardHandler->History(_currentPage, HistoryTake);
}

void Dashboard::OnGetHistoryReceived(bool success, const std::string& message, int newItemsCount) {
    HideLoading();
    if (!success) {
        // The error is shown over the rows already loaded, which stay.
        ShowError(message, ErrorTypes::BackendValidation, false);
        return;
    }
    auto* history = _historyController.Get();
    // The handler reports just the number of new rows; the rows themselves are in the shared data,
    // from which the list reloads.
    if (newItemsCount > 0) {
        if (history) history->Load();
        return;
    }
    // An empty answer means that the page does not exist yet. The count steps back, so the next
    // try asks for it again: an empty page 3 returns to 2, and AddHistoryData asks for 3 once
    // more.
    --_currentPage;
    if (history) history->LoadingNew = false;
}
