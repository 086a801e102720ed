/*
 * Ties the process-wide data folder and both stores to one object's lifetime.
 */
#include "TempDataDir.h"

#include "platform/base/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"

TempDataDir::TempDataDir() {
    platform::DataFolder::SetRoot(Path());
    Reopen();
}

// The member folder is deleted after this body, so the stores are closed before their files go.
TempDataDir::~TempDataDir() {
    CloseStores();
    platform::DataFolder::SetRoot({});
}

void TempDataDir::Reopen() const {
    CloseStores();
    platform::PlayerPrefs::Open(Path());
    platform::SecureStore::Open(Path());
}

void TempDataDir::CloseStores() {
    platform::PlayerPrefs::Close();
    platform::SecureStore::Close();
}
