#include "TempDataDir.h"

#include "platform/base/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"

#include <cstdlib>
#include <stdexcept>

TempDataDir::TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stretchcoach-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
    _path = pattern;
    platform::DataFolder::SetRoot(_path);
    Reopen();
}

TempDataDir::~TempDataDir() {
    CloseStores();
    platform::DataFolder::SetRoot({});
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempDataDir::Reopen() const {
    CloseStores();
    platform::PlayerPrefs::Open(_path);
    platform::SecureStore::Open(_path);
}

void TempDataDir::CloseStores() {
    platform::PlayerPrefs::Close();
    platform::SecureStore::Close();
}
