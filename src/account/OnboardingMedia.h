#pragma once
#include "shell/model/SettingsFile.h"

#include <string>

// The onboarding media: their paths under the media base address, and what a headless player
// must be told of them (nothing is decoded): each video's length and how long preparing takes.
struct OnboardingMedia {
    inline static const std::string IntroVideo = "Videos/OB_prt01_animation_v02e_NoAudio.webm";
    inline static const std::string IntroMusic = "Videos/OB_prt01_v02e_Music.mp3";
    inline static const std::string OlderVideo = "Videos/mobile-onboarding-ipad.webm";
    // The landing's three clips, one per page.
    inline static const std::string LandingClips[3] = {"Videos/landing_page0.webm", "Videos/landing_page1.webm",
                                                       "Videos/landing_page2.webm"};

    float IntroVideoSeconds = 64.0f;
    float OlderVideoSeconds = 48.0f;
    float LandingClipSeconds = 30.0f;
    float PrepareSeconds = 0.5f;

    static OnboardingMedia Load() {
        const auto settings = SettingsFile::Load("OnboardingMediaSettings");
        OnboardingMedia media;
        auto number = [&](const char* key, float& value) {
            auto it = settings.find(key);
            if (it != settings.end() && it->is_number()) value = it->get<float>();
        };
        number("IntroVideoSeconds", media.IntroVideoSeconds);
        number("OlderVideoSeconds", media.OlderVideoSeconds);
        number("LandingClipSeconds", media.LandingClipSeconds);
        number("PrepareSeconds", media.PrepareSeconds);
        return media;
    }
};
