#pragma once
#include "shell/pickers/DatePickerLayout.h"

// The twelve months of the selected year, by their short localised names.
class MonthPickerLayout : public DatePickerLayout {
public:
    inline static const std::string MonthKey = "Month/Month";

    void setupCells(const CalendarDate& now, bool disablePreviousDates) override;
    void cellClicked(PickerCell& cell) override;
    // The selected year.
    std::string getInfo(const CalendarDate& selected) const override;

    // The localised name of month 1..12.
    static std::string MonthName(int month);
};
