#pragma once

// Process-wide flag: the routine category boxes play their entrance animation only while it
// is false; logging out clears it.
struct SessionHelper {
    inline static bool BoxesAnimationPlayed = false;

    static void Reset() { BoxesAnimationPlayed = false; }
};
