#pragma once
#include <filesystem>
#include <string>

namespace platform {

// A device id of its own for a device that gives none: made once, kept in a file of the data
// folder, the same at every later start.
class DeviceIdFile {
public:
    // The id kept in file; a new one (16 lower-case hexadecimal digits) written there when the
    // file is missing or holds no id. A file that cannot be written still gives this run an id.
    static std::string ReadOrMake(const std::filesystem::path& file);
};

} // namespace platform
