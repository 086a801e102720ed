#pragma once
#include <compare>
#include <string>

// A day of the calendar picker, with the time of day an owner may have written into it
// (0 for a plain date). Months and days count from 1.
struct CalendarDate {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int SecondsOfDay = 0;

    CalendarDate DateOnly() const { return {Year, Month, Day, 0}; }
    // Compares the days, not the time of day.
    std::strong_ordering CompareDay(const CalendarDate& other) const {
        if (auto c = Year <=> other.Year; c != 0) return c;
        if (auto c = Month <=> other.Month; c != 0) return c;
        return Day <=> other.Day;
    }
    bool SameDay(const CalendarDate& other) const { return CompareDay(other) == 0; }
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;

    // The local wall clock's day, without a time of day; Now keeps the time.
    static CalendarDate Today();
    static CalendarDate Now();
    // "M/d/yyyy".
    std::string ToShortText() const;
};
