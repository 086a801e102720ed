#include "platform/base/DataFolder.h"

#include "platform/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::filesystem::path DataFolder::_override;

namespace {
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path HomeFolder() {
    if (const char* home = Env("HOME")) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}
} // namespace

std::filesystem::path DataFolder::Root() {
    if (!_override.empty()) return _override;
    if (const char* dir = Env("APP_DATA_DIR")) return dir;
    if (const char* xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "stretchcoach";
    return HomeFolder() / ".local" / "share" / "stretchcoach";
}

void DataFolder::SetRoot(const std::filesystem::path& root) { _override = root; }

bool DataFolder::Ensure(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // mkdir's mode is narrowed by the umask, never widened; set it exactly.
        ::chmod(folder.c_str(), 0700);
    } else if (errno != EEXIST) {
        Log::Error("cannot create data folder " + folder.string() + ": " + std::strerror(errno));
        return false;
    }
    return std::filesystem::is_directory(folder, error);
}

} // namespace platform
