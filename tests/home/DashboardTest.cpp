/*
 * Drives the dashboard, its history tab, the hub and the streak popup in a loaded scene against a
 * loopback server, and checks both the requests sent and what the screens then show. SetUp fixes
 * the clock, registers the routes and builds the project before it loads the scene and looks up
 * the screens. Weekly answers are computed from the date in the request, so the numbers on screen
 * tell which answer was drawn. Tests steer the rest by replacing a route or by delaying a date in
 * slowDates. Signals on the bus are recorded in the order they are fired.
 */
#include "shell/ShellSceneFixture.h"

#include "backend/DashboardData.h"
#include "backend/DashboardHandler.h"
#include "home/Dashboard.h"
#include "home/DashboardLeaderbord.h"
#include "home/HighestConsecutivePopup.h"
#include "home/HistoryController.h"
#include "home/HistoryItemView.h"
#include "home/HoverTextCustom.h"
#include "platform/base/Clock.h"
#include "platform/base/JsonNode.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/screens/ErrorPopup.h"
#include "support/AppScreenGroups.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace shellscene;
using namespace std::chrono;

namespace {

// Indexed by days since Sunday; (i + 7) % 7 in WeekAnswer turns the -1 before Sunday into 6,
// Saturday.
const char* const Names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Pads month and day to two digits, as in 2026-03-04. The casts are needed because the calendar
// types cannot be passed to a printf format.
std::string Date(year_month_day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

// rows must already be joined by commas, without a trailing one. Only the rows and the current
// points vary; the lifetime time of 300 is what the first test reads back from its label.
std::string GraphAnswer(const std::string& rows, int currentPoints) {
    return R"({"data":{"graph":[)" + rows + R"(],"consecutive_days":2,"statistics":{"current":{"points":)" +
           std::to_string(currentPoints) +
           R"(,"friend_points":4,"time":"31"},"lifetime":{"points":900,"friend_points":40,"time":"300"}},"goal":{"time_by_day":10}}})";
}

// The week that holds day, as the back end lists it: the Saturday before, then Sunday to Saturday;
// each day's minutes are its day of the month.
std::string WeekAnswer(year_month_day day, int currentPoints = 100) {
    // Weekday subtraction gives 0 to 6 days: for Wednesday 4 March it is 3, so the week starts on
    // 1 March. A Sunday gives 0 and stays where it is.
    const sys_days sunday = sys_days{day} - (weekday{sys_days{day}} - Sunday);
    std::string rows;
    // For 4 March the eight rows run from 28 February to 7 March with minutes 28, 1, 2 up to 7.
    // The chart has to leave out the first row and the days still to come.
    for (int i = -1; i < 7; ++i) {
        const year_month_day at{sunday + days{i}};
        rows += (rows.empty() ? "" : ",") + std::string(R"({"day":")") + Names[(i + 7) % 7] + R"(","date":")" + Date(at) +
                R"(","minutes":)" + std::to_string(static_cast<unsigned>(at.day())) + "}";
    }
    return GraphAnswer(rows, currentPoints);
}

// The modulo keeps the day between 10 and 27, so the date stays two digits wide and valid in
// February however many rows are asked for. Points equal the row's index, and zero rows give an
// empty array.
std::string HistoryPage(int rows) {
    std::string data;
    for (int i = 0; i < rows; ++i)
        data += (data.empty() ? "" : ",") + std::string(R"({"date":"2026-02-)") + std::to_string(10 + i % 18) +
                R"(","points":)" + std::to_string(i) + R"(,"friend_points":1,"minutes":5})";
    return R"({"data":[)" + data + "]}";
}

// The pointers to the screens are set in SetUp once the scene is loaded, and the fixture does not
// delete them. No screen of the dashboard is opened there, so a test can still change the day, the
// language or a route first.
class DashboardTest : public ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::Dashboard, ScreenName::DashboardLeaderbord,
                                      ScreenName::HighestConsecutivePopup});
        // By the date asked for: the week that holds it (a month's answer is set by each test).
        Server().Route("POST", "/api/dashboard/weekly", [this](const loopback::RecordedRequest& request) {
            // The body carries the date month first and unpadded, such as 3/4/2026. The same text
            // is the key into slowDates and the input of sscanf below.
            const std::string date = platform::JsonNode::Parse(request.Body)["date"].AsString();
            auto found = slowDates.find(date);
            unsigned m = 0, d = 0;
            int y = 0;
            std::sscanf(date.c_str(), "%u/%u/%d", &m, &d, &y);
            // The day of the month doubles as the current points: 3/4/2026 answers 4 and 2/25/2026
            // answers 25. The points label thus shows which request the drawn graph belongs to.
            auto answer = loopback::Answer::Json(WeekAnswer(year{y} / month{m} / day{d}, static_cast<int>(d)));
            if (found != slowDates.end()) answer.DelayMs = found->second;
            return answer;
        });
        // Fourteen rows fill a page exactly, as the list asks with a limit of 14.
        Server().Route("POST", "/api/dashboard/history", loopback::Answer::Json(HistoryPage(14)));
        Server().Route("GET", "/api/users/highest_consecutive_day", loopback::Answer::Json(R"({"amount":3})"));
        Server().Route("GET", "/api/dashboard/lifetime", loopback::Answer::Json(R"({"time_worked_out":"5h 10m"})"));
        // With no offset from UTC and the time fixed at 15:00, the local date is the one given to
        // SetToday on whatever machine the test runs.
        platform::Clock::SetUtcOffset(minutes{0});
        SetToday(2026y / March / 4); // a Wednesday
        BuildProject();
        // Set between building the project and loading the scene, so the token is in place before
        // a screen can send a request.
        Project().Resolve<HttpData>()->Token = "token";
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
        dashboard = ScreenOf<Dashboard>(ScreenName::Dashboard);
        hub = ScreenOf<DashboardLeaderbord>(ScreenName::DashboardLeaderbord);
        data = Project().Resolve<DashboardData>();
        // Subscribed last, so the signals of the scene's own start are not in the list.
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }
    static void SetToday(year_month_day day) { platform::Clock::SetFixed(sys_days{day} + hours{15}); }

    // Returns after the answers had time to come in. Tests that look at the screen while an answer
    // is pending call Navigate and Step themselves.
    void Open(ScreenName screen) {
        Navigate(screen);
        SettleFrames();
    }
    // One round may not be enough: a frame can start new work, such as a request, which the next
    // round then settles.
    void SettleFrames() {
        for (int i = 0; i < 3; ++i) {
            Settle();
            Step();
        }
    }
    // Fires the click event directly, without going through the button, so it also works on a
    // hidden one. The first test uses this to tap a right arrow that is not shown.
    void Tap(platform::Button* button) {
        button->onClick.Invoke();
        SettleFrames();
    }
    void Toggle(platform::Toggle* toggle) {
        toggle->Press();
        SettleFrames();
    }
    // Oldest first: back() is the latest request, and the size tells whether a tap or a drag sent
    // one at all. Calling back() needs at least one request to have been made.
    std::vector<std::string> Bodies(const std::string& path) {
        std::vector<std::string> bodies;
        for (const auto& request : Server().RequestsTo("POST", path)) bodies.push_back(request.Body);
        return bodies;
    }
    // In a week x is the weekday counted from 1 for Sunday; in a month it is the day.
    std::vector<double> ChartXs() const {
        std::vector<double> xs;
        for (const auto& point : dashboard->Chart()->Points(Dashboard::PointsCategory)) xs.push_back(point.x);
        return xs;
    }
    std::vector<double> ChartYs() const {
        std::vector<double> ys;
        for (const auto& point : dashboard->Chart()->Points(Dashboard::PointsCategory)) ys.push_back(point.y);
        return ys;
    }
    std::string Range() const { return dashboard->_currentRangeLabel->text(); }
    bool RightArrowShown() const { return dashboard->_rangeRightButton->gameObject()->activeSelf(); }
    // A drag of the history list that ends at its end.
    void DragToEnd() {
        // The position is set before the event, so that the list already stands at its end when
        // the handler runs.
        auto* list = dashboard->History()->myScroller();
        list->SetNormalizedScrollPosition(1.0f);
        platform::PointerEventData event;
        list->onEndDrag.Invoke(event);
        SettleFrames();
    }
    static ErrorPopup* Error() { return Canvas()->FindChild(MainScene::ErrorPopupName)->GetComponent<ErrorPopup>(); }

    // Maps a date as written in the request, such as 3/4/2026, to the milliseconds its weekly
    // answer is held back. An entry stays in force for later requests of the same date.
    std::map<std::string, int> slowDates;
    Dashboard* dashboard = nullptr;
    DashboardLeaderbord* hub = nullptr;
    std::shared_ptr<DashboardData> data;
    std::vector<GoToScreenSignal> signals;
};

TEST_F(DashboardTest, CurrentWeekShowsTheDaysSoFarAndPagesBackAndForth) {
    Open(ScreenName::Dashboard);
    EXPECT_EQ(Bodies("/api/dashboard/weekly"), (std::vector<std::string>{R"({"date":"3/4/2026"})"}));
    // Thursday to Saturday are still to come and the Saturday before belongs to last week.
    EXPECT_EQ(ChartXs(), (std::vector<double>{1, 2, 3, 4}));
    // Equal to the x values only because 1 March 2026 is a Sunday, so day of the month and weekday
    // number agree. The dropped Saturday would show up as 28.
    EXPECT_EQ(ChartYs(), (std::vector<double>{1, 2, 3, 4}));
    auto* chart = dashboard->Chart();
    // The view starts at Sunday's 1 and spans 3 to reach Wednesday's 4, with one division for each
    // step between days.
    EXPECT_EQ(chart->HorizontalViewOrigin(), 1.0);
    EXPECT_EQ(chart->HorizontalViewSize(), 3.0);
    EXPECT_EQ(chart->horizontal().mainDivisions, 3);
    EXPECT_EQ(chart->FormatX(1), "SUN");
    EXPECT_EQ(chart->VerticalViewSize(), 5.0); // 3 from 1: 3.3 plus 1, rounded to 4, up to 5
    EXPECT_TRUE(chart->IsSmooth(Dashboard::PointsCategory));
    EXPECT_EQ(Range(), "3/1/2026 to 3/4/2026");
    EXPECT_FALSE(RightArrowShown());
    // The points come from the day in the request, 3/4/2026.
    EXPECT_EQ(dashboard->_currentPointsLabel->text(), "4");
    EXPECT_EQ(dashboard->_lifetimeHistoryMinutesLabel->text(), "300");

    Tap(dashboard->_rangeLeftButton.Get());
    // Paging back moves the asked date by seven days, from 4 March to 25 February, and not to the
    // start of the week.
    EXPECT_EQ(Bodies("/api/dashboard/weekly").back(), R"({"date":"2/25/2026"})");
    EXPECT_EQ(dashboard->CurrentPage(), -1);
    // A past week is complete, so all seven days are drawn; only the Saturday before it is left
    // out.
    EXPECT_EQ(ChartXs(), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Range(), "2/22/2026 to 2/28/2026");
    EXPECT_TRUE(RightArrowShown());

    Tap(dashboard->_rangeRightButton.Get());
    EXPECT_EQ(Bodies("/api/dashboard/weekly").back(), R"({"date":"3/4/2026"})");
    EXPECT_EQ(dashboard->CurrentPage(), 0);
    EXPECT_FALSE(RightArrowShown());
    // Never past the current week.
    Tap(dashboard->_rangeRightButton.Get());
    // Three requests stand for opening, going back and coming forward. The last tap sent none,
    // although it reached the handler.
    EXPECT_EQ(Bodies("/api/dashboard/weekly").size(), 3u);
}

TEST_F(DashboardTest, TheCurrentPeriodNeverOffersTheRightArrowEvenBeforeOrWithoutItsGraph) {
    // The current week answers late.
    slowDates["3/4/2026"] = 400;
    // Open would wait for the delayed answer, and the arrow could no longer be seen in the state
    // before it.
    Navigate(ScreenName::Dashboard);
    Step();
    EXPECT_FALSE(RightArrowShown()) << "while the current week is on its way";
    SettleFrames();

    // Back a week, then to the month whose graph fails.
    Tap(dashboard->_rangeLeftButton.Get());
    // The arrow has to be up at this point, or finding it hidden after the failed month would
    // prove nothing.
    ASSERT_TRUE(RightArrowShown());
    // Replaced before the tab is pressed, because the press itself sends the monthly request.
    Server().Route("POST", "/api/dashboard/monthly", loopback::Answer::Json(R"({"errors":"no graph"})"));
    Toggle(dashboard->_monthTab.Get());
    // Changing the tab drops the week's page of -1 and starts at the current month.
    EXPECT_EQ(dashboard->CurrentPage(), 0);
    EXPECT_FALSE(RightArrowShown()) << "a failed graph of the current month";
}

TEST_F(DashboardTest, RangeLabelsRunAcrossMonthsAndYears) {
    // Setting the day after SetUp still works: the monthly request below carries 1/1/2026, so the
    // date is read after the scene was loaded.
    SetToday(2026y / January / 1); // a Thursday: its week began in December
    Open(ScreenName::Dashboard);
    // The current week's range ends today, not on its Saturday, and starts on Sunday 28 December.
    EXPECT_EQ(Range(), "12/28/2025 to 1/1/2026");
    Tap(dashboard->_rangeLeftButton.Get());
    EXPECT_EQ(Range(), "12/21/2025 to 12/27/2025");

    // The same December rows answer whatever month is asked for, so the label January 2026 below
    // must come from the chosen month and not from the rows.
    Server().Route("POST", "/api/dashboard/monthly",
                   loopback::Answer::Json(GraphAnswer(R"({"day":"1","date":"2025-12-01","minutes":3},)"
                                                      R"({"day":"2","date":"2025-12-02","minutes":8})",
                                                      7)));
    Toggle(dashboard->_monthTab.Get());
    EXPECT_EQ(Bodies("/api/dashboard/monthly"), (std::vector<std::string>{R"({"date":"1/1/2026"})"}));
    EXPECT_EQ(Range(), "January 2026");
    Tap(dashboard->_rangeLeftButton.Get());
    // One month back from 1 January, which also takes the year back.
    EXPECT_EQ(Bodies("/api/dashboard/monthly").back(), R"({"date":"12/1/2025"})");
    EXPECT_EQ(Range(), "December 2025");
    EXPECT_EQ(ChartXs(), (std::vector<double>{1, 2}));
}

TEST_F(DashboardTest, AGraphAnswerOvertakenByAnotherRequestIsNotDrawn) {
    // The current week answers late; the week before, asked after it, answers first.
    slowDates["3/4/2026"] = 400;
    Navigate(ScreenName::Dashboard);
    Step();
    // Sent while the first request is still held back for 400 ms, so two answers are on their way
    // and the newer one arrives first.
    Tap(dashboard->_rangeLeftButton.Get());
    SettleFrames();
    EXPECT_EQ(Server().RequestsTo("POST", "/api/dashboard/weekly").size(), 2u);
    EXPECT_EQ(dashboard->CurrentPage(), -1);
    // The current week would draw 4 points and label them 4; the week before draws 7 and gives 25.
    // A late answer that got drawn would change both.
    EXPECT_EQ(ChartXs().size(), 7u);
    EXPECT_EQ(Range(), "2/22/2026 to 2/28/2026");
    EXPECT_EQ(dashboard->_currentPointsLabel->text(), "25");

    // A graph still on its way when the history opens is not drawn either.
    slowDates["3/4/2026"] = 300;
    // Both events are fired without Tap or Toggle, as those would let the week's answer come in
    // before the history opens.
    dashboard->_rangeRightButton->onClick.Invoke();
    dashboard->_historyTab->Press();
    SettleFrames();
    EXPECT_EQ(dashboard->CurrentActiveTab(), DashboardTabs::History);
    // The label and the points stay those of the last graph drawn, even though the right arrow had
    // already asked for the current week.
    EXPECT_EQ(Range(), "2/22/2026 to 2/28/2026");
    EXPECT_EQ(dashboard->_currentPointsLabel->text(), "25");
}

// A French user reads day-first dates in the range and the history rows, while every request
// still sends the back end's month-first form.
TEST_F(DashboardTest, ShownDatesTakeTheLanguagesFormAndRequestsKeepTheirs) {
    // Chosen before the screen opens, so that its texts are built in French from the start.
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("French"));
    Open(ScreenName::Dashboard);
    EXPECT_EQ(Bodies("/api/dashboard/weekly"), (std::vector<std::string>{R"({"date":"3/4/2026"})"}));
    // 1 to 4 March with the day first and padded, while the request above still reads 3/4/2026.
    EXPECT_EQ(Range(), "01/03/2026 au 04/03/2026");

    dashboard->_historyTab->Press();
    SettleFrames();
    std::vector<std::string> shown;
    // Views without a date object are skipped, so only rows that show a date are compared.
    for (auto* view : dashboard->History()->gameObject()->GetComponentsInChildren<HistoryItemView>())
        if (auto* date = view->gameObject()->FindChild(HistoryItemView::DateName))
            shown.push_back(date->GetComponent<platform::Text>()->text());
    ASSERT_FALSE(shown.empty());
    // The first row is dated 2026-02-10. Read month first it would be 02/10/2026, so the expected
    // text tells the two forms apart.
    EXPECT_EQ(shown.front(), "10/02/2026");
}

TEST_F(DashboardTest, HistoryPagesAskOffsetsInTurnAndAnEmptyPageIsAskedAgain) {
    Open(ScreenName::Dashboard);
    // The graph is left one week back to show that its page has no influence on the history, which
    // still starts at offset 0.
    Tap(dashboard->_rangeLeftButton.Get());
    Toggle(dashboard->_historyTab.Get());
    EXPECT_EQ(Bodies("/api/dashboard/history"), (std::vector<std::string>{R"({"offset":0,"limit":14})"}));
    EXPECT_EQ(dashboard->History()->Rows().size(), 14u);
    EXPECT_FALSE(dashboard->_weeklyMonthlyContainer->activeSelf());
    EXPECT_TRUE(dashboard->_historyContainer->activeSelf());

    DragToEnd();
    // The offset is the number of rows already held: 14 after one page, 28 after two.
    EXPECT_EQ(Bodies("/api/dashboard/history").back(), R"({"offset":14,"limit":14})");
    EXPECT_EQ(dashboard->History()->Rows().size(), 28u);

    Server().Route("POST", "/api/dashboard/history", loopback::Answer::Json(HistoryPage(0)));
    DragToEnd();
    EXPECT_EQ(Bodies("/api/dashboard/history").back(), R"({"offset":28,"limit":14})");
    DragToEnd();
    // An empty page adds no rows, so the offset stays at 28. It does not end the paging either,
    // and the next drag asks again.
    EXPECT_EQ(Bodies("/api/dashboard/history").back(), R"({"offset":28,"limit":14})");

    // A drag while a page is on its way asks nothing more.
    Server().Route("POST", "/api/dashboard/history", loopback::Answer::Slow(loopback::Answer::Json(HistoryPage(1)), 200));
    auto* list = dashboard->History()->myScroller();
    list->SetNormalizedScrollPosition(1.0f);
    platform::PointerEventData event;
    // Fired twice with no frame in between, while the answer is held back for 200 ms. DragToEnd
    // would let the first answer arrive before the second drag.
    list->onEndDrag.Invoke(event);
    list->onEndDrag.Invoke(event);
    SettleFrames();
    // Offsets 0, 14, 28 and 28 again make four, and the two quick drags add just one. A request
    // for each of them would make six.
    EXPECT_EQ(Bodies("/api/dashboard/history").size(), 5u);
}

TEST_F(DashboardTest, ReopenedHistoryStartsAtTheFirstPageAndJumpsNoFurtherThanItsLastRow) {
    Open(ScreenName::Dashboard);
    Toggle(dashboard->_historyTab.Get());
    DragToEnd();
    // The number of rows that were there before the second page came.
    EXPECT_EQ(dashboard->History()->PreviousLastIndex(), 14);

    // Three rows are fewer than the index of 14 kept from the earlier showing, so a jump to it
    // would go past the end of the list.
    Server().Route("POST", "/api/dashboard/history", loopback::Answer::Json(HistoryPage(3)));
    Toggle(dashboard->_weekTab.Get());
    Toggle(dashboard->_historyTab.Get());
    EXPECT_EQ(Bodies("/api/dashboard/history").back(), R"({"offset":0,"limit":14})");
    ASSERT_EQ(dashboard->History()->Rows().size(), 3u);
    // The shared data is replaced too. Adding to the 28 old rows would give 31.
    EXPECT_EQ(data->History->size(), 3u);
    auto* list = dashboard->History()->myScroller();
    EXPECT_EQ(list->NumberOfCells(), 3);
    EXPECT_EQ(list->ScrollPosition(), 0.0f); // three rows fit: the jump to the last one stays at the top
}

TEST_F(DashboardTest, HistoryFailureShowsTheMessageAndAsksNoFurtherPage) {
    Open(ScreenName::Dashboard);
    Toggle(dashboard->_historyTab.Get());
    // Set after the first page has loaded, so that only the second one fails.
    Server().Route("POST", "/api/dashboard/history", loopback::Answer::Json(R"({"error":"5","message":"History is resting"})"));
    DragToEnd();
    EXPECT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->Message(), "History is resting");
    // The flag stays up after the failure and the next drag sends nothing, which leaves two
    // requests: the first page and the failed one.
    EXPECT_TRUE(dashboard->History()->LoadingNew);
    DragToEnd();
    EXPECT_EQ(Bodies("/api/dashboard/history").size(), 2u);
}

TEST_F(DashboardTest, AGraphThatNeverComesSendsTheUserHomeAfterTheWatchdog) {
    // Held back for 3000 ms by the server. The test relies on RunSeconds getting through its 31
    // seconds of scene time before that answer arrives.
    slowDates["3/4/2026"] = 3000;
    Navigate(ScreenName::Dashboard);
    // Checks the screen left as well as the target, so that the signal which opened the dashboard
    // does not count.
    auto wentHome = [this] {
        for (const auto& signal : signals)
            if (signal.ScreenName == ScreenName::Home && signal.PreviousScreenName == ScreenName::Dashboard) return true;
        return false;
    };
    // The two runs bracket the watchdog: nothing after 29 seconds, home by 31.
    RunSeconds(29.0f);
    EXPECT_FALSE(wentHome());
    RunSeconds(2.0f);
    EXPECT_TRUE(wentHome());
}

TEST_F(DashboardTest, HubStreakTextsByLength) {
    struct Case {
        int streak;
        std::string text;
        bool button;
    };
    // Zero comes last, so the text and the button left by the earlier cases have to be cleared,
    // not just left unset.
    const std::vector<Case> cases = {
        {3, "Your longest streak: 3 days", true},
        {1, "Your longest streak: 1 day", true},
        {0, "", false},
    };
    for (const Case& c : cases) {
        // The route is replaced before Open because the hub asks for the streak anew each time it
        // is opened.
        Server().Route("GET", "/api/users/highest_consecutive_day",
                       loopback::Answer::Json(R"({"amount":)" + std::to_string(c.streak) + "}"));
        Open(ScreenName::DashboardLeaderbord);
        EXPECT_EQ(hub->_streakLabel->text(), c.text) << c.streak;
        EXPECT_EQ(hub->_consecutiveDaysButton->gameObject()->activeSelf(), c.button) << c.streak;
        EXPECT_EQ(hub->_workoutLabel->text(), "You've stretched for\n5h 10m");
    }
}

TEST_F(DashboardTest, HubLeadsToTheDashboardAndTheLeaderboard) {
    Open(ScreenName::DashboardLeaderbord);
    Tap(hub->_dashboardButton.Get());
    // A signal fired some time after the tap is still caught, as the check waits a second of scene
    // time.
    RunSeconds(1.0f);
    EXPECT_EQ(signals.back().ScreenName, ScreenName::Dashboard);
    // The hub has just sent the user to the dashboard, so it is opened again before its other
    // button is tried.
    Open(ScreenName::DashboardLeaderbord);
    Tap(hub->_leaderboardsButton.Get());
    RunSeconds(1.0f);
    EXPECT_EQ(signals.back().ScreenName, ScreenName::LeaderboardFilters);
    EXPECT_EQ(signals.back().PreviousScreenName, ScreenName::DashboardLeaderbord);
}

TEST_F(DashboardTest, StreakPopupCaptionAndCloseGiveTheOpenerBack) {
    struct Case {
        int streak;
        std::string caption;
    };
    for (const Case& c : std::vector<Case>{{1, "day!"}, {2, "days!"}}) {
        Open(ScreenName::Dashboard);
        // Written after the dashboard has opened and before the tap, so that the popup reads this
        // value when it comes up.
        data->HighestConsecutiveDays = c.streak;
        Tap(dashboard->_consecutiveDaysButton.Get());
        auto* popup = ScreenOf<HighestConsecutivePopup>(ScreenName::HighestConsecutivePopup);
        EXPECT_EQ(popup->_days->text(), c.caption);
        EXPECT_EQ(popup->_highestDaysLabel->text(), std::to_string(c.streak));
        EXPECT_FALSE(dashboard->IsActive);
        popup->OnBackClicked();
        // No frame is run after the back click: the same call must close the popup and make the
        // dashboard active again.
        EXPECT_TRUE(dashboard->IsActive);
        EXPECT_FALSE(popup->IsActive);
    }
}

TEST_F(DashboardTest, HoveredPointShowsItsMinutes) {
    Open(ScreenName::Dashboard);
    auto* chart = dashboard->Chart();
    auto* hover = chart->GetComponent<HoverTextCustom>();
    // Points are counted from 0, so 2 is Tuesday 3 March with 3 minutes and 3 is Wednesday with 4.
    chart->HoverPoint(Dashboard::PointsCategory, 2);
    ASSERT_EQ(hover->Labels().size(), 1u);
    EXPECT_EQ(hover->Labels()[0]->text(), "3 Mins");
    chart->HoverPoint(Dashboard::PointsCategory, 3);
    // Still one label: hovering over another point replaces the text of the first and does not add
    // to it.
    ASSERT_EQ(hover->Labels().size(), 1u);
    EXPECT_EQ(hover->Labels()[0]->text(), "4 Mins");
    chart->onNonHovered.Invoke();
    EXPECT_TRUE(hover->Labels().empty());
}

} // namespace
