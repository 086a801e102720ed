#pragma once
#include "platform/media/Picture.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Resources shipped with the app, by name: settings under content/settings/<name>.json, other
// text and pictures under content/resources/<path>.
class Resources {
public:
    // A path without extension also finds "<path>.txt" and "<path>.json".
    static std::optional<std::string> LoadText(const std::string& path);
    // "<path>", else "<path>.png" or "<path>.jpg".
    static std::optional<Picture> LoadPicture(const std::string& path);
    static std::optional<std::string> SettingsText(const std::string& name);
    // Nothing (logged) when the resource is missing or parse throws.
    template <class T>
    static std::optional<T> LoadSettings(const std::string& name, const std::function<T(const std::string&)>& parse) {
        auto text = SettingsText(name);
        if (!text) return Missing<T>(name, "missing");
        try {
            return parse(*text);
        } catch (const std::exception& error) {
            return Missing<T>(name, error.what());
        }
    }

private:
    template <class T>
    static std::optional<T> Missing(const std::string& name, const std::string& why) {
        LogUnusable(name, why);
        return std::nullopt;
    }
    static void LogUnusable(const std::string& name, const std::string& why);
};

} // namespace platform
