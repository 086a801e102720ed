/*
 * Passes clicks to the parent grid, if any, and takes the cell's position from its sibling order.
 */
#include "shell/PickerCell.h"

#include "platform/runtime/GameObject.h"
#include "shell/DatePickerLayout.h"

void PickerCell::cellClicked() {
    if (DatePickerLayout* grid = parent.Get()) grid->cellClicked(*this);
}

int PickerCell::Position() const { return gameObject()->GetSiblingIndex(); }
