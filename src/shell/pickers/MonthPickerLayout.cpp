/*
 * Fills the month grid for the selected year and moves the selection to a tapped month. Cell i
 * stands for month i + 1 when drawing and when handling a tap.
 */
#include "shell/pickers/MonthPickerLayout.h"

#include "platform/locale/Localization.h"
#include "shell/pickers/Calendar.h"
#include "shell/pickers/CalendarMath.h"
#include "shell/pickers/PickerCell.h"
#include "shell/helpers/Utf8.h"

namespace {

std::string FirstCharacters(const std::string& text, int count) {
    std::size_t at = 0;
    // Advances by whole characters so that the cut does not split a multi-byte one: the first
    // three of "März" take four bytes. A shorter name is returned whole.
    for (int i = 0; i < count && at < text.size(); ++i) at += Utf8::CharLength(text, at);
    return text.substr(0, at);
}

} // namespace

std::string MonthPickerLayout::MonthName(int month) {
    return platform::Localization::Get(MonthKey + std::to_string(month));
}

void MonthPickerLayout::setupCells(const CalendarDate& now, bool disablePreviousDates) {
    const CalendarDate today = CalendarDate::Today();
    for (int i = 0; i < CellCount(); ++i) {
        const int month = i + 1;
        bool refused = false;
        if (disablePreviousDates) {
            // If today is in June 2024, all of 2023 is refused, 2024 loses January to May, and
            // 2025 stays open.
            if (now.Year < today.Year) refused = true;
            else if (now.Year == today.Year) refused = month < today.Month;
        }
        ShowCell(i, FirstCharacters(MonthName(month), 3), !refused,
                 month == now.Month ? currentEntryImg : actualEntryImg, !refused);
    }
}

void MonthPickerLayout::cellClicked(PickerCell& cell) {
    Calendar* owner = calendar.Get();
    if (!owner) return;
    const CalendarDate selected = owner->SelectedDate();
    // Keeps the selected day where the month has it: from 31 January, a tap on April picks 30
    // April.
    owner->PickDate(CalendarMath::Clamped(selected.Year, cell.Position() + 1, selected.Day));
    owner->ZoomOut();
}

std::string MonthPickerLayout::getInfo(const CalendarDate& selected) const { return std::to_string(selected.Year); }
