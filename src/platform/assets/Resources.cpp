#include "platform/assets/Resources.h"

#include "platform/base/Content.h"
#include "platform/base/Log.h"
#include "platform/media/PictureCodec.h"

#include <filesystem>

namespace platform {
namespace {

// The relative content path of the first candidate that exists.
std::optional<std::string> Find(const std::string& path, std::initializer_list<const char*> extensions) {
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    std::error_code error;
    const std::string base = "resources/" + path;
    if (std::filesystem::is_regular_file(Content::Path(base), error)) return base;
    for (const char* extension : extensions)
        if (std::filesystem::is_regular_file(Content::Path(base + extension), error)) return base + extension;
    return std::nullopt;
}

} // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto found = Find(path, {".txt", ".json"});
    return found ? Content::ReadText(*found) : std::nullopt;
}

std::optional<Picture> Resources::LoadPicture(const std::string& path) {
    auto found = Find(path, {".png", ".jpg"});
    if (!found) return std::nullopt;
    auto picture = PictureCodec::LoadFile(Content::Path(*found));
    if (picture) picture->Name = std::filesystem::path(path).filename().string();
    return picture;
}

std::optional<std::string> Resources::SettingsText(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
    return Content::ReadText("settings/" + name + ".json");
}

void Resources::LogUnusable(const std::string& name, const std::string& why) {
    Log::Error("Settings resource \"" + name + "\" unusable: " + why);
}

} // namespace platform
