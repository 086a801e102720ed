#pragma once
#include "shell/pickers/DatePickerLayout.h"

#include <array>

// The weekday header above the day grid, Sunday first.
class WeekDayLayout : public DatePickerLayout {
public:
    inline static const std::string DayKeyPrefix = "Dashboard/";
    static constexpr float HeaderFontSize = 22.0f;

    void setupCells(const CalendarDate& now, bool disablePreviousDates) override;

    inline static const std::array<std::string, 7> _daysOfWeek = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};
