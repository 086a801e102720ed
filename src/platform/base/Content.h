#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The folder of shipped data (settings, localisation tables, demo answers). Taken from the
// APP_CONTENT_DIR environment variable, else the source tree's content/ folder.
class Content {
public:
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root); // empty restores the default
    static std::filesystem::path Path(const std::string& relative);
    // The whole file as text, or nothing when it is missing or unreadable.
    static std::optional<std::string> ReadText(const std::string& relative);
    // The same for a path already resolved (safe on any thread: it reads no setting).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

} // namespace platform
