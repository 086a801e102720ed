#pragma once
#include <string>

struct CustomizeRoutineData;

// The user's saved routine choice in the preference store, every key followed by the user's
// e-mail. The routine choice restores it on every showing; the overview (and the player's
// bookmark) store it, or clear it when saving is off.
struct SavedRoutineSettings {
    // The flag lists start empty (everything selected); with saving on, the saved category,
    // speed, repeat-once, sport, coach and selections come back; with it off only the speed does.
    // A saved selection that cannot be read, or whose flags and ids differ in length, stays empty.
    static void Restore(CustomizeRoutineData& customize, const std::string& email);
    // SaveChecked 1 writes every key (absent keys for off flags and sport 1); 0 deletes them all.
    static void Store(const CustomizeRoutineData& customize, const std::string& email);
};
