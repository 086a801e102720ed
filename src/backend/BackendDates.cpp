/*
 * Parses date texts digit by digit, with no locale involved, into a day, a time of day and an
 * optional UTC offset. Parse moves one Reader from left to right: the first number and the
 * character after it choose the slash or the dash form, and MakeDay, ReadTime and ReadZone check
 * their own ranges. Each form must use up the whole text, so trailing characters give nothing.
 */
#include "backend/BackendDates.h"

#include <cstddef>

namespace {

// A cursor over a borrowed text, which must outlive it. A failed Number may already have moved
// past some digits, so callers give up instead of trying another form.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at == _text.size(); }
    std::size_t At() const { return _at; }
    bool Next(char c) const { return _at < _text.size() && _text[_at] == c; }
    bool Take(char c) {
        if (!Next(c)) return false;
        ++_at;
        return true;
    }
    // Between minDigits and maxDigits decimal digits.
    bool Number(std::size_t minDigits, std::size_t maxDigits, int& value) {
        // Reading stops at maxDigits even when more digits follow: "12345" read with (1, 4) gives
        // 1234 and leaves the 5 for the next check to refuse.
        const std::size_t start = _at;
        value = 0;
        while (_at < _text.size() && _at - start < maxDigits && _text[_at] >= '0' && _text[_at] <= '9')
            value = value * 10 + (_text[_at++] - '0');
        return _at - start >= minDigits;
    }
    void SkipDigits() {
        while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
    }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

std::optional<std::chrono::year_month_day> MakeDay(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // The range test lets day 30 through for February; ok() refuses days the calendar lacks, such
    // as 2026-02-30.
    if (!date.ok()) return std::nullopt;
    return date;
}

bool ReadTime(Reader& reader, std::chrono::seconds& timeOfDay) {
    int hours = 0, minutes = 0, seconds = 0;
    if (!reader.Number(2, 2, hours) || !reader.Take(':') || !reader.Number(2, 2, minutes) || !reader.Take(':') ||
        !reader.Number(2, 2, seconds))
        return false;
    if (hours > 23 || minutes > 59 || seconds > 59) return false;
    timeOfDay = std::chrono::hours{hours} + std::chrono::minutes{minutes} + std::chrono::seconds{seconds};
    return true;
}

// "Z", "+hh:mm", "-hh:mm" or "+hhmm"; the whole rest of the text.
bool ReadZone(Reader& reader, std::chrono::minutes& offset) {
    if (reader.Take('Z')) {
        offset = std::chrono::minutes{0};
        return reader.AtEnd();
    }
    int sign = 0;
    if (reader.Take('+')) sign = 1;
    else if (reader.Take('-')) sign = -1;
    else return false;
    int hours = 0, minutes = 0;
    if (!reader.Number(2, 2, hours)) return false;
    // The colon is optional: "+05:30" and "+0530" both give 5 * 60 + 30 = 330 minutes.
    reader.Take(':');
    if (!reader.Number(2, 2, minutes) || !reader.AtEnd() || hours > 14 || minutes > 59) return false;
    offset = std::chrono::minutes{sign * (hours * 60 + minutes)};
    return true;
}

} // namespace

std::optional<BackendDate> BackendDates::Parse(std::string_view text) {
    Reader reader(text);
    int first = 0;
    if (!reader.Number(1, 4, first)) return std::nullopt;

    if (reader.Next('/')) { // M/d/yyyy: the month has one or two digits, as the day
        int day = 0, year = 0;
        // At() is the number of digits read so far, so "003/1/2026" is refused although its first
        // number is 3.
        if (reader.At() > 2 || first > 12 || !reader.Take('/') || !reader.Number(1, 2, day) || !reader.Take('/') ||
            !reader.Number(4, 4, year) || !reader.AtEnd())
            return std::nullopt;
        auto date = MakeDay(year, first, day);
        if (!date) return std::nullopt;
        return BackendDate{*date, {}, std::nullopt};
    }

    // yyyy-MM-dd and what may follow it; the year has all four digits.
    int month = 0, day = 0;
    // A value from 1000 up proves that four digits were read; "0999" is refused along with shorter
    // years.
    if (first < 1000 || !reader.Take('-') || !reader.Number(2, 2, month) || !reader.Take('-') || !reader.Number(2, 2, day))
        return std::nullopt;
    auto date = MakeDay(first, month, day);
    if (!date) return std::nullopt;
    BackendDate result{*date, {}, std::nullopt};
    if (reader.AtEnd()) return result;
    if (reader.Take(' ')) {
        if (!ReadTime(reader, result.TimeOfDay) || !reader.AtEnd()) return std::nullopt;
        return result;
    }
    if (!reader.Take('T') || !ReadTime(reader, result.TimeOfDay)) return std::nullopt;
    if (reader.Take('.')) {
        int ignored = 0;
        // The fraction needs at least one digit and is dropped, not rounded: ".999" leaves the
        // same second. Nine digits still fit an int; further ones are skipped.
        if (!reader.Number(1, 9, ignored)) return std::nullopt;
        reader.SkipDigits();
    }
    std::chrono::minutes offset{0};
    // After a 'T' the zone is required, so "2026-03-01T08:30:00" gives nothing.
    if (!ReadZone(reader, offset)) return std::nullopt;
    result.UtcOffset = offset;
    return result;
}
