/*
 * Checks which date texts BackendDates::Parse takes or refuses, and how the day, time of day and
 * offset it returns combine into a written and a UTC moment.
 */
#include "backend/BackendDates.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono;

TEST(BackendDates, ReadsTheFourFormsInTheInvariantCulture) {
    struct Case {
        const char* text;
        year_month_day day;
        seconds timeOfDay;
        // Empty means the text named no zone, which is kept apart from the 0 minutes of a Z.
        std::optional<minutes> offset;
    };
    // Slashed dates are month first. Fractions of a second are dropped, and -0530 becomes -(5 * 60
    // + 30) = -330 minutes.
    const Case cases[] = {
        {"2026-03-01", 2026y / 3 / 1, 0s, std::nullopt},
        {"2026-03-01 08:30:05", 2026y / 3 / 1, 8h + 30min + 5s, std::nullopt},
        {"2026-03-01T08:30:05Z", 2026y / 3 / 1, 8h + 30min + 5s, 0min},
        {"2026-03-01T08:30:05.123456Z", 2026y / 3 / 1, 8h + 30min + 5s, 0min},
        {"2026-03-01T23:59:59+02:00", 2026y / 3 / 1, 23h + 59min + 59s, 120min},
        {"2026-03-01T00:00:00-0530", 2026y / 3 / 1, 0s, -330min},
        {"3/1/2026", 2026y / 3 / 1, 0s, std::nullopt},
        {"12/31/2025", 2025y / 12 / 31, 0s, std::nullopt},
        {"02/29/2024", 2024y / 2 / 29, 0s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto date = BackendDates::Parse(c.text);
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(date->Day, c.day);
        EXPECT_EQ(date->TimeOfDay, c.timeOfDay);
        EXPECT_EQ(date->UtcOffset, c.offset);
    }
}

TEST(BackendDates, RefusesOtherFormsAndImpossibleDates) {
    // Near misses of the accepted forms: single digits in a dashed date or an hour, hour 24, a
    // one-digit offset, trailing characters, and days such as 2/30 that the calendar lacks.
    const char* const refused[] = {
        "",           "not a date", "2026-3-1",  "1/3/26",           "13/1/2026",           "2/30/2026",
        "2025-02-29", "2026-13-01", "01.03.2026", "2026/03/01",      "2026-03-01T08:30:00", // ISO without a zone
        "2026-03-01 8:30:00", "2026-03-01 24:00:00", "2026-03-01T08:30:00+2", "2026-03-01 08:30:00 ",
        "March 1, 2026", "2026-03-01T08:30:00Zjunk", "3/1/2026 08:30:00",
        // a month or day of more than two digits, leading zeros or not
        "0003/01/2013", "003/1/2013", "0012/31/2025", "3/001/2026", "3/0001/2026",
    };
    for (const char* text : refused) EXPECT_FALSE(BackendDates::Parse(text).has_value()) << text;
}

TEST(BackendDates, ZoneMovesTheMomentToUtc) {
    auto date = BackendDates::Parse("2026-03-01T01:00:00+02:00");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->AsWritten(), sys_days{2026y / 3 / 1} + 1h);
    // The offset is subtracted: 01:00 at +02:00 is 23:00 UTC on the day before, here across the
    // end of February.
    EXPECT_EQ(date->Utc(), sys_days{2026y / 2 / 28} + 23h);
    EXPECT_EQ(BackendDates::ParseDay("2026-03-01 23:00:00"), 2026y / 3 / 1);
}
