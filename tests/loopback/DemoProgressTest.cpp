/*
 * Checks the pure rules behind the demo's progress figures: streaks, points, badges and the
 * reading of dates and times. DemoProgress gets a history of sessions and, where it matters, the
 * current day as arguments, so no server or clock is needed. The tests are tables of cases built
 * with On, which counts days back from a fixed Today. A failing row is named by its text.
 */
#include "loopback/DemoProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using loopback::DemoProgress;
using namespace std::chrono;

const sys_days Today = sys_days{year{2026} / 12 / 30};

// Sessions on days before today (0 = today), each of 5 minutes at 9:00.
std::vector<DemoProgress::Session> On(std::initializer_list<int> daysAgo, int minuteOfDay = 9 * 60, int seconds = 300) {
    std::vector<DemoProgress::Session> history;
    // A repeated number gives two sessions on the same day, and the history keeps the order of the
    // list, so callers can pass repeated or unsorted days.
    for (int ago : daysAgo) history.push_back({Today - days{ago}, minuteOfDay, seconds, 0, 0});
    return history;
}

// The current streak may end yesterday, since today's routine can still follow, but a last session
// two days ago makes it 0. In the unordered row, days 0 and 1 form the current run of 2, days 3, 4
// and 5 the longest of 3, and 5 days are distinct.
TEST(DemoProgressRules, StreaksCountDaysInARowUpToToday) {
    struct Case {
        const char* what;
        std::vector<DemoProgress::Session> history;
        int current;
        int longest;
        int distinct;
    } cases[] = {
        {"nothing yet", {}, 0, 0, 0},
        {"today only", On({0}), 1, 1, 1},
        {"yesterday, today not yet", On({1}), 1, 1, 1},
        {"two days ago breaks it", On({2}), 0, 1, 1},
        {"three days up to today", On({0, 1, 2}), 3, 3, 3},
        {"twice today is one day", On({0, 0, 1}), 2, 2, 2},
        {"a gap leaves the older run the longest", On({0, 1, 3, 4, 5, 6}), 2, 4, 6},
        {"unordered history", On({5, 0, 4, 1, 3}), 2, 3, 5},
        {"eight days in a row", On({0, 1, 2, 3, 4, 5, 6, 7}), 8, 8, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DemoProgress::CurrentStreak(c.history, Today), c.current) << c.what;
        EXPECT_EQ(DemoProgress::LongestStreak(c.history), c.longest) << c.what;
        EXPECT_EQ(DemoProgress::DistinctDays(c.history), c.distinct) << c.what;
    }
}

// Seconds are rounded to minutes with a minimum of 1: 90 gives 2, and 20 gives 1. The bonus comes
// when a day brings the streak to 7 or 14, and just for that day's first session; a second one
// still reports the streak of 7 but no bonus.
TEST(DemoProgressRules, AnUploadEarnsItsMinutesItsStreakAndTheWeekBonusOnce) {
    struct Case {
        const char* what;
        std::vector<DemoProgress::Session> before;
        int seconds;
        int time;
        int streak;
        int bonus;
    } cases[] = {
        {"a first routine of 3 minutes", {}, 180, 3, 1, 0},
        {"a short one counts a minute", {}, 20, 1, 1, 0},
        {"90 seconds round to 2", {}, 90, 2, 1, 0},
        {"the third day in a row", On({1, 2}), 300, 5, 3, 0},
        {"the seventh day in a row", On({1, 2, 3, 4, 5, 6}), 300, 5, 7, DemoProgress::WeekBonus},
        {"the seventh day's second routine", On({0, 1, 2, 3, 4, 5, 6}), 300, 5, 7, 0},
        {"the fourteenth day", On({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), 60, 1, 14, DemoProgress::WeekBonus},
        {"after a gap it starts again", On({2, 3, 4}), 120, 2, 1, 0},
    };
    for (const auto& c : cases) {
        const DemoProgress::Session added{Today, 9 * 60, c.seconds, 0, 0};
        // The history passed in must not contain the new session, which PointsFor counts itself:
        // two earlier days plus today make 3. The last argument is added to the total unchanged,
        // so the third-day row gives 5 + 3 + 0 + 10 = 18.
        const auto earned = DemoProgress::PointsFor(c.before, added, 10);
        EXPECT_EQ(earned.Time, c.time) << c.what;
        EXPECT_EQ(earned.ConsecutiveDays, c.streak) << c.what;
        EXPECT_EQ(earned.ConsecutiveWeek, c.bonus) << c.what;
        EXPECT_EQ(earned.Total(), c.time + c.streak + c.bonus + 10) << c.what;
    }
}

// Badge 1 needs any routine, 2 three days in a row, 3 sixty minutes in all, 4 seven days in a row,
// 7 a start before 8:00 and 8 one at 22:00. Rows about streaks and minutes start at noon to stay
// clear of 7 and 8. Two sessions of 1800 seconds make the hour; one of 3540 falls short.
TEST(DemoProgressRules, BadgesFollowTheHistoryAndTheLocalTimeOfDay) {
    struct Case {
        const char* what;
        std::vector<DemoProgress::Session> history;
        std::vector<int> met;
    } cases[] = {
        {"no routine", {}, {}},
        {"one routine at one in the afternoon", On({0}, 13 * 60), {1}},
        {"at 7:59 in the morning", On({0}, 7 * 60 + 59), {1, 7}},
        {"at 8:00 sharp is no longer early", On({0}, 8 * 60), {1}},
        {"at 22:00 in the evening", On({0}, 22 * 60), {1, 8}},
        {"three days in a row", On({0, 1, 2}, 12 * 60), {1, 2}},
        {"three days, not in a row", On({0, 2, 4}, 12 * 60), {1}},
        {"sixty minutes in all", On({0, 5}, 12 * 60, 1800), {1, 3}},
        {"59 minutes are not an hour", On({0}, 12 * 60, 59 * 60), {1}},
        {"a week in a row", On({0, 1, 2, 3, 4, 5, 6}, 12 * 60), {1, 2, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(DemoProgress::BadgesMet(c.history), c.met) << c.what;
}

TEST(DemoProgressRules, TimesAndDaysAreReadAsTheAppWritesThem) {
    const auto wall = DemoProgress::ParseWallClock("2026-12-30T07:45:12.0325492+01:00");
    ASSERT_TRUE(wall);
    // The fraction of a second is dropped and the +01:00 ignored: the result is 07:45:12, where
    // UTC would be 06:45:12.
    EXPECT_EQ(*wall, Today + hours{7} + minutes{45} + seconds{12}) << "the local wall clock, not moved to UTC";
    EXPECT_FALSE(DemoProgress::ParseWallClock("2026-13-01T00:00:00"));
    EXPECT_FALSE(DemoProgress::ParseWallClock("yesterday"));
    struct Offset {
        const char* text;
        std::optional<int> seconds;
    } offsets[] = {{"-05:00:00", -5 * 3600}, {"05:30:00", 5 * 3600 + 1800}, {"00:00:00", 0}, {"+01:00", 3600},
                   {"nonsense", std::nullopt}, {"25:00:00", std::nullopt}};
    // Unreadable text gives no value, which callers can tell from a real offset of 0. Hours out of
    // range, as in 25:00:00, count as unreadable.
    for (const auto& o : offsets) EXPECT_EQ(DemoProgress::ParseOffset(o.text), o.seconds) << o.text;
    EXPECT_EQ(DemoProgress::ParseDay("12/30/2026"), Today);
    EXPECT_EQ(DemoProgress::ParseDay("2026-12-30"), Today);
    // A day the month does not have is refused, not carried over into March.
    EXPECT_EQ(DemoProgress::ParseDay("2/30/2026"), std::nullopt);
}

} // namespace
