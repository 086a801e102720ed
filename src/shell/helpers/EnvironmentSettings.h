#pragma once
#include "shell/helpers/EnvironmentTypes.h"

#include <string>

// The build's environment, read from the settings resource "ProductionSettings".
struct EnvironmentSettings {
    // Nothing reads it.
    EnvironmentTypes Environment = EnvironmentTypes::Production;
    // The back end's base address, ending in "/"; every request path ("api/...") follows it.
    std::string ApiUrl;
    // Advert identifiers; nothing reads them.
    std::string AdMobAndroidAppId;
    std::string AdMobIosAppId;
    std::string AdMobAndroidBannerId;
    std::string AdMobIosBannerId;

    // Throws when the text is no JSON object or ApiUrl is missing.
    static EnvironmentSettings Parse(const std::string& text);
};
