#pragma once

// State shared by the onboarding pages (one shared instance).
struct OnBoardingData {
    int NextScreenIndex = 0;
    float MovingSpeed = 0.19f;
    bool Mute = false;
    bool VideoNotLoaded = false;
};
