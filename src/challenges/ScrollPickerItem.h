#pragma once

// One row of the minutes picker; a value of -1 is a blank row.
struct ScrollPickerItem {
    int Id = 0; // the row index
    int Value = 0;
};
