/*
 * Keeps one folder path behind a mutex in a function-local static. Folder() makes the folder when
 * there is none, Reset() deletes it, and the static's destructor deletes it at a normal exit.
 */
#include "platform/store/TempCache.h"

#include "platform/base/Log.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

namespace platform {
namespace {

struct Holder {
    std::mutex mutex;
    std::filesystem::path folder;
    ~Holder() { Remove(); }
    void Remove() {
        // Empty means there is no folder to delete. The error_code below keeps file system errors
        // from throwing out of the destructor.
        if (folder.empty()) return;
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        folder.clear();
    }
};

Holder& H() {
    static Holder holder;
    return holder;
}

} // namespace

std::filesystem::path TempCache::Folder() {
    auto& h = H();
    std::lock_guard lock(h.mutex);
    std::error_code error;
    // A folder that was deleted from outside fails this check and is replaced.
    if (!h.folder.empty() && std::filesystem::is_directory(h.folder, error)) return h.folder;
    // mkdtemp makes a new folder with mode 0700, so no one else can plant files in it.
    std::string pattern = (std::filesystem::temp_directory_path(error) / "stretchcoach-XXXXXX").string();
    if (error) pattern = "/tmp/stretchcoach-XXXXXX";
    // mkdtemp writes the real name over the X's, so pattern then holds the path.
    if (::mkdtemp(pattern.data())) {
        h.folder = pattern;
    } else {
        Log::Error("temp cache: cannot create " + pattern);
        h.folder.clear();
    }
    return h.folder;
}

void TempCache::Reset() {
    auto& h = H();
    std::lock_guard lock(h.mutex);
    h.Remove();
}

} // namespace platform
