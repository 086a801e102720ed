#pragma once
#include <filesystem>

namespace platform {

// A private folder for this process's temporary files (shared pictures, downloads). Made on
// first use, readable by this user only, removed when the process ends.
class TempCache {
public:
    static std::filesystem::path Folder();
    // Removes the folder and everything in it; the next Folder() makes a new one.
    static void Reset();
};

} // namespace platform
