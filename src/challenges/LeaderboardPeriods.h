#pragma once
#include "platform/base/Clock.h"

#include <string>

// The filtered leaderboard's periods and pages: the date it sends and the range it shows. A page is 0
// for the current period, -1 for the one before, and so on. Times are local wall times (platform
// Clock's LocalNow).
class LeaderboardPeriods {
public:
    // The codes sent as "period".
    static constexpr int Week = 1;
    static constexpr int Month = 2;
    static constexpr int Year = 3;
    static constexpr int EarliestYear = 2019;

    // now moved by the page (7 days, a month or a year a page), as "yyyy-MM-dd HH:mm:ss".
    static std::string DateParameter(int period, int page, platform::Clock::TimePoint now);
    // "Mar 3 - 9", "Jan 28 - Feb 3", "March 2026" or "2026".
    static std::string RangeLabel(int period, int page, platform::Clock::TimePoint now);
    static bool LaterArrowShown(int page) { return page < 0; }
    // The page before stays reachable down to the earliest year.
    static bool EarlierArrowShown(int period, int page, platform::Clock::TimePoint now);

private:
    static std::string MonthName(unsigned month);
    static std::string MonthAbbreviation(unsigned month);
};
