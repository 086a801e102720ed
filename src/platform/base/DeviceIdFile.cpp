/*
 * The id is taken from the first line of the file when it is well formed. Otherwise one is cut
 * from a random GUID, written over the file's contents and returned whether or not the write
 * succeeded.
 */
#include "platform/base/DeviceIdFile.h"

#include "platform/base/Guid.h"
#include "platform/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace platform {
namespace {
bool Readable(const std::string& id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
} // namespace

std::string DeviceIdFile::ReadOrMake(const std::filesystem::path& file) {
    {
        std::ifstream in(file);
        std::string id;
        if (in && std::getline(in, id) && Readable(id)) return id;
    }
    std::string id = Guid::NewText();
    id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
    // A GUID has 32 digits once its hyphens are gone and the first 16 are kept. The thirteenth of
    // them is the fixed version digit 4.
    id.resize(16);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    const std::string line = id + "\n";
    const bool written = fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (fd >= 0) ::close(fd);
    if (!written) Log::Warning("cannot keep the device id in " + file.string() + "; this run uses a new one");
    return id;
}

} // namespace platform
