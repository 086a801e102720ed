/*
 * Turns JSON text into platform settings by starting from the struct's defaults and overwriting
 * just those fields whose keys hold numbers.
 */
#include "shell/model/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
    auto it = json.find(key);
    // A text, bool or null leaves the default in place. get converts between number types, so
    // 100.9 read into an int becomes 100.
    if (it != json.end() && it->is_number()) field = it->get<T>();
}

} // namespace

PlatformSettings PlatformSettings::Parse(const std::string& text) {
    auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    PlatformSettings settings;
    Read(json, "ForcePlatform", settings.ForcePlatform);
    Read(json, "IosButtonRoundness", settings.IosButtonRoundness);
    Read(json, "AndroidButtonRoundness", settings.AndroidButtonRoundness);
    Read(json, "IosInputImageHeight", settings.IosInputImageHeight);
    Read(json, "AndroidInputImageHeight", settings.AndroidInputImageHeight);
    Read(json, "BuildVersion", settings.BuildVersion);
    return settings;
}
