/*
 * Checks how the dashboard turns daily points into a drawable plan: points, labels and the size of
 * the horizontal axis. Helpers build weekly and monthly answers with predictable values, Prepare
 * trims them against a given "today", and the tests compare the plan with numbers worked out by
 * hand. Prepare changes the list it is given, so each test builds its own. Today is always passed
 * in, so results don't depend on the day the tests run. The last tests cover the vertical axis and
 * the date helpers.
 */
#include "home/DashboardGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono;

namespace {

// Sunday comes first, matching x = 1 to 7 in the weekly plans.
const std::array<std::string, 7> WeekLabels = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Adding zero hours keeps the moment at midnight UTC but gives the time point hour precision.
DashboardDay Day(const std::string& name, year_month_day date, int points) {
    return {name, sys_days{date} + hours{0}, points};
}

// The Saturday before a week, then Sunday to Saturday, as the weekly answer lists them.
std::vector<DashboardDay> WeekAnswer(year_month_day sunday) {
    std::vector<DashboardDay> days;
    // The points identify the day: 9 for the leading Saturday, then 10 for Sunday up to 16 for the
    // last Saturday. The duration type is written in full because the local vector named days
    // hides it.
    days.push_back(Day("Saturday", year_month_day{sys_days{sunday} - std::chrono::days{1}}, 9));
    for (int i = 0; i < 7; ++i)
        days.push_back(Day(DashboardGraph::DayNames()[static_cast<size_t>(i)],
                           year_month_day{sys_days{sunday} + std::chrono::days{i}}, 10 + i));
    return days;
}

// Day n carries n - 1 points, and its name is the day number as text.
std::vector<DashboardDay> MonthAnswer(year_month_day first, int count) {
    std::vector<DashboardDay> days;
    for (int i = 0; i < count; ++i)
        days.push_back(Day(std::to_string(i + 1), year_month_day{sys_days{first} + std::chrono::days{i}}, i));
    return days;
}

std::vector<double> Xs(const DashboardGraph::Plan& plan) {
    std::vector<double> xs;
    for (const auto& point : plan.Points) xs.push_back(point.x);
    return xs;
}

// The x values whose label is empty text.
std::vector<double> Hidden(const DashboardGraph::Plan& plan) {
    // The map is ordered by x, so the result is ascending and can be compared directly with the
    // expected lists.
    std::vector<double> hidden;
    for (const auto& [x, text] : plan.Labels)
        if (text.empty()) hidden.push_back(x);
    return hidden;
}

constexpr year_month_day Sunday1March = 2026y / March / 1;

TEST(DashboardGraphWeek, FutureDaysAndTheLeadingSaturdayGo) {
    auto days = WeekAnswer(Sunday1March);
    // A Wednesday: Thursday to Saturday have not come yet.
    const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Weekly, 2026y / March / 4, WeekLabels);
    // Four days remain, Sunday to Wednesday, so the axis is 4 - 1 = 3 wide. The labels still cover
    // the whole week, up to SAT at 7.
    EXPECT_EQ(Xs(plan), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(plan.Points[0].y, 10);
    EXPECT_EQ(plan.HorizontalSize, 3);
    EXPECT_EQ(plan.HorizontalDivisions, 3);
    EXPECT_EQ(plan.Labels.at(1), "SUN");
    EXPECT_EQ(plan.Labels.at(7), "SAT");
    // The record is trimmed in place.
    EXPECT_EQ(days.size(), 4u);
}

TEST(DashboardGraphWeek, APastWeekKeepsSevenDays) {
    auto days = WeekAnswer(Sunday1March);
    // All of the week lies before 20 March, so only the leading Saturday is dropped.
    const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Weekly, 2026y / March / 20, WeekLabels);
    EXPECT_EQ(Xs(plan), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(plan.HorizontalSize, 6);
}

TEST(DashboardGraphWeek, OnASundayOneDayIsDrawnFromTheSaturdayBefore) {
    auto days = WeekAnswer(Sunday1March);
    // A single point can't form a curve, so the plan spans x = 1 to 2 with the day in the middle
    // at 1.5. The day before gives the start and 0 the end; the two divisions of half a unit each
    // put the only visible label at 1.5.
    const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Weekly, Sunday1March, WeekLabels);
    ASSERT_FALSE(plan.Empty);
    EXPECT_EQ(plan.DayCount, 1);
    ASSERT_EQ(plan.Points.size(), 3u);
    EXPECT_EQ(plan.Points[0], glm::dvec2(1.0, 9.0)); // the Saturday's minutes start the curve
    EXPECT_EQ(plan.Points[1], glm::dvec2(1.5, 10.0));
    EXPECT_EQ(plan.Points[2], glm::dvec2(2.0, 0.0));
    EXPECT_EQ(plan.HorizontalSize, 1);
    EXPECT_EQ(plan.HorizontalDivisions, 2);
    EXPECT_EQ(plan.Labels, (std::map<double, std::string>{{1.0, ""}, {1.5, "SUN"}, {2.0, ""}}));
}

TEST(DashboardGraphWeek, ASingleDayOfTheWeekIsLabelledAsSunday) {
    for (const char* name : {"Sunday", "Wednesday", "Friday"}) {
        SCOPED_TRACE(name);
        // With one record there is no day before it to drop, and the label is SUN whatever the
        // record's name.
        std::vector<DashboardDay> days = {Day(name, 2026y / March / 4, 6)};
        const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Weekly, 2026y / March / 20, WeekLabels);
        ASSERT_EQ(plan.DayCount, 1);
        EXPECT_EQ(plan.Labels, (std::map<double, std::string>{{1.0, ""}, {1.5, "SUN"}, {2.0, ""}}));
    }
}

TEST(DashboardGraphWeek, AnUnknownDayNameIsDropped) {
    auto days = WeekAnswer(Sunday1March);
    // The leading Saturday takes index 0, so index 3 is the record at x = 3, the value absent from
    // the result. The others keep their own x, so the gap isn't closed up.
    days[3].Name = "Tue"; // Monday's place, written short
    const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Weekly, 2026y / March / 20, WeekLabels);
    EXPECT_EQ(Xs(plan), (std::vector<double>{1, 2, 4, 5, 6, 7}));
    // Saturday stays in view.
    EXPECT_EQ(plan.HorizontalSize, 6);
    // Size and divisions follow the span from 1 to 7, not the six points left.
    EXPECT_EQ(plan.HorizontalDivisions, 6);
}

TEST(DashboardGraphWeek, NoDayLeftGivesAnEmptyGraph) {
    std::vector<DashboardDay> none;
    EXPECT_TRUE(DashboardGraph::Prepare(none, DashboardTabs::Weekly, Sunday1March, WeekLabels).Empty);
    // Only days to come.
    auto future = WeekAnswer(2026y / March / 8);
    // This leaves 8 to 14 March, all later than the 1 March passed as today.
    future.erase(future.begin());
    const auto plan = DashboardGraph::Prepare(future, DashboardTabs::Weekly, Sunday1March, WeekLabels);
    EXPECT_TRUE(plan.Empty);
    EXPECT_TRUE(plan.Points.empty());
    EXPECT_EQ(plan.DayCount, 0);
}

TEST(DashboardGraphMonth, OnTheFirstTheDayOfTheMonthBeforeGoes) {
    // The February record isn't counted as a day but its 6 points start the curve, as the Saturday
    // does in a week.
    std::vector<DashboardDay> days = {Day("28", 2026y / February / 28, 6), Day("1", 2026y / March / 1, 4)};
    const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Monthly, 2026y / March / 1, WeekLabels);
    ASSERT_EQ(plan.Points.size(), 3u);
    EXPECT_EQ(plan.Points[0], glm::dvec2(1.0, 6.0));
    EXPECT_EQ(plan.Points[1], glm::dvec2(1.5, 4.0));
    EXPECT_EQ(plan.Points[2], glm::dvec2(2.0, 0.0));
    EXPECT_EQ(plan.Labels, (std::map<double, std::string>{{1.0, ""}, {1.5, "1"}, {2.0, ""}}));
}

TEST(DashboardGraphMonth, ASingleDayIsDrawnWithoutTheSecondDayRule) {
    // The only record must survive: it is not mistaken for a leading day of the month before.
    std::vector<DashboardDay> days = {Day("1", 2026y / March / 1, 4)};
    const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Monthly, 2026y / March / 1, WeekLabels);
    ASSERT_FALSE(plan.Empty);
    EXPECT_EQ(plan.DayCount, 1);
    EXPECT_EQ(plan.Points[1], glm::dvec2(1.5, 4.0));
}

TEST(DashboardGraphMonth, LabelsShowEveryDayOrEveryOtherByTheDayCount) {
    struct Case {
        int days;
        std::vector<double> hidden;
    };
    // Lists every second x from the first bound, including the last bound when the steps land on
    // it.
    auto range = [](int from, int to) {
        std::vector<double> xs;
        for (int x = from; x <= to; x += 2) xs.push_back(x);
        return xs;
    };
    // Above 15 days every other label is blank, chosen so that the last day keeps its number: 30
    // days blank the odd positions, 31 the even ones. For an even count the blanks run one past
    // the end, so 30 days give 1, 3 and so on to 31.
    const std::vector<Case> cases = {
        {15, {}},              // every day number
        {30, range(1, 31)},    // even numbers only
        {31, range(2, 30)},    // odd numbers only
        {16, range(1, 17)},
        {17, range(2, 16)},
    };
    for (const Case& c : cases) {
        auto days = MonthAnswer(2026y / January / 1, c.days);
        // The days are in January and today is in March, so nothing is trimmed and the day count
        // stays as built.
        const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Monthly, 2026y / March / 1, WeekLabels);
        EXPECT_EQ(plan.DayCount, c.days);
        EXPECT_EQ(plan.HorizontalSize, c.days - 1);
        EXPECT_EQ(Hidden(plan), c.hidden) << c.days << " days";
        // The map holds just the blanked positions; a day that shows its number has no entry. For
        // 30 days that makes 16 entries.
        EXPECT_EQ(plan.Labels.size(), c.hidden.size()) << c.days << " days";
    }
}

TEST(DashboardGraphMonth, TodayStaysAndLaterDaysGo) {
    auto days = MonthAnswer(2026y / March / 1, 31);
    const auto plan = DashboardGraph::Prepare(days, DashboardTabs::Monthly, 2026y / March / 10, WeekLabels);
    // Of 31 days, 1 to 10 March stay: the limit includes today.
    EXPECT_EQ(plan.DayCount, 10);
    EXPECT_EQ(plan.Points.back().x, 10);
}

TEST(DashboardGraphAxis, VerticalTopIsATenthMoreRoundedUpToFive) {
    struct Case {
        double size, origin, top;
    };
    // Worked through, 17 gives 18.7, which rounds to 19 and goes up to 20. A size already on a
    // multiple of five still gains room, as 20 gives 22 and then 25, while 0 stays 0.
    const std::vector<Case> cases = {
        {17, 0, 20}, {10, 0, 15}, {20, 0, 25}, {0, 0, 0},
        {5, 0, 10},   // 5.5 rounds to 6
        {2.5, 0, 5},  // 2.75 rounds to 3
        {10, 4, 15},  // the origin is added when above 0
        {10, -4, 15}, // but not when below
    };
    for (const Case& c : cases)
        EXPECT_EQ(DashboardGraph::VerticalTop(c.size, c.origin), c.top) << c.size << " from " << c.origin;
}

TEST(DashboardGraphDates, WeekStartAndMonthsAcrossMonthsAndYears) {
    // Thursday 1 January 2026: its week starts on Sunday 28 December 2025.
    EXPECT_EQ(DashboardGraph::WeekStart(2026y / January / 1, 0), 2025y / December / 28);
    // The second argument counts weeks, so -1 lands seven days earlier.
    EXPECT_EQ(DashboardGraph::WeekStart(2026y / January / 1, -1), 2025y / December / 21);
    EXPECT_EQ(DashboardGraph::WeekStart(Sunday1March, 0), Sunday1March);
    EXPECT_EQ(DashboardGraph::AddMonths(2026y / January / 15, -1), 2025y / December / 15);
    // February has no 31st, so the day is cut to the month's last one: 28, or 29 in the leap year
    // 2024.
    EXPECT_EQ(DashboardGraph::AddMonths(2026y / March / 31, -1), 2026y / February / 28);
    EXPECT_EQ(DashboardGraph::AddMonths(2024y / March / 31, -1), 2024y / February / 29);
    EXPECT_EQ(DashboardGraph::ShortDate(2025y / December / 28), "12/28/2025");
    // Month comes first, and neither month nor day is padded with a zero.
    EXPECT_EQ(DashboardGraph::ShortDate(2026y / March / 4), "3/4/2026");
}

} // namespace
