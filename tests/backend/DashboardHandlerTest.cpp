/*
 * Feeds hand-written JSON answers to the dashboard connector and checks what it leaves in the
 * shared dashboard and lifetime models. The tests hand a method, a path, an answer body and a call
 * to the fixture's Run, then compare the outcomes it returns with the fields of the model. Models
 * keep their values between calls of one test, so some tests seed a value or send a second answer
 * to see what is replaced, added to or kept.
 */
#include "BoardsFixture.h"

#include <string>

using namespace std::chrono;

class DashboardHandlerTest : public BoardsFixture {
protected:
    // The page size stays 14 for any answer, so a short or empty page comes from the answer alone.
    std::vector<BoardTold> History(const std::string& answer, int page = 0) {
        return Run("POST", "/api/dashboard/history", answer, [&] { _dashboardHandler->History(page, 14); });
    }
};

TEST_F(DashboardHandlerTest, GraphDatesAreReadInTheInvariantFormsAndAnUnreadableDayIsSkipped) {
    // Each day has another date form: plain ISO, ISO with a time, ISO with a zone, a word, and
    // month/day/year without leading zeros. Minutes come both as numbers and as text, and both
    // must be read as integers.
    const char* const answer = R"({"data":{"graph":[
        {"day":"Mon","date":"2026-03-02","minutes":5},
        {"day":"Tue","date":"2026-03-03 18:30:00","minutes":"7"},
        {"day":"Wed","date":"2026-03-04T06:00:00+02:00","minutes":0},
        {"day":"Thu","date":"Thursday","minutes":9},
        {"day":"Fri","date":"3/6/2026","minutes":12}],
        "consecutive_days":4,
        "statistics":{"current":{"points":120,"friend_points":15,"time":"1h 05m"},
                      "lifetime":{"points":3400,"friend_points":410,"time":"31h"}},
        "goal":{"time_by_day":20}}})";
    auto told = Run("POST", "/api/dashboard/weekly", answer, [&] { _dashboardHandler->Weekly("3/2/2026"); });
    EXPECT_EQ(told, (std::vector<BoardTold>{{true, "", 0}}));
    ASSERT_EQ(_dashboard->DataPerWeek.size(), 1u);
    const auto& days = _dashboard->DataPerWeek[0].Days;
    ASSERT_EQ(days.size(), 4u) << "the day the parser cannot read is skipped, not the week";
    EXPECT_EQ(days[0].Name, "Mon");
    EXPECT_EQ(days[0].Date, At(2026y / 3 / 2));
    // Points of a day are filled from the answer's "minutes"; the graph rows have no key for
    // points.
    EXPECT_EQ(days[0].Points, 5);
    EXPECT_EQ(days[1].Date, At(2026y / 3 / 3, 18h + 30min));
    EXPECT_EQ(days[1].Points, 7);
    EXPECT_EQ(days[2].Date, At(2026y / 3 / 4, 6h)) << "the day as written, not moved by its zone";
    // With Thursday skipped, Friday closes the gap and sits at index 3.
    EXPECT_EQ(days[3].Name, "Fri");
    EXPECT_EQ(days[3].Date, At(2026y / 3 / 6));
    EXPECT_EQ(_dashboard->ConsecutiveDays, 4);
    EXPECT_EQ(_dashboard->CurrentPoints, 120);
    EXPECT_EQ(_dashboard->CurrentFriendPoints, 15);
    // The time figures are kept as the text that was sent, while the points beside them are
    // numbers.
    EXPECT_EQ(_dashboard->CurrentMinutes, "1h 05m");
    EXPECT_EQ(_dashboard->LifetimePoints, 3400);
    EXPECT_EQ(_dashboard->LifetimeFriendPoints, 410);
    EXPECT_EQ(_dashboard->LifetimeMinutes, "31h");
    EXPECT_EQ(_dashboard->DailyGoal, 20);
}

TEST_F(DashboardHandlerTest, MonthIsOneWeekOfAllItsDaysAndReplacesTheLastGraph) {
    std::string graph;
    // Builds 31 rows from 3/1/2026 to 3/31/2026, with a comma before each row but the first.
    for (int day = 1; day <= 31; ++day)
        graph += std::string(day > 1 ? "," : "") + R"({"day":")" + std::to_string(day) + R"(","date":"3/)" +
                 std::to_string(day) + R"(/2026","minutes":1})";
    // A goal of 30 and three weeks are put in place first, so the checks can tell that the answer
    // overwrites them and does not add to them.
    _dashboard->DailyGoal = 30;
    _dashboard->DataPerWeek.resize(3);
    Run("POST", "/api/dashboard/monthly", R"({"data":{"graph":[)" + graph + "]}}",
        [&] { _dashboardHandler->Monthly("3/15/2026"); });
    ASSERT_EQ(_dashboard->DataPerWeek.size(), 1u);
    ASSERT_EQ(_dashboard->DataPerWeek[0].Days.size(), 31u);
    EXPECT_EQ(_dashboard->DataPerWeek[0].Days[30].Date, At(2026y / 3 / 31));
    EXPECT_EQ(_dashboard->DailyGoal, 0) << "an answer without a goal has none";
}

TEST_F(DashboardHandlerTest, HistoryPagesAccumulateAndTellTheirOwnCount) {
    // The list is optional: unset until a first page arrives, which differs from a history that
    // was loaded and is empty.
    EXPECT_FALSE(_dashboard->History.has_value());
    auto told = History(R"({"data":[
        {"date":"2026-03-02","points":40,"friend_points":5,"minutes":12},
        {"date":"2026-03-01 07:15:00","points":"30","friend_points":0,"minutes":9}]})");
    // The last field is the count of rows in this page, here 2, not the length of the stored list.
    EXPECT_EQ(told, (std::vector<BoardTold>{{true, "", 2}}));
    ASSERT_TRUE(_dashboard->History.has_value());
    ASSERT_EQ(_dashboard->History->size(), 2u);
    const HistoryItem& first = (*_dashboard->History)[0];
    EXPECT_EQ(first.Date, At(2026y / 3 / 2));
    EXPECT_EQ(first.Points, 40);
    EXPECT_EQ(first.FriendPoints, 5);
    EXPECT_EQ(first.Offset, 12) << "the minutes of the day";
    EXPECT_EQ((*_dashboard->History)[1].Date, At(2026y / 3 / 1, 7h + 15min));
    EXPECT_EQ((*_dashboard->History)[1].Points, 30);

    // One unreadable row of a page is skipped; the page still counts it, so paging goes on.
    told = History(R"({"data":[{"date":"02.28.2026","points":1},{"date":"2/27/2026","points":2}]})", 1);
    EXPECT_EQ(told, (std::vector<BoardTold>{{true, "", 2}}));
    // Two rows from page 0 and one readable row from page 1 make 3, although this page told a
    // count of 2.
    ASSERT_EQ(_dashboard->History->size(), 3u);
    EXPECT_EQ(_dashboard->History->back().Date, At(2026y / 2 / 27));

    told = History(R"({"data":[]})", 2);
    EXPECT_EQ(told, (std::vector<BoardTold>{{true, "", 0}})) << "an empty page ends the paging";
    EXPECT_EQ(_dashboard->History->size(), 3u);
}

TEST_F(DashboardHandlerTest, LongestStreakErrorKeepsTheLastValue) {
    // The seeded 21 must outlive the failed answer, whose message text is passed on with the
    // failure.
    _dashboard->HighestConsecutiveDays = 21;
    auto told = Run("GET", "/api/users/highest_consecutive_day", R"({"error":"500","message":"later"})",
                    [&] { _dashboardHandler->GetHighestConsecutiveDays(); });
    EXPECT_EQ(told, (std::vector<BoardTold>{{false, "later", 0}}));
    EXPECT_EQ(_dashboard->HighestConsecutiveDays, 21);

    // The same path now answers with an amount, and the kept 21 gives way to 34.
    told = Run("GET", "/api/users/highest_consecutive_day", R"({"amount":34})",
               [&] { _dashboardHandler->GetHighestConsecutiveDays(); });
    EXPECT_EQ(told, (std::vector<BoardTold>{{true, "", 0}}));
    EXPECT_EQ(_dashboard->HighestConsecutiveDays, 34);
}

TEST_F(DashboardHandlerTest, LifetimeFiguresStayTheBackEndsTexts) {
    Run("GET", "/api/dashboard/lifetime", R"({"time_worked_out":"12h 40m","total_days":57,"consecutive_days":"6"})",
        [&] { _dashboardHandler->GetLifeTimeData(); });
    EXPECT_EQ(_lifetime->WorkoutTime, "12h 40m");
    // The answer sends 57 as a number and "6" as text; both end as text in the model.
    EXPECT_EQ(_lifetime->TotalDays, "57");
    EXPECT_EQ(_lifetime->ConsecutiveDays, "6");
}
