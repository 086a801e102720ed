/*
 * Reads the local wall clock into the picker's date type and formats a date for display.
 */
#include "shell/pickers/CalendarDate.h"

#include "platform/base/Clock.h"

#include <chrono>
#include <cstdio>

CalendarDate CalendarDate::Now() {
    using namespace std::chrono;
    const auto local = platform::Clock::LocalNow();
    const auto day = floor<days>(local);
    const year_month_day date{day};
    // Time since local midnight in whole seconds: 01:02:03 gives 3723. Subtracting the floored day
    // leaves only the part within that day.
    const auto seconds = duration_cast<std::chrono::seconds>(local - day).count();
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(seconds)};
}

CalendarDate CalendarDate::Today() { return Now().DateOnly(); }

std::string CalendarDate::ToShortText() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%04d", Month, Day, Year);
    return buffer;
}
