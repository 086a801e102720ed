/*
 * Turns JSON text into a settings value in which only ApiUrl is mandatory; other keys fall back
 * quietly.
 */
#include "shell/helpers/EnvironmentSettings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// A value of another type reads like a missing key: as empty text.
std::string TextOf(const nlohmann::json& settings, const char* key) {
    auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

EnvironmentSettings EnvironmentSettings::Parse(const std::string& text) {
    // Malformed text throws the JSON library's own exception, which is not a std::runtime_error
    // like the two below.
    auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    EnvironmentSettings settings;
    // 0 gives Development and any other integer Production; a missing or non-integer value keeps
    // the default.
    if (auto it = json.find("Environment"); it != json.end() && it->is_number_integer())
        settings.Environment = it->get<int>() == 0 ? EnvironmentTypes::Development : EnvironmentTypes::Production;
    settings.ApiUrl = TextOf(json, "ApiUrl");
    if (settings.ApiUrl.empty()) throw std::runtime_error("ApiUrl is missing");
    settings.AdMobAndroidAppId = TextOf(json, "AdMobAndroidAppId");
    settings.AdMobIosAppId = TextOf(json, "AdMobIosAppId");
    settings.AdMobAndroidBannerId = TextOf(json, "AdMobAndroidBannerId");
    settings.AdMobIosBannerId = TextOf(json, "AdMobIosBannerId");
    return settings;
}
