#pragma once
#include "TempFolder.h"

#include <filesystem>
#include <string>

// A fresh data folder for one test: the preference and secure stores are opened there and
// DataFolder points at it; on destruction both stores are closed, the default folder is
// restored and the folder is removed.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::filesystem::path File(const std::string& name) const { return Path() / name; }
    // Closes both stores and opens them again, as a restart of the app would.
    void Reopen() const;
    // Closes both stores, e.g. before another process uses the folder.
    static void CloseStores();

private:
    TempFolder _folder;
};
