/*
 * Writes and reads the round-trip date-time form. Parse eats the text from the front: ReadNumber
 * and Expect shorten the view on success, and anything left over at the end makes the text
 * invalid. Utc always holds the moment itself; the offset is added only for writing and taken off
 * again when reading.
 */
#include "backend/RoundTripTime.h"

#include <charconv>
#include <cstdio>

namespace {

using namespace std::chrono;
using Ticks = duration<long long, std::ratio<1, 10'000'000>>; // 100 ns, the form's seven digits

// Reads exactly the given number of digits. They are checked first because from_chars alone would
// take "-1" or stop early at "1:"; on failure neither the view nor the value changes.
bool ReadNumber(std::string_view& text, size_t digits, int& value) {
    if (text.size() < digits) return false;
    for (size_t i = 0; i < digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return true;
}

// A mismatch leaves the view untouched, which lets Parse probe for the optional '.' and for 'Z'.
bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string RoundTripTime::Format() const {
    auto wall = time_point_cast<Ticks>(Utc + (IsUtc ? minutes(0) : Offset));
    // Floor rounds towards the earlier day, so the time of day is not negative even for moments
    // before 1970.
    auto day = floor<days>(wall);
    year_month_day date{day};
    hh_mm_ss<Ticks> time{wall - day};
    char text[96];
    int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld", int(date.year()),
                               unsigned(date.month()), unsigned(date.day()), (long long)time.hours().count(),
                               (long long)time.minutes().count(), (long long)time.seconds().count(),
                               (long long)time.subseconds().count());
    std::string result(text, static_cast<size_t>(length));
    if (IsUtc) return result + "Z";
    long long offset = Offset.count();
    char zone[48];
    // The sign is written apart and the digits come from the absolute value: -210 minutes gives
    // "-03:30", where plain division would put a minus on both numbers.
    std::snprintf(zone, sizeof zone, "%c%02lld:%02lld", offset < 0 ? '-' : '+', (offset < 0 ? -offset : offset) / 60,
                  (offset < 0 ? -offset : offset) % 60);
    return result + zone;
}

std::optional<RoundTripTime> RoundTripTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, 4, y) || !Expect(text, '-') || !ReadNumber(text, 2, mo) || !Expect(text, '-') ||
        !ReadNumber(text, 2, d) || !Expect(text, 'T') || !ReadNumber(text, 2, h) || !Expect(text, ':') ||
        !ReadNumber(text, 2, mi) || !Expect(text, ':') || !ReadNumber(text, 2, s))
        return std::nullopt;
    long long ticks = 0;
    if (Expect(text, '.')) {
        size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        if (digits == 0 || digits > 7) return std::nullopt;
        // Missing digits are filled with zeros on the right, so ".5" becomes 5000000 ticks, half a
        // second.
        for (size_t i = 0; i < 7; ++i) ticks = ticks * 10 + (i < digits ? text[i] - '0' : 0);
        text.remove_prefix(digits);
    }
    year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    // ReadNumber checks only digits, so 30 February, hour 24 or second 60 is turned away here.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    auto wall = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + Ticks(ticks);

    RoundTripTime result;
    if (Expect(text, 'Z')) {
        result.IsUtc = true;
    } else {
        if (text.empty() || (text.front() != '+' && text.front() != '-')) return std::nullopt;
        bool west = text.front() == '-';
        text.remove_prefix(1);
        int oh = 0, om = 0;
        if (!ReadNumber(text, 2, oh) || !Expect(text, ':') || !ReadNumber(text, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
        result.IsUtc = false;
        result.Offset = minutes((west ? -1 : 1) * (oh * 60 + om));
    }
    if (!text.empty()) return std::nullopt;
    // A wall time of 09:14:10 at +01:00 becomes 08:14:10. On a platform whose system clock counts
    // microseconds, the seventh digit is cut off here.
    result.Utc = time_point_cast<system_clock::duration>(wall - (result.IsUtc ? minutes(0) : result.Offset));
    return result;
}
