#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace loopback {

// The demo back end's rules for what a user's history earns: minutes, points, streaks and badges.
// Days are the user's local days; "today" is given, so every figure is relative to it.
class DemoProgress {
public:
    using Day = std::chrono::sys_days;

    // One uploaded routine as the rules see it.
    struct Session {
        Day LocalDay;
        int LocalMinuteOfDay = 0; // when it started, in the user's local time
        int Seconds = 0;
        int Points = 0;
        int FriendPoints = 0;
    };

    struct Badge {
        int Id;
        const char* Title;
        const char* Description;
        int Type;
    };

    // What an upload earns; Time is also its minute points.
    struct Earned {
        int Time = 0;
        int ConsecutiveDays = 0; // the streak points: the streak in days, this routine's day included
        int ConsecutiveWeek = 0; // 100 on the first routine of a day that completes a week of days
        int Challenge = 0;
        int Total() const { return Time + ConsecutiveDays + ConsecutiveWeek + Challenge; }
    };
    static constexpr int WeekBonus = 100;

    // Whole minutes of a routine, rounded; a routine of any length counts at least one.
    static int MinutesOf(int seconds);
    // The days in a row with a routine, ending today, or yesterday while today has none yet.
    static int CurrentStreak(const std::vector<Session>& history, Day today);
    static int LongestStreak(const std::vector<Session>& history);
    static int DistinctDays(const std::vector<Session>& history);
    static int TotalMinutes(const std::vector<Session>& history);
    // The points of the routine `added`, uploaded after `before` (the user's history so far).
    static Earned PointsFor(const std::vector<Session>& before, const Session& added, int challengePoints);

    static const std::vector<Badge>& Badges();
    static const Badge* FindBadge(int id);
    // The ids of the badges whose rule the history meets, in the order of Badges().
    static std::vector<int> BadgesMet(const std::vector<Session>& history);

    // "2026-12-30T07:45:12.0000000+01:00" (or without fraction or zone): the wall clock as written.
    static std::optional<std::chrono::sys_seconds> ParseWallClock(const std::string& text);
    // "-05:00:00", "05:30:00", "+01:00": seconds east of UTC.
    static std::optional<int> ParseOffset(const std::string& text);
    // "12/30/2026" (month first) or "2026-12-30".
    static std::optional<Day> ParseDay(const std::string& text);
};

} // namespace loopback
