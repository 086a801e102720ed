#pragma once
#include <string>

// The platform look and the build number, read from the settings resource "PlatformSettings".
struct PlatformSettings {
    // "None" 0, "iOS" 1, "Android" 2.
    int ForcePlatform = 0;
    float IosButtonRoundness = 0.5f;
    float AndroidButtonRoundness = 0.1f;
    float IosInputImageHeight = 70.0f;
    float AndroidInputImageHeight = 2.0f;
    // Sent to the back end and compared with its minimum and current versions.
    int BuildVersion = 100;

    // Keys absent from the text keep the values above; throws when it is no JSON object.
    static PlatformSettings Parse(const std::string& text);
};
