/*
 * Moves dates by days, months and years and lays out the picker's day grid. Day steps convert a
 * date to a std::chrono day count and back, so month and year ends need no special care; month and
 * year steps use plain integers and then clamp the day. The grid methods build on these:
 * DayGridStart finds the first cell and DayGridCell counts on from it.
 */
#include "shell/pickers/CalendarMath.h"

#include <algorithm>
#include <chrono>

namespace {

std::chrono::sys_days ToDays(const CalendarDate& date) {
    using namespace std::chrono;
    // The date must be clamped beforehand: chrono would turn 31 April into 1 May.
    return sys_days{year{date.Year} / month{static_cast<unsigned>(date.Month)} / day{static_cast<unsigned>(date.Day)}};
}

CalendarDate FromDays(std::chrono::sys_days days) {
    const std::chrono::year_month_day date{days};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), 0};
}

// Floor division, so pages and months also step right below zero.
int FloorDiv(int value, int divisor) {
    int quotient = value / divisor;
    // C++ division truncates toward zero, so -1 / 12 is 0 with remainder -1 and is lowered to -1
    // here.
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}

} // namespace

bool CalendarMath::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int CalendarMath::DaysInMonth(int year, int month) {
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : Lengths[month - 1];
}

int CalendarMath::DayOfWeek(const CalendarDate& date) {
    return static_cast<int>(std::chrono::weekday{ToDays(Clamped(date.Year, date.Month, date.Day))}.c_encoding());
}

CalendarDate CalendarMath::Clamped(int year, int month, int day) {
    // The month comes first because the day's upper bound depends on it, and DaysInMonth returns 0
    // for a month outside 1..12.
    month = std::clamp(month, 1, 12);
    return {year, month, std::clamp(day, 1, DaysInMonth(year, month)), 0};
}

CalendarDate CalendarMath::AddDays(const CalendarDate& date, int days) {
    return FromDays(ToDays(Clamped(date.Year, date.Month, date.Day)) + std::chrono::days{days});
}

CalendarDate CalendarMath::AddMonths(const CalendarDate& date, int months) {
    // Counts months from year 0. 31 January 2024 plus one month is 24289, which splits into year
    // 2024 and month index 1, so the result is 29 February 2024.
    const int index = date.Year * 12 + (date.Month - 1) + months;
    const int year = FloorDiv(index, 12);
    return Clamped(year, index - year * 12 + 1, date.Day);
}

CalendarDate CalendarMath::AddYears(const CalendarDate& date, int years) {
    return Clamped(date.Year + years, date.Month, date.Day);
}

int CalendarMath::YearPageStart(int year, int pageSize) {
    if (pageSize <= 0) return year;
    // With pages of 12, the year 2024 gives 168 * 12 = 2016.
    return FloorDiv(year, pageSize) * pageSize;
}

CalendarDate CalendarMath::DayGridStart(const CalendarDate& date) {
    const CalendarDate first{date.Year, date.Month, 1, 0};
    return AddDays(first, -DayOfWeek(first));
}

CalendarDate CalendarMath::DayGridCell(const CalendarDate& date, int position) {
    return AddDays(DayGridStart(date), position);
}

bool CalendarMath::InMonth(const CalendarDate& date, int position) {
    const CalendarDate cell = DayGridCell(date, position);
    return cell.Year == date.Year && cell.Month == date.Month;
}
