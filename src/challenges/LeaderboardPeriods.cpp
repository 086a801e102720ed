/*
 * Turns a period code, a page and the current time into the date sent to the back end, the label
 * of the range and the visibility of the earlier arrow. Each of these splits the time into day and
 * time of day and moves the day with MovedDay, so the date sent and the label shown agree on the
 * period. Nothing is stored between calls, and month names come from Localization.
 */
#include "challenges/LeaderboardPeriods.h"

#include "platform/locale/Localization.h"
#include "shell/helpers/Utf8.h"

#include <chrono>
#include <cstdio>

using namespace std::chrono;
using platform::Localization;

namespace {

// Months and years added as a calendar does it: a day past the month's end becomes its last day.
year_month_day AddMonths(year_month_day day, int count) {
    const year_month shifted = year_month{day.year(), day.month()} + months{count};
    year_month_day moved = shifted / day.day();
    // 31 March 2025 moved by -1 gives 31 February, which is not a valid date, so it becomes 28
    // February. A leap day moved by twelve months ends on 28 February in the same way.
    if (!moved.ok()) moved = year_month_day_last{moved.year(), month_day_last{moved.month()}};
    return moved;
}

struct Moved {
    year_month_day Day;
    seconds TimeOfDay;
};

Moved Split(platform::Clock::TimePoint point) {
    // floor rounds down for times before the epoch too, so the time of day is never negative.
    const auto day = floor<days>(point);
    return {year_month_day{day}, duration_cast<seconds>(point - day)};
}

year_month_day MovedDay(int period, int page, year_month_day today) {
    switch (period) {
    case LeaderboardPeriods::Month: return AddMonths(today, page);
    case LeaderboardPeriods::Year: return AddMonths(today, 12 * page);
    // Going through sys_days lets the seven-day steps run across month and year ends. Any code
    // other than Month and Year is paged by weeks.
    default: return year_month_day{sys_days{today} + days{7 * page}};
    }
}

} // namespace

std::string LeaderboardPeriods::MonthName(unsigned month) {
    return Localization::Get("Month/Month" + std::to_string(month));
}

std::string LeaderboardPeriods::MonthAbbreviation(unsigned month) {
    const std::string name = MonthName(month);
    std::size_t at = 0;
    // Steps over whole characters, not bytes, so a name with accents is not cut inside a letter:
    // "août" gives "aoû", which is four bytes. A name shorter than three characters is kept whole.
    for (int count = 0; count < 3 && at < name.size(); ++count) at += Utf8::CharLength(name, at);
    return name.substr(0, at);
}

std::string LeaderboardPeriods::DateParameter(int period, int page, platform::Clock::TimePoint now) {
    const Moved local = Split(now);
    const year_month_day day = MovedDay(period, page, local.Day);
    // Only the day moves with the page; the time of day is sent as it is now.
    const hh_mm_ss<seconds> time{local.TimeOfDay};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::string LeaderboardPeriods::RangeLabel(int period, int page, platform::Clock::TimePoint now) {
    const year_month_day today = Split(now).Day;
    const year_month_day day = MovedDay(period, page, today);
    if (period == Month)
        return MonthName(static_cast<unsigned>(day.month())) + " " + std::to_string(static_cast<int>(day.year()));
    if (period == Year) return std::to_string(static_cast<int>(day.year()));
    const sys_days moved{day};
    // Weekday subtraction yields 0 to 6 days, so a Sunday stays where it is. Wednesday 12 March
    // 2025 goes back three days to 9 March.
    const sys_days sunday = moved - (weekday{moved} - Sunday);
    sys_days saturday = sunday + days{6};
    // The current week ends today and not on a coming Saturday: on 12 March 2025 page 0 reads "Mar
    // 9 - 12". Earlier weeks are already over and keep their Saturday.
    if (saturday > sys_days{today}) saturday = sys_days{today};
    const year_month_day start{sunday};
    const year_month_day end{saturday};
    const std::string startDay = std::to_string(static_cast<unsigned>(start.day()));
    const std::string endDay = std::to_string(static_cast<unsigned>(end.day()));
    const std::string startMonth = MonthAbbreviation(static_cast<unsigned>(start.month()));
    if (start.month() == end.month() && start.year() == end.year())
        return Localization::Format("{0} {1} - {2}", {startMonth, startDay, endDay});
    return Localization::Format("{0} {1} - {2} {3}",
                                {startMonth, startDay, MonthAbbreviation(static_cast<unsigned>(end.month())), endDay});
}

bool LeaderboardPeriods::EarlierArrowShown(int period, int page, platform::Clock::TimePoint now) {
    if (period != Year) return true;
    const year_month_day day = MovedDay(period, page, Split(now).Day);
    // Tests the year on show, not the one the arrow leads to: 2020 still offers the arrow, and
    // 2019 hides it.
    return static_cast<int>(day.year()) > EarliestYear;
}
