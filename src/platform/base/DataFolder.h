#pragma once
#include <filesystem>

namespace platform {

// The folder of data the device keeps between runs (preferences, secrets, caches). Taken from
// the APP_DATA_DIR environment variable, else $XDG_DATA_HOME/stretchcoach, else
// ~/.local/share/stretchcoach.
class DataFolder {
public:
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root); // empty restores the default
    // Creates the folder and its missing parents; the folder itself is made owner-only (0700).
    // An existing folder is left as it is. False when it cannot be made.
    static bool Ensure(const std::filesystem::path& folder);
    // Makes the folder and every folder under it owner-only (0700) and every other entry 0600,
    // whoever made them; links are never followed. Run at each start: the folder holds the
    // user's e-mail, id and secrets.
    static void MakePrivate(const std::filesystem::path& folder);
    // Syncs the folder's own entries, so a file just moved into it is still there after a power
    // loss. False when the folder cannot be synced.
    static bool Sync(const std::filesystem::path& folder);

private:
    static std::filesystem::path _override;
};

} // namespace platform
