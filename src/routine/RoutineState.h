#pragma once
#include <cstdint>

// The phase of the routine player.
enum class RoutineState : std::int32_t {
    // Neither building nor playing: before the first entry, after the end and after a stop.
    None = 0,
    // The routine is being built: pre-routine voice and text, build bar, Start button, back button.
    ImAllSet = 1,
    // The routine plays: controls, captions, timers.
    Routine = 2,
};
