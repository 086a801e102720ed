/*
 * Forwards a cell's tap to its grid, or drops it when no grid is set.
 */
#include "shell/pickers/PickerCell.h"

#include "platform/runtime/GameObject.h"
#include "shell/pickers/DatePickerLayout.h"

void PickerCell::cellClicked() {
    if (DatePickerLayout* grid = parent.Get()) grid->cellClicked(*this);
}

int PickerCell::Position() const { return gameObject()->GetSiblingIndex(); }
