/*
 * Writes the localised weekday names into the header cells, whatever date is selected.
 */
#include "shell/pickers/WeekDayLayout.h"

#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"

#include <cctype>

void WeekDayLayout::setupCells(const CalendarDate& now, bool disablePreviousDates) {
    (void)now;
    (void)disablePreviousDates;
    for (int k = 0; k < CellCount() && k < static_cast<int>(_daysOfWeek.size()); ++k) {
        std::string key = _daysOfWeek[static_cast<size_t>(k)];
        // "Sun" becomes the key "Dashboard/SUN". The unsigned cast matters because toupper is
        // undefined for negative char values.
        for (char& letter : key) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        platform::Button* cell = Cell(k);
        // Passes the cell's own interactable state back, so ShowCell leaves it unchanged.
        ShowCell(k, platform::Localization::Get(DayKeyPrefix + key), true, actualEntryImg, cell && cell->interactable());
        if (cell && cell->label()) cell->label()->SetFontSize(HeaderFontSize);
    }
}
