#include "platform/base/DataFolder.h"

#include "platform/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

namespace {
// Sets the mode on the entry itself: opened without following a link, so a link planted in the
// folder never widens or narrows what it points to.
void Restrict(const std::filesystem::path& entry) {
    const int fd = ::open(entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return; // a link, or gone
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        const mode_t wanted = S_ISDIR(info.st_mode) ? 0700 : 0600;
        if ((info.st_mode & 07777) != wanted && ::fchmod(fd, wanted) != 0)
            Log::Warning("cannot restrict " + entry.filename().string() + ": " + std::strerror(errno));
    }
    ::close(fd);
}
} // namespace

void DataFolder::MakePrivate(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder, error))) return;
    Restrict(folder);
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        Restrict(it->path());
}

bool DataFolder::Sync(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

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
