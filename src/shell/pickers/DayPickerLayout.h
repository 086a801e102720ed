#pragma once
#include "shell/pickers/DatePickerLayout.h"

// The days of the selected month, in weeks from the Sunday on or before the 1st; the days of
// the neighbouring months fill the leading and trailing cells.
class DayPickerLayout : public DatePickerLayout {
public:
    void setupCells(const CalendarDate& now, bool disablePreviousDates) override;
    // Picks the cell's day, then presses the control's set button.
    void cellClicked(PickerCell& cell) override;
    // "<month name> <year>".
    std::string getInfo(const CalendarDate& selected) const override;
};
