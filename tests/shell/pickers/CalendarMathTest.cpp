/*
 * Checks the date arithmetic behind the calendar grids without any interface. A month is laid out
 * in cells counted from 0, beginning with the Sunday on or before the 1st, so the weekday of the
 * 1st is also its cell number. Moves by months or years clamp the day to the target month and drop
 * the time of day.
 */
#include "shell/pickers/CalendarMath.h"

#include <gtest/gtest.h>

namespace {

// The fourth field is the time of day in seconds. It takes part in comparisons, so expected dates
// are made with 0.
CalendarDate D(int year, int month, int day) { return {year, month, day, 0}; }

} // namespace

TEST(CalendarMath, DayGridStartsOnTheSundayOnOrBeforeTheFirst) {
    struct Case {
        CalendarDate month;
        CalendarDate firstCell;
        int firstOfMonthAt;
    };
    // 1 January 2025 is a Wednesday, so it stands in cell 3 and the grid begins three days
    // earlier, on 29 December 2024.
    const Case cases[] = {
        {D(2023, 10, 15), D(2023, 10, 1), 0}, // starts on a Sunday
        {D(2025, 3, 10), D(2025, 2, 23), 6},  // starts on a Saturday: six days of February lead
        {D(2025, 1, 31), D(2024, 12, 29), 3}, // across the year
        {D(2024, 2, 29), D(2024, 1, 28), 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalendarMath::DayGridStart(c.month), c.firstCell) << c.month.ToShortText();
        EXPECT_EQ(CalendarMath::DayGridCell(c.month, c.firstOfMonthAt), D(c.month.Year, c.month.Month, 1));
        // The cell before the 1st belongs to the previous month. With the 1st in cell 0 there is
        // no such cell, and the check is skipped.
        EXPECT_FALSE(c.firstOfMonthAt > 0 && CalendarMath::InMonth(c.month, c.firstOfMonthAt - 1));
        EXPECT_TRUE(CalendarMath::InMonth(c.month, c.firstOfMonthAt));
    }
}

TEST(CalendarMath, TrailingCellsAreDaysOfTheNextMonth) {
    // March 2025: the 1st in cell 6, the 31st in cell 36, then April.
    EXPECT_EQ(CalendarMath::DayGridCell(D(2025, 3, 1), 36), D(2025, 3, 31));
    EXPECT_EQ(CalendarMath::DayGridCell(D(2025, 3, 1), 37), D(2025, 4, 1));
    // 1 December 2024 is a Sunday in cell 0, so the 31st is in cell 30 and cell 41, the last of
    // six weeks, is 11 January.
    EXPECT_EQ(CalendarMath::DayGridCell(D(2024, 12, 1), 41), D(2025, 1, 11));
    EXPECT_FALSE(CalendarMath::InMonth(D(2025, 3, 1), 37));
}

TEST(CalendarMath, MovesWrapMonthsAndYearsAndKeepTheDayInsideTheMonth) {
    struct Case {
        CalendarDate from;
        int months;
        int years;
        CalendarDate to;
    };
    const Case cases[] = {
        {D(2024, 12, 15), 1, 0, D(2025, 1, 15)},
        {D(2025, 1, 15), -1, 0, D(2024, 12, 15)},
        {D(2025, 1, 31), 1, 0, D(2025, 2, 28)},
        {D(2024, 1, 31), 1, 0, D(2024, 2, 29)},
        {D(2025, 3, 31), -1, 0, D(2025, 2, 28)},
        {D(2025, 5, 31), 13, 0, D(2026, 6, 30)},
        {D(2024, 2, 29), 0, 1, D(2025, 2, 28)},
        {D(2024, 2, 29), 0, -4, D(2020, 2, 29)},
        {D(2024, 7, 4), 0, -20, D(2004, 7, 4)},
    };
    for (const auto& c : cases) {
        // A row sets months or years, not both; a nonzero year count selects AddYears. For 31 May
        // 2025 plus 13 months the target is June 2026, which has 30 days, so the day becomes 30.
        const CalendarDate moved = c.years ? CalendarMath::AddYears(c.from, c.years)
                                           : CalendarMath::AddMonths(c.from, c.months);
        EXPECT_EQ(moved, c.to) << c.from.ToShortText() << " by " << c.months << " months, " << c.years << " years";
    }
}

TEST(CalendarMath, MovesDropTheTimeOfDay) {
    // Even a move by 0 months clears the 3600 seconds.
    EXPECT_EQ(CalendarMath::AddMonths({2025, 3, 10, 3600}, 0), D(2025, 3, 10));
    EXPECT_EQ(CalendarMath::AddDays({2025, 3, 10, 3600}, 1), D(2025, 3, 11));
}

TEST(CalendarMath, YearPagesStartAtMultiplesOfThePageSize) {
    EXPECT_EQ(CalendarMath::YearPageStart(2019, 20), 2000);
    EXPECT_EQ(CalendarMath::YearPageStart(2020, 20), 2020);
    // 1999 leaves 7 when divided by 12, so its page starts at 1992.
    EXPECT_EQ(CalendarMath::YearPageStart(1999, 12), 1992);
}

TEST(CalendarMath, ClampedKeepsTheDayWithinTheMonth) {
    EXPECT_EQ(CalendarMath::Clamped(2025, 2, 29), D(2025, 2, 28));
    EXPECT_EQ(CalendarMath::Clamped(2025, 4, 0), D(2025, 4, 1));
    // Century years are leap years only when divisible by 400, so 1900 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(CalendarMath::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(CalendarMath::DaysInMonth(2000, 2), 29);
}

TEST(CalendarDate, ShortTextIsMonthDayYear) {
    // Month and day are written without leading zeros.
    EXPECT_EQ(D(2025, 3, 9).ToShortText(), "3/9/2025");
    EXPECT_EQ(D(2025, 12, 31).ToShortText(), "12/31/2025");
}
