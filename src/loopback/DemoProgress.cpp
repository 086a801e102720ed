/*
 * Works out minutes, streaks, points and badges from a user's sessions, and parses the date, time
 * and offset texts that such sessions come with. Nothing is stored between calls: each figure is
 * computed anew from the history passed in. The streak functions share one reduction of the
 * history to a set of days, and PointsFor and BadgesMet build on the streak and minute functions.
 * The parsers return nullopt for text they can't accept.
 */
#include "loopback/DemoProgress.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace loopback {
namespace {

using namespace std::chrono;

// The set drops repeated days and sorts the rest, so callers may pass the history in any order.
std::set<sys_days> DaysOf(const std::vector<DemoProgress::Session>& history) {
    std::set<sys_days> days;
    for (const auto& session : history) days.insert(session.LocalDay);
    return days;
}

// Minutes since midnight: a start at 8:00 is 480 and no longer early, while one at 22:00 is 1320
// and already counts as late.
const int EarlyBirdBefore = 8 * 60;
const int NightOwlFrom = 22 * 60;

} // namespace

// Adding 30 before the division rounds to the nearest minute: 89 seconds give 1, 90 give 2. Ten
// seconds would give 0 and are raised to 1; zero or negative seconds stay 0.
int DemoProgress::MinutesOf(int seconds) {
    if (seconds <= 0) return 0;
    return std::max(1, (seconds + 30) / 60);
}

int DemoProgress::CurrentStreak(const std::vector<Session>& history, Day today) {
    const auto active = DaysOf(history);
    // Starting from yesterday keeps a streak alive until today is over; if yesterday has no
    // session either, the loop ends at once with 0.
    Day day = active.count(today) ? today : today - std::chrono::days{1};
    int streak = 0;
    while (active.count(day)) {
        ++streak;
        day -= std::chrono::days{1};
    }
    return streak;
}

int DemoProgress::LongestStreak(const std::vector<Session>& history) {
    int longest = 0, run = 0;
    std::optional<Day> last;
    for (Day day : DaysOf(history)) {
        // Relies on the ascending order of the set. Days 1, 2, 4, 5, 6 give runs of 1, 2, 1, 2, 3,
        // so the longest is 3.
        run = last && day - *last == std::chrono::days{1} ? run + 1 : 1;
        longest = std::max(longest, run);
        last = day;
    }
    return longest;
}

int DemoProgress::DistinctDays(const std::vector<Session>& history) { return static_cast<int>(DaysOf(history).size()); }

int DemoProgress::TotalMinutes(const std::vector<Session>& history) {
    int minutes = 0;
    // Rounded per session, not on the sum: two routines of 90 seconds count 4 minutes, not 3.
    for (const auto& session : history) minutes += MinutesOf(session.Seconds);
    return minutes;
}

// With sessions on the six days before and none on this one, a routine of 90 seconds earns 2 for
// time, 7 for the streak and the bonus of 100. A second routine that day gets the 7 again but no
// bonus.
DemoProgress::Earned DemoProgress::PointsFor(const std::vector<Session>& before, const Session& added, int challengePoints) {
    std::vector<Session> after = before;
    after.push_back(added);
    Earned earned;
    earned.Time = MinutesOf(added.Seconds);
    earned.ConsecutiveDays = CurrentStreak(after, added.LocalDay);
    const bool firstOfItsDay = std::none_of(before.begin(), before.end(),
                                            [&](const Session& session) { return session.LocalDay == added.LocalDay; });
    // Looks at the history without the new session, so the bonus is paid once a day, at streaks of
    // 7, 14, 21 and so on.
    if (firstOfItsDay && earned.ConsecutiveDays > 0 && earned.ConsecutiveDays % 7 == 0) earned.ConsecutiveWeek = WeekBonus;
    earned.Challenge = challengePoints;
    return earned;
}

const std::vector<DemoProgress::Badge>& DemoProgress::Badges() {
    static const std::vector<Badge> badges = {
        {1, "First Stretch", "You finished your first routine.", 1},
        {2, "Three in a Row", "Stretch three days in a row.", 2},
        {3, "Hour of Calm", "Stretch for sixty minutes in total.", 3},
        {4, "Full Week", "Stretch seven days in a row.", 2},
        {7, "Early Bird", "Stretched before 8 in the morning.", 1},
        {8, "Night Owl", "Stretched after 10 in the evening.", 1},
    };
    return badges;
}

// The pointer refers into the static list and stays valid; an unknown id gives nullptr.
const DemoProgress::Badge* DemoProgress::FindBadge(int id) {
    for (const auto& badge : Badges())
        if (badge.Id == id) return &badge;
    return nullptr;
}

std::vector<int> DemoProgress::BadgesMet(const std::vector<Session>& history) {
    // Uses the longest streak rather than the current one, so a badge stays met after the streak
    // breaks.
    const int longest = LongestStreak(history);
    auto any = [&](auto rule) { return std::any_of(history.begin(), history.end(), rule); };
    std::vector<int> met;
    for (const auto& badge : Badges()) {
        bool holds = false;
        // Rules are tied to the ids in Badges(); a badge added there without a case here is never
        // met.
        switch (badge.Id) {
        case 1: holds = !history.empty(); break;
        case 2: holds = longest >= 3; break;
        case 3: holds = TotalMinutes(history) >= 60; break;
        case 4: holds = longest >= 7; break;
        case 7: holds = any([](const Session& s) { return s.LocalMinuteOfDay < EarlyBirdBefore; }); break;
        case 8: holds = any([](const Session& s) { return s.LocalMinuteOfDay >= NightOwlFrom; }); break;
        default: break;
        }
        if (holds) met.push_back(badge.Id);
    }
    return met;
}

std::optional<sys_seconds> DemoProgress::ParseWallClock(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Reading stops after the seconds, so a fraction or zone behind them is ignored and not
    // applied.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // A sign fits into a two-digit field, hence the checks for negatives. Second 60 is let through
    // for leap seconds and carries into the next minute.
    if (!date.ok() || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::optional<int> DemoProgress::ParseOffset(const std::string& text) {
    int sign = 1;
    size_t at = 0;
    // The sign is taken off first because "-00:30" would lose it in an hour of 0. "-05:30" gives
    // -(5 * 3600 + 30 * 60) = -19800.
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) sign = text[at++] == '-' ? -1 : 1;
    int h = 0, m = 0, s = 0;
    const int read = std::sscanf(text.c_str() + at, "%2d:%2d:%2d", &h, &m, &s);
    if (read < 2 || h > 14 || m > 59 || h < 0 || m < 0) return std::nullopt;
    return sign * (h * 3600 + m * 60 + (read == 3 ? s : 0));
}

std::optional<DemoProgress::Day> DemoProgress::ParseDay(const std::string& text) {
    int a = 0, b = 0, c = 0;
    year_month_day date{};
    // The separator picks the order of the fields: on "2026-12-30" the first pattern stops after
    // one number, so the second is tried.
    if (std::sscanf(text.c_str(), "%d/%d/%d", &a, &b, &c) == 3)
        date = year_month_day{year{c}, month{static_cast<unsigned>(a)}, day{static_cast<unsigned>(b)}};
    else if (std::sscanf(text.c_str(), "%d-%d-%d", &a, &b, &c) == 3)
        date = year_month_day{year{a}, month{static_cast<unsigned>(b)}, day{static_cast<unsigned>(c)}};
    else
        return std::nullopt;
    // Turns away days the calendar lacks, such as 2/30/2026.
    if (!date.ok()) return std::nullopt;
    return sys_days{date};
}

} // namespace loopback
