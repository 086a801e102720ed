#pragma once
#include "shell/pickers/DatePickerLayout.h"

// A page of columns x rows years starting at a multiple of the page size.
class YearPickerLayout : public DatePickerLayout {
public:
    void setupCells(const CalendarDate& now, bool disablePreviousDates) override;
    void cellClicked(PickerCell& cell) override;
    // "first - last" year of the page.
    std::string getInfo(const CalendarDate& selected) const override;

    int PageSize() const { return columns * rows; }

    int startYear = 0;
    int currentYear = 0;
};
