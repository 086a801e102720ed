// How the preference and secure stores come to be on a first start: whole, in their final mode,
// with few syncs, and never half made.
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"

#include "support/SqlitePragma.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <fstream>
#include <set>
#include <string>

using platform::PlayerPrefs;
using platform::SecureStore;

namespace {
std::atomic<int> g_syncs{0};

using Sync = int (*)(int);
Sync Real(const char* name) { return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name)); }
} // namespace

// This executable's syncs come here first, SQLite's too, and are counted.
extern "C" int fsync(int fd) {
    static const Sync real = Real("fsync");
    ++g_syncs;
    return real(fd);
}
extern "C" int fdatasync(int fd) {
    static const Sync real = Real("fdatasync");
    ++g_syncs;
    return real(fd);
}

namespace {

void OpenBoth(const std::filesystem::path& folder) {
    PlayerPrefs::Open(folder);
    SecureStore::Open(folder);
}

int SyncsOf(void (*step)(const std::filesystem::path&), const std::filesystem::path& folder) {
    g_syncs = 0;
    step(folder);
    return g_syncs;
}

} // namespace

// A first start syncs each new file once and the folder once per store; a returning start that
// writes nothing syncs nothing; a secret is still on the disk when its write returns.
TEST(StoreCreation, FirstStartSyncsEachFileOnceAndAnAcknowledgedSecretIsSynced) {
    TempDataDir data;
    TempDataDir::CloseStores();
    const auto folder = data.File("fresh");
    EXPECT_EQ(SyncsOf(OpenBoth, folder), 5); // the key, both stores, the folder after each store
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 3), 3);
    EXPECT_EQ(SecureStore::Get("absent"), std::nullopt);

    TempDataDir::CloseStores();
    EXPECT_EQ(SyncsOf(OpenBoth, folder), 0);

    g_syncs = 0;
    ASSERT_TRUE(SecureStore::Set("LOG_AUTH_KEY", "token"));
    EXPECT_GT(g_syncs, 0);
    TempDataDir::CloseStores();
}

// Each store is in its final journal mode from its first byte, and leaves nothing of its making.
TEST(StoreCreation, NewStoresAreInTheirFinalModeWithNothingLeftBeside) {
    TempDataDir data;
    TempDataDir::CloseStores();
    const auto folder = data.File("fresh");
    OpenBoth(folder);
    TempDataDir::CloseStores();
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"prefs.sqlite", "secure.key", "secure.sqlite"}));
    EXPECT_EQ(PragmaOf(folder / "prefs.sqlite", "journal_mode"), "wal");
    EXPECT_EQ(PragmaOf(folder / "secure.sqlite", "journal_mode"), "delete");
}

// A start killed while it made a store leaves a part-built file beside it; the next start makes
// the store anew and keeps what it is told to keep.
TEST(StoreCreation, PartBuiltFilesOfAKilledStartAreReplaced) {
    TempDataDir data;
    TempDataDir::CloseStores();
    const auto folder = data.File("fresh");
    std::filesystem::create_directories(folder);
    for (const char* name : {"prefs.sqlite.new", "secure.sqlite.new", "secure.key.new"})
        std::ofstream(folder / name, std::ios::binary) << std::string(4096, '\x5a');

    OpenBoth(folder);
    PlayerPrefs::SetInt("user_id", 981);
    ASSERT_TRUE(SecureStore::Set("LOG_AUTH_KEY", "token"));
    TempDataDir::CloseStores();
    for (const char* name : {"prefs.sqlite.new", "secure.sqlite.new", "secure.key.new"})
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;

    OpenBoth(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("user_id"), 981);
    EXPECT_EQ(SecureStore::Get("LOG_AUTH_KEY"), "token");
    TempDataDir::CloseStores();
}
