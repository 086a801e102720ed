#pragma once
#include "shell/pickers/CalendarDate.h"

// The date arithmetic of the picker, apart from its grids. Every result is a plain date (the
// time of day is dropped) and a day that a month lacks is lowered to the month's last day.
struct CalendarMath {
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Sunday 0 .. Saturday 6.
    static int DayOfWeek(const CalendarDate& date);
    // The day within the month: lowered to its last day, raised to 1.
    static CalendarDate Clamped(int year, int month, int day);
    static CalendarDate AddDays(const CalendarDate& date, int days);
    static CalendarDate AddMonths(const CalendarDate& date, int months);
    static CalendarDate AddYears(const CalendarDate& date, int years);

    // The first year of the page of pageSize years holding year (a multiple of pageSize).
    static int YearPageStart(int year, int pageSize);
    // The day grid starts on the Sunday on or before the 1st of the date's month.
    static CalendarDate DayGridStart(const CalendarDate& date);
    // The day shown in cell position of the day grid of the date's month.
    static CalendarDate DayGridCell(const CalendarDate& date, int position);
    // Whether the day in that cell belongs to the date's month.
    static bool InMonth(const CalendarDate& date, int position);
    // (year, month) of a before (year, month) of b.
    static bool MonthBefore(const CalendarDate& a, const CalendarDate& b) {
        return a.Year < b.Year || (a.Year == b.Year && a.Month < b.Month);
    }
};
