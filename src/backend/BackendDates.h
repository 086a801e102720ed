#pragma once
#include <chrono>
#include <optional>
#include <string_view>

// A date (and time) as the back end wrote it.
struct BackendDate {
    std::chrono::year_month_day Day;
    std::chrono::seconds TimeOfDay{0};
    // Only when the text named a zone ("Z" gives 0).
    std::optional<std::chrono::minutes> UtcOffset;

    // The wall-clock time as written, on a UTC time line.
    std::chrono::sys_seconds AsWritten() const { return std::chrono::sys_days{Day} + TimeOfDay; }
    // The moment in UTC; a text without a zone is taken as UTC.
    std::chrono::sys_seconds Utc() const { return AsWritten() - UtcOffset.value_or(std::chrono::minutes{0}); }
};

// Reads the back end's dates in the invariant culture, whatever the device's own culture. Accepted:
//   "yyyy-MM-dd"                       2026-03-01
//   "yyyy-MM-dd HH:mm:ss"              2026-03-01 08:30:00
//   ISO 8601 with a zone               2026-03-01T08:30:00Z, 2026-03-01T08:30:00.250+02:00, ...-0530
//   "M/d/yyyy"                         3/1/2026, 03/01/2026 (month and day of one or two digits)
// Anything else, or a day or time that does not exist, gives nothing; a caller skips that row alone.
class BackendDates {
public:
    static std::optional<BackendDate> Parse(std::string_view text);
    static std::optional<std::chrono::year_month_day> ParseDay(std::string_view text) {
        auto date = Parse(text);
        if (!date) return std::nullopt;
        return date->Day;
    }
};
