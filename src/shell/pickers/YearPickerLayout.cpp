/*
 * Fills one page of years and moves the selection to a tapped year. setupCells stores the page's
 * first year in startYear and cellClicked adds the cell's position to it, so the cells must be
 * filled before a tap is handled.
 */
#include "shell/pickers/YearPickerLayout.h"

#include "shell/pickers/Calendar.h"
#include "shell/pickers/CalendarMath.h"
#include "shell/pickers/PickerCell.h"

void YearPickerLayout::setupCells(const CalendarDate& now, bool disablePreviousDates) {
    const CalendarDate today = CalendarDate::Today();
    // With 12 cells, 2024 falls on the page from 2016 to 2027.
    startYear = CalendarMath::YearPageStart(now.Year, PageSize());
    currentYear = startYear;
    for (int i = 0; i < CellCount(); ++i, ++currentYear) {
        const bool refused = disablePreviousDates && currentYear < today.Year;
        ShowCell(i, std::to_string(currentYear), !refused, currentYear == now.Year ? currentEntryImg : actualEntryImg,
                 !refused);
    }
}

void YearPickerLayout::cellClicked(PickerCell& cell) {
    Calendar* owner = calendar.Get();
    if (!owner) return;
    const CalendarDate selected = owner->SelectedDate();
    // 29 February 2024 becomes 28 February when 2023 is tapped.
    owner->PickDate(CalendarMath::Clamped(startYear + cell.Position(), selected.Month, selected.Day));
    owner->ZoomOut();
}

std::string YearPickerLayout::getInfo(const CalendarDate& selected) const {
    // Worked out from the given date, not from startYear, so the title does not depend on an
    // earlier setupCells.
    const int first = CalendarMath::YearPageStart(selected.Year, PageSize());
    return std::to_string(first) + " - " + std::to_string(first + PageSize() - 1);
}
