#pragma once
#include <filesystem>
#include <string>

// A new, empty folder of the temp directory that no other process (another build's run of the
// same test, say) can be given; removed with everything in it on destruction.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "stretchcoach-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
