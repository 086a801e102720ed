/*
 * Runs SecureStore against temporary folders and checks both what its calls return and what lands
 * on disk: file modes, raw bytes and database rows. The store is static state shared by the tests,
 * so those that alter its files or open its database themselves close it first. Reopening in the
 * middle of a test checks what was written rather than what a running store remembers.
 */
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <sstream>
#include <sys/stat.h>
#include <vector>

using platform::LogCapture;
using platform::PlayerPrefs;
using platform::SecureStore;

namespace {

const std::string Token = "eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXRva2VuLWZvci10ZXN0cw.Zm9vYmFyYmF6cXV4";

// Every byte of every file in the folder, so nothing escapes into a journal or side file.
std::string AllBytes(const std::filesystem::path& folder) {
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        // Inserting an empty file's buffer sets failbit on the target stream, so a new stream per
        // file keeps one empty file from dropping the text of those after it.
        text << in.rdbuf();
        bytes += text.str();
    }
    return bytes;
}

// Keeps only the permission bits, so a st_mode of 0100600 yields 0600. When stat fails the result
// is 01000, which lies outside 0777 and so equals no expected mode.
unsigned Mode(const std::filesystem::path& path) {
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 01000;
}

} // namespace

TEST(SecureStore, SecretsRoundTripAndSurviveReopen) {
    TempDataDir data;
    EXPECT_EQ(SecureStore::Get("LOG_AUTH_KEY"), std::nullopt);
    EXPECT_TRUE(SecureStore::Set("LOG_AUTH_KEY", Token));
    // The quote in this key would end a string literal in SQL built by concatenation. The value's
    // length is passed because the literal starts with a zero byte: taken as a plain C string it
    // would be empty instead of 5 bytes long.
    EXPECT_TRUE(SecureStore::Set("a'; DROP TABLE secrets;--", std::string("\0bin\xff", 5)));
    EXPECT_TRUE(SecureStore::Set("empty", ""));
    std::string longSecret(5000, 'q');
    EXPECT_TRUE(SecureStore::Set("long", longSecret)); // spans many keystream blocks

    data.Reopen();
    EXPECT_EQ(SecureStore::Get("LOG_AUTH_KEY"), Token);
    EXPECT_EQ(SecureStore::Get("a'; DROP TABLE secrets;--"), std::string("\0bin\xff", 5));
    // An empty secret is a stored value: Get gives an empty string and Has is true, unlike the
    // nullopt of a key never set.
    EXPECT_EQ(SecureStore::Get("empty"), "");
    EXPECT_EQ(SecureStore::Get("long"), longSecret);
    EXPECT_TRUE(SecureStore::Has("empty"));

    SecureStore::Delete("LOG_AUTH_KEY");
    EXPECT_FALSE(SecureStore::Has("LOG_AUTH_KEY"));
    EXPECT_TRUE(SecureStore::Has("long"));
    // The reopen after this shows that the deletion reached the disk and did not just empty the
    // running store.
    SecureStore::DeleteAll();
    data.Reopen();
    EXPECT_FALSE(SecureStore::Has("long"));
    EXPECT_FALSE(SecureStore::Has("empty"));
}

// Opening ahead of the first call leaves a store that is open where it is, and opens the data
// folder's when none is.
TEST(SecureStore, EnsureOpenKeepsAnOpenStoreElseOpensTheDataFolders) {
    TempDataDir data;
    TempDataDir other;
    // The root names one folder while the store is opened in the other, so the checks can tell
    // which of the two EnsureOpen leaves in use.
    platform::DataFolder::SetRoot(data.Path());
    ASSERT_TRUE(SecureStore::Open(other.Path()));
    ASSERT_TRUE(SecureStore::Set("kept", Token));
    EXPECT_TRUE(SecureStore::EnsureOpen());
    EXPECT_EQ(SecureStore::Get("kept"), Token); // still the other folder's

    SecureStore::Close();
    EXPECT_TRUE(SecureStore::EnsureOpen());
    EXPECT_TRUE(std::filesystem::exists(data.File("secure.sqlite")));
    EXPECT_FALSE(SecureStore::Has("kept"));
}

// A key found missing is remembered as missing; every way a secret can arrive afterwards must
// still be read.
TEST(SecureStore, SecretStoredAfterItWasFoundMissingIsRead) {
    const struct {
        const char* how;
        std::function<void(TempDataDir&)> store;
    } cases[] = {
        {"stored", [](TempDataDir&) { SecureStore::Set("deep_token", Token); }},
        {"stored after a delete", [](TempDataDir&) {
             SecureStore::Delete("deep_token");
             SecureStore::Set("deep_token", Token);
         }},
        {"stored after every secret was deleted", [](TempDataDir&) {
             SecureStore::DeleteAll();
             SecureStore::Set("deep_token", Token);
         }},
        {"stored by a run before this one", [](TempDataDir& data) {
             SecureStore::Close();
             SecureStore::Open(data.Path());
             SecureStore::Set("deep_token", Token);
             SecureStore::Close();
             SecureStore::Open(data.Path());
         }},
    };
    for (const auto& step : cases) {
        TempDataDir data;
        // The first call finds the key missing and the second asks again once that is remembered,
        // so each way of storing starts from a remembered miss.
        ASSERT_FALSE(SecureStore::Has("deep_token")) << step.how;
        ASSERT_FALSE(SecureStore::Has("deep_token")) << step.how;
        step.store(data);
        EXPECT_TRUE(SecureStore::Has("deep_token")) << step.how;
        EXPECT_EQ(SecureStore::Get("deep_token"), Token) << step.how;
        SecureStore::Delete("deep_token");
        EXPECT_FALSE(SecureStore::Has("deep_token")) << step.how;
    }
}

TEST(SecureStore, FilesAreOwnerOnlyWhateverTheUmask) {
    TempDataDir data;
    TempDataDir::CloseStores();
    std::filesystem::path folder = data.File("fresh");
    // With a mask of 0 the system strips no permission bits, so the modes below are the store's
    // own doing. The mask belongs to the whole process and a failed ASSERT returns at once, so the
    // results wait in bools until the old mask is back.
    mode_t oldMask = ::umask(0);
    bool opened = SecureStore::Open(folder);
    bool stored = SecureStore::Set("LOG_AUTH_KEY", Token);
    ::umask(oldMask);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(stored);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(folder / "secure.sqlite"), 0600u);
    EXPECT_EQ(Mode(folder / "secure.key"), 0600u);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(Mode(entry.path()) & 077, 0u) << entry.path();
}

TEST(SecureStore, ExistingLooseFilesAreTightenedOnOpen) {
    TempDataDir data;
    ASSERT_TRUE(SecureStore::Set("LOG_AUTH_KEY", Token));
    TempDataDir::CloseStores();
    ::chmod(data.File("secure.sqlite").c_str(), 0644);
    ::chmod(data.File("secure.key").c_str(), 0644);
    ASSERT_TRUE(SecureStore::Open(data.Path()));
    EXPECT_EQ(Mode(data.File("secure.sqlite")), 0600u);
    EXPECT_EQ(Mode(data.File("secure.key")), 0600u);
    EXPECT_EQ(SecureStore::Get("LOG_AUTH_KEY"), Token);
}

TEST(SecureStore, SecretNeverAppearsInClearOnDiskOrInTheLog) {
    TempDataDir data;
    LogCapture log;
    const std::string replaced = "first-token-value-that-gets-replaced";
    const std::string deleted = "deleted-token-value-that-must-be-gone";
    // One secret is overwritten and one deleted, since a database can keep the bytes of old rows
    // in its free space.
    SecureStore::Set("LOG_AUTH_KEY", replaced);
    SecureStore::Set("LOG_AUTH_KEY", Token);
    SecureStore::Set("other", deleted);
    SecureStore::Delete("other");
    ASSERT_EQ(SecureStore::Get("LOG_AUTH_KEY"), Token);
    data.Reopen();
    ASSERT_EQ(SecureStore::Get("LOG_AUTH_KEY"), Token);

    // Searching for 8 characters from position 10, not the whole secret, also finds a remnant; for
    // the replaced secret that is "n-value-". Each secret needs at least 10 characters, as substr
    // throws when the start lies past the end.
    std::string bytes = AllBytes(data.Path());
    // Eight characters is well under what `strings` prints.
    for (const std::string& secret : {Token, replaced, deleted})
        EXPECT_EQ(bytes.find(secret.substr(10, 8)), std::string::npos) << secret;
    for (const auto& line : log.Lines())
        for (const std::string& secret : {Token, replaced, deleted})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST(SecureStore, SameSecretIsMaskedDifferentlyEachTime) {
    TempDataDir data;
    SecureStore::Set("a", Token);
    SecureStore::Set("b", Token);
    TempDataDir::CloseStores();
    // A repeated keystream would show equal secrets as equal bytes and let one unmask the other.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(data.File("secure.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT data FROM secrets ORDER BY key", -1, &statement, nullptr), SQLITE_OK);
    std::vector<std::string> masked;
    // The blob pointer holds only until the next step, so each row is copied out, by byte count
    // because masked bytes may include zeros.
    while (sqlite3_step(statement) == SQLITE_ROW)
        masked.emplace_back(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    // sqlite3_close refuses with SQLITE_BUSY while a statement is unfinalized, so the statement
    // goes first.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    ASSERT_EQ(masked.size(), 2u);
    EXPECT_NE(masked[0], masked[1]);
}

TEST(SecureStore, IsSeparateFromThePreferences) {
    TempDataDir data;
    SecureStore::Set("LOG_AUTH_KEY", Token);
    PlayerPrefs::SetString("email_id", "me@example.com");
    EXPECT_FALSE(PlayerPrefs::HasKey("LOG_AUTH_KEY"));
    EXPECT_EQ(PlayerPrefs::GetString("LOG_AUTH_KEY", "none"), "none");
    EXPECT_FALSE(SecureStore::Has("email_id"));

    PlayerPrefs::DeleteAll(); // clearing the preferences leaves the secrets alone, and back
    EXPECT_EQ(SecureStore::Get("LOG_AUTH_KEY"), Token);
    PlayerPrefs::SetString("email_id", "me@example.com");
    SecureStore::DeleteAll();
    EXPECT_EQ(PlayerPrefs::GetString("email_id"), "me@example.com");

    // Stored again because DeleteAll removed it. Closing comes before the raw read because the
    // preferences use a write-ahead log, whose pages may not reach prefs.sqlite until the last
    // connection closes.
    SecureStore::Set("LOG_AUTH_KEY", Token);
    TempDataDir::CloseStores();
    std::ifstream in(data.File("prefs.sqlite"), std::ios::binary);
    std::string prefsBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(prefsBytes.find("LOG_AUTH_KEY"), std::string::npos);
}

TEST(SecureStore, LostOrChangedKeyGivesNoSecretRatherThanGarbage) {
    const struct {
        const char* name;
        bool replaceKey; // else the key file is removed
    } cases[] = {{"removed key", false}, {"other key", true}};
    for (const auto& c : cases) {
        TempDataDir data;
        SecureStore::Set("LOG_AUTH_KEY", Token);
        TempDataDir::CloseStores();
        // The stream is a temporary, so the new key is flushed and closed at the end of this
        // statement, before the store opens the file.
        if (c.replaceKey) std::ofstream(data.File("secure.key"), std::ios::binary) << std::string(32, '\x11');
        else std::filesystem::remove(data.File("secure.key"));
        ASSERT_TRUE(SecureStore::Open(data.Path())) << c.name;
        // The row is still in the database but was masked under the old key, so opening succeeds
        // and the secret reads as missing. A new Set then replaces it, and the reopen shows that
        // the new value stays readable.
        EXPECT_EQ(SecureStore::Get("LOG_AUTH_KEY"), std::nullopt) << c.name;
        EXPECT_TRUE(SecureStore::Set("LOG_AUTH_KEY", "new")) << c.name;
        data.Reopen();
        EXPECT_EQ(SecureStore::Get("LOG_AUTH_KEY"), "new") << c.name;
    }
}
