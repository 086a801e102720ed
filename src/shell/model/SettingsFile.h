#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Content.h"

// A JSON settings file shipped under content/settings/. Values that are configuration rather
// than code (service keys, addresses, hidden codes) live there.
class SettingsFile {
public:
    // The file's object; an empty object when it is missing or not a JSON object.
    static nlohmann::json Load(const std::string& name) {
        auto text = platform::Content::ReadText("settings/" + name + ".json");
        if (!text)
            return nlohmann::json::object();
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            return nlohmann::json::object();
        return parsed;
    }

    // The text under key; empty when absent or not a text.
    static std::string Text(const nlohmann::json& settings, const std::string& key) {
        auto it = settings.find(key);
        if (it == settings.end() || !it->is_string())
            return {};
        return it->get<std::string>();
    }
};
