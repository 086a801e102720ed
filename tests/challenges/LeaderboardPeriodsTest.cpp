/*
 * Checks the date arithmetic behind the leaderboard's pages: the date sent for a page, the label
 * naming its range and when the arrows are shown. Pages count back from 0, the current period, so
 * -1 is the one before. Each call gets its own "now" from At, which keeps the results independent
 * of the real clock. Most cases sit in two tables that feed one parameterized test each.
 */
#include "challenges/LeaderboardPeriods.h"

#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

// The default time 14:07:09 is the one the expected date strings end in, so a case only has to
// name its day.
platform::Clock::TimePoint At(int y, unsigned m, unsigned d, int hour = 14, int minute = 7, int second = 9) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute} + seconds{second};
}

class LeaderboardPeriodsTest : public ::testing::Test {
protected:
    // The process-wide state is reset both before and after, so neither an earlier test nor this
    // one leaks settings into the next.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

struct DateCase {
    const char* name;
    int period, page;
    const char* expected;
};

// Now is Tuesday 2024-03-05 14:07:09; a month back from the 31st ends on the month's last day.
const DateCase dateCases[] = {
    {"WeekNow", LeaderboardPeriods::Week, 0, "2024-03-05 14:07:09"},
    {"WeekBack", LeaderboardPeriods::Week, -1, "2024-02-27 14:07:09"},
    {"MonthBack", LeaderboardPeriods::Month, -1, "2024-02-05 14:07:09"},
    {"MonthAcrossTheYear", LeaderboardPeriods::Month, -3, "2023-12-05 14:07:09"},
    {"YearBack", LeaderboardPeriods::Year, -2, "2022-03-05 14:07:09"},
};

class LeaderboardDateTest : public LeaderboardPeriodsTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(LeaderboardDateTest, DateMovesByThePage) {
    EXPECT_EQ(LeaderboardPeriods::DateParameter(GetParam().period, GetParam().page, At(2024, 3, 5)), GetParam().expected);
}

// Uses the case's name as the test name, so names must be unique within the table and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dates, LeaderboardDateTest, ::testing::ValuesIn(dateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardPeriodsTest, MonthBackFromTheLastDayEndsOnTheShorterMonthsLastDay) {
    // February 2024 has no 31st, so the day falls back to the 29th instead of running over into
    // March.
    EXPECT_EQ(LeaderboardPeriods::DateParameter(LeaderboardPeriods::Month, -1, At(2024, 3, 31)), "2024-02-29 14:07:09");
    // The same rule for a year back: 2023 has no February 29, so the 28th is used.
    EXPECT_EQ(LeaderboardPeriods::DateParameter(LeaderboardPeriods::Year, -1, At(2024, 2, 29)), "2023-02-28 14:07:09");
}

// Unlike DateCase, each row brings its own day, because a week's label depends on the weekday it
// is seen from.
struct RangeCase {
    const char* name;
    int period, page;
    int y;
    unsigned m, d;
    const char* expected;
};

// 2024-03-06 is a Wednesday; 2024-02-01 a Thursday.
const RangeCase rangeCases[] = {
    {"CurrentWeekEndsToday", LeaderboardPeriods::Week, 0, 2024, 3, 6, "Mar 3 - 6"},
    {"WeekBeforeRunsSundayToSaturday", LeaderboardPeriods::Week, -1, 2024, 3, 6, "Feb 25 - Mar 2"},
    {"WeekAcrossMonths", LeaderboardPeriods::Week, -1, 2024, 2, 8, "Jan 28 - Feb 3"},
    {"WeekAcrossYears", LeaderboardPeriods::Week, 0, 2025, 1, 2, "Dec 29 - Jan 2"},
    {"Month", LeaderboardPeriods::Month, -2, 2024, 1, 15, "November 2023"},
    {"Year", LeaderboardPeriods::Year, -1, 2024, 1, 15, "2023"},
};

class LeaderboardRangeTest : public LeaderboardPeriodsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(LeaderboardRangeTest, RangeLabelNamesThePeriod) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(LeaderboardPeriods::RangeLabel(c.period, c.page, At(c.y, c.m, c.d)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, LeaderboardRangeTest, ::testing::ValuesIn(rangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardPeriodsTest, ArrowsStopAtTheCurrentPeriodAndAtTheEarliestYear) {
    const auto now = At(2024, 3, 6);
    EXPECT_FALSE(LeaderboardPeriods::LaterArrowShown(0));
    EXPECT_TRUE(LeaderboardPeriods::LaterArrowShown(-1));
    // From 2024, page -4 is 2020 and may still go one year back; page -5 is 2019, where the
    // earlier arrow disappears.
    EXPECT_TRUE(LeaderboardPeriods::EarlierArrowShown(LeaderboardPeriods::Year, -4, now)); // 2020
    EXPECT_FALSE(LeaderboardPeriods::EarlierArrowShown(LeaderboardPeriods::Year, -5, now)); // 2019
    // 400 weeks back lies in 2016, before that earliest year, yet the arrow stays: weeks are not
    // held to the yearly limit.
    EXPECT_TRUE(LeaderboardPeriods::EarlierArrowShown(LeaderboardPeriods::Week, -400, now));
}

} // namespace
