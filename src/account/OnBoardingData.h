#pragma once

// State shared by the onboarding pages (one shared instance, made by the container); it outlives
// the pages, so a hop stopped by a refused step resumes when its middle page is next shown.
struct OnBoardingData {
    // The page a dot tap asked for (0, 1 or 2) while the pager hops towards it; -1: no hop pending.
    int NextScreenIndex = 0;
    // Seconds of game time a page reached in the middle of a hop waits before it moves on.
    float MovingSpeed = 0.19f;
    // The onboarding intro's sound is muted.
    bool Mute = false;
    // The onboarding video did not get ready in time.
    bool VideoNotLoaded = false;
};
