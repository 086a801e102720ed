/*
 * Fills the day grid around the selected month and turns a tapped cell back into a date. Both
 * directions go through CalendarMath::DayGridCell, so the tapped day is the shown one as long as
 * the cells were filled for the date the calendar still has selected.
 */
#include "shell/pickers/DayPickerLayout.h"

#include "shell/pickers/Calendar.h"
#include "shell/pickers/CalendarMath.h"
#include "shell/pickers/MonthPickerLayout.h"
#include "shell/pickers/PickerCell.h"

void DayPickerLayout::setupCells(const CalendarDate& now, bool disablePreviousDates) {
    const CalendarDate today = CalendarDate::Today();
    // An earlier month is refused as a whole, the current one only up to yesterday, and a later
    // one sets neither flag.
    const bool pastMonth = disablePreviousDates && CalendarMath::MonthBefore(now, today);
    const bool thisMonth = disablePreviousDates && now.Year == today.Year && now.Month == today.Month;
    for (int i = 0; i < CellCount(); ++i) {
        const CalendarDate day = CalendarMath::DayGridCell(now, i);
        const bool inMonth = day.Year == now.Year && day.Month == now.Month;
        // A selected date with a time of day matches no cell.
        const auto& picture = !inMonth ? otherEntryImg : day == now ? currentEntryImg : actualEntryImg;
        // Comparing day numbers is enough because thisMonth fixes year and month: if today is the
        // 15th, the 14th is refused and the 15th is not.
        const bool refused = pastMonth || (thisMonth && day.Day < today.Day);
        ShowCell(i, std::to_string(day.Day), inMonth && !refused, picture, inMonth && !refused);
    }
}

void DayPickerLayout::cellClicked(PickerCell& cell) {
    Calendar* owner = calendar.Get();
    if (!owner) return;
    owner->PickDate(CalendarMath::DayGridCell(owner->SelectedDate(), cell.Position()));
    owner->ZoomOut();
    owner->SubmitSetButton();
}

std::string DayPickerLayout::getInfo(const CalendarDate& selected) const {
    return MonthPickerLayout::MonthName(selected.Month) + " " + std::to_string(selected.Year);
}
