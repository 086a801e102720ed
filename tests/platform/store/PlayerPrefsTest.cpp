/*
 * Checks the preference store and the data folder it lives in, on real files in a temporary
 * folder. Values go in through the static PlayerPrefs calls; many tests then reopen the store, so
 * that the answer comes from the file and not from memory. Others go around the store: they query
 * SQLite directly, overwrite the file, kill a writing process or read file modes. Because the
 * store, the root folder, the environment and the umask belong to the whole process, tests close
 * the stores before they change what lies beneath and put back the mask and variables they alter.
 */
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"

#include "support/SqlitePragma.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::DataFolder;
using platform::LogCapture;
using platform::PlayerPrefs;

namespace {

enum class Type { Int, Float, String };

// Writes one fixed value per type. ExpectOnlyReadableAs expects exactly these values, so the two
// must change together. 2.5 has an exact float form and can be compared with ==.
void Store(const std::string& key, Type type) {
    switch (type) {
    case Type::Int: PlayerPrefs::SetInt(key, 42); break;
    case Type::Float: PlayerPrefs::SetFloat(key, 2.5f); break;
    case Type::String: PlayerPrefs::SetString(key, "yes"); break;
    }
}

// Reads the key with each getter; the matching one sees the value, the others their default.
void ExpectOnlyReadableAs(const std::string& key, Type type) {
    EXPECT_EQ(PlayerPrefs::GetInt(key, -7), type == Type::Int ? 42 : -7) << key;
    EXPECT_EQ(PlayerPrefs::GetFloat(key, -7.f), type == Type::Float ? 2.5f : -7.f) << key;
    EXPECT_EQ(PlayerPrefs::GetString(key, "none"), type == Type::String ? "yes" : "none") << key;
}

// Sets or clears one environment variable for the life of the guard.
class EnvVar {
public:
    // A nullopt value removes the variable, while an empty string sets it to empty; the root
    // folder test needs both. The old value is copied before the change because setenv may
    // invalidate the pointer from getenv.
    EnvVar(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left behind as empty.
    ~EnvVar() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard. The callers pass string
    // literals.
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(PlayerPrefs, MissingKeyReadsAsDefault) {
    TempDataDir data;
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_EQ(PlayerPrefs::GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST(PlayerPrefs, ValueIsReadOnlyAsTheTypeLastWritten) {
    TempDataDir data;
    for (Type first : {Type::Int, Type::Float, Type::String}) {
        for (Type second : {Type::Int, Type::Float, Type::String}) {
            // Each pair of types gets a key of its own, for example k02 for Int followed by
            // String, so no pair sees the leftovers of another. Pairs of equal types are included.
            std::string key = "k" + std::to_string(int(first)) + std::to_string(int(second));
            Store(key, first);
            ExpectOnlyReadableAs(key, first);
            Store(key, second); // a later write of another type replaces the value and its type
            ExpectOnlyReadableAs(key, second);
        }
    }
}

TEST(PlayerPrefs, TypedValuesKeepTheirExactValue) {
    TempDataDir data;
    PlayerPrefs::SetInt("min", INT32_MIN);
    PlayerPrefs::SetInt("max", INT32_MAX);
    // 0.1 has no exact binary form. The check below compares with == and so fails if storing the
    // float changes even its last bit.
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("negative", -1234.5678f);
    PlayerPrefs::SetString("empty", "");
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The 0xff byte is not valid UTF-8, so the store must return the bytes unaltered.
    PlayerPrefs::SetString("binary", std::string("a\0b\xff\xc3\xa9", 6));
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT32_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("negative"), -1234.5678f);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("binary"), std::string("a\0b\xff\xc3\xa9", 6));
}

TEST(PlayerPrefs, FlagIsThePresenceOfItsKey) {
    TempDataDir data;
    // Code that uses a key as a flag asks HasKey, so even a stored 0 counts as set and only
    // deleting the key clears it.
    PlayerPrefs::SetInt("FirstRunSplash", 0);
    PlayerPrefs::SetInt("OnBoardingSeenme@example.com", 1);
    PlayerPrefs::SetString("Donelogin", "yes");
    EXPECT_TRUE(PlayerPrefs::HasKey("FirstRunSplash")); // stored as 0, still present
    EXPECT_FALSE(PlayerPrefs::HasKey("OnBoardingSeenother@example.com"));

    PlayerPrefs::DeleteKey("FirstRunSplash");
    PlayerPrefs::DeleteKey("never-written"); // harmless
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstRunSplash"));
    EXPECT_TRUE(PlayerPrefs::HasKey("OnBoardingSeenme@example.com"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("OnBoardingSeenme@example.com"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Donelogin"));
    PlayerPrefs::SetInt("after", 3); // the store stays usable after DeleteAll
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
}

TEST(PlayerPrefs, EverythingWrittenSurvivesReopen) {
    TempDataDir data;
    // One mebibyte of text, to show that a large value survives as well as the small ones.
    std::string picture(1 << 20, 'A'); // a cached picture as Base64 text
    PlayerPrefs::SetInt("user_id", 981);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("email_id", "me@example.com");
    PlayerPrefs::SetString("picture", picture);
    PlayerPrefs::SetInt("deleted", 1);
    PlayerPrefs::DeleteKey("deleted");
    PlayerPrefs::Save();

    // From here on the values have to come from the file. The deleted key must stay gone too.
    data.Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("user_id"), 981);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("email_id"), "me@example.com");
    EXPECT_EQ(PlayerPrefs::GetString("picture"), picture);
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    EXPECT_EQ(PragmaOf(data.File("prefs.sqlite"), "integrity_check"), "ok");
}

// A write of the value a key holds is skipped; every way the key can change in between must
// still let the next write reach the file.
TEST(PlayerPrefs, WriteAfterAnyChangeOfTheKeyReachesTheFile) {
    const struct {
        // Names the case in the failure message.
        const char* between;
        std::function<void(TempDataDir&)> change;
    } cases[] = {
        {"nothing", [](TempDataDir&) {}},
        {"the key deleted", [](TempDataDir&) { PlayerPrefs::DeleteKey("pose"); }},
        {"every key deleted", [](TempDataDir&) { PlayerPrefs::DeleteAll(); }},
        {"another type written", [](TempDataDir&) { PlayerPrefs::SetInt("pose", 3); }},
        {"another value written", [](TempDataDir&) { PlayerPrefs::SetString("pose", "lunge"); }},
        {"the store reopened after a delete elsewhere", [](TempDataDir& data) {
             // The row is removed through a separate connection while the store is closed.
             // Anything the store remembered about the key must be dropped by the time it opens
             // again, or the next write would be skipped and the value lost.
             PlayerPrefs::Close();
             sqlite3* db = nullptr;
             // A failed ASSERT leaves only this lambda, not the whole test.
             ASSERT_EQ(sqlite3_open(data.File("prefs.sqlite").c_str(), &db), SQLITE_OK);
             sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             PlayerPrefs::Open(data.Path());
         }},
    };
    for (const auto& step : cases) {
        // A fresh folder for each case, so that one change cannot affect the next.
        TempDataDir data;
        PlayerPrefs::SetString("pose", "fold");
        step.change(data);
        PlayerPrefs::SetString("pose", "fold");
        // Without the reopen, a value held only in memory would hide a write that never reached
        // the file.
        data.Reopen();
        EXPECT_EQ(PlayerPrefs::GetString("pose", "missing"), "fold") << step.between;
    }
}

TEST(PlayerPrefs, WritingTheValueAKeyHoldsLeavesTheFileAlone) {
    TempDataDir data;
    PlayerPrefs::SetInt("minutes", 1);
    PlayerPrefs::SetString("pose", "fold");
    const auto log = data.File("prefs.sqlite-wal");
    // SQLite appends committed pages to this write-ahead log, so its size shows whether anything
    // was written. The two writes above make sure the file exists, since file_size throws on a
    // missing one.
    const auto before = std::filesystem::file_size(log);
    for (int i = 0; i < 5; ++i) {
        PlayerPrefs::SetInt("minutes", 1);
        PlayerPrefs::SetString("pose", "fold");
    }
    EXPECT_EQ(std::filesystem::file_size(log), before);
    PlayerPrefs::SetInt("minutes", 2);
    // A changed value does make the log grow, which shows that the equal size above was a
    // meaningful check.
    EXPECT_GT(std::filesystem::file_size(log), before);
}

TEST(PlayerPrefs, KeysAndValuesWithSqlSyntaxAreStoredVerbatim) {
    TempDataDir data;
    // Quotes, statement ends, a parameter marker, wildcards, a newline and the empty string all
    // have to work as ordinary keys.
    const std::string keys[] = {"a'; DROP TABLE prefs;--", "\"); DELETE FROM prefs; --", "?1", "%_*", "",
                                "key with\nnewline", "LastSelectedMinutesme+o'hara@example.com"};
    // The index is part of the value, so two keys that were mixed up would show.
    for (size_t i = 0; i < std::size(keys); ++i)
        PlayerPrefs::SetString(keys[i], "value " + std::to_string(i) + "'); DROP TABLE prefs; --");
    data.Reopen();
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(PlayerPrefs::GetString(keys[i]), "value " + std::to_string(i) + "'); DROP TABLE prefs; --")
            << keys[i];
    PlayerPrefs::DeleteKey("%_*"); // no pattern matching: only that key goes
    EXPECT_FALSE(PlayerPrefs::HasKey("%_*"));
    EXPECT_TRUE(PlayerPrefs::HasKey("?1"));
}

TEST(PlayerPrefs, KilledWriterLeavesAnIntactStoreWithEveryReportedKey) {
    TempDataDir data;
    TempDataDir::CloseStores(); // the child must not share the parent's connection
    // The child reports each finished step through this pipe, which tells the parent what must be
    // in the file after the kill.
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(reports[0]);
        // The child opens a connection of its own, since a SQLite connection must not be carried
        // across fork.
        PlayerPrefs::Open(data.Path());
        for (int i = 0; i < 1000000; ++i) {
            PlayerPrefs::SetInt("key" + std::to_string(i), i);
            PlayerPrefs::SetString("RecoveryRecord", "record " + std::to_string(i));
            // The number is sent only after both writes have returned, so a reported i promises
            // that key i is stored. _exit skips the destructors and exit handlers copied from the
            // parent, which could otherwise remove the shared test folder.
            if (::write(reports[1], &i, sizeof i) != sizeof i) ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(reports[1]);

    // Kill it at a moment that differs from run to run, after at least 50 reported writes.
    const int killAfter = 50 + static_cast<int>(::getpid() % 50);
    // The first loop stops once the chosen count, 50 to 99, is reported; the second empties the
    // pipe after the kill. That one ends only because the parent has closed its own write end, as
    // read reports the end of the pipe when no writer is left.
    int last = -1, value = 0;
    while (last < killAfter && ::read(reports[0], &value, sizeof value) == sizeof value) last = value;
    ::kill(child, SIGKILL);
    while (::read(reports[0], &value, sizeof value) == sizeof value) last = value; // reports sent before it died
    ::close(reports[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a kill apart from a child that finished or left early through _exit, in which case the
    // test would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
    ASSERT_GE(last, killAfter);

    EXPECT_EQ(PragmaOf(data.File("prefs.sqlite"), "integrity_check"), "ok");
    data.Reopen();
    int missing = 0;
    // Keys count from 0, so last + 1 of them were reported. Misses are counted to give one message
    // instead of one per key.
    for (int i = 0; i <= last; ++i)
        if (PlayerPrefs::GetInt("key" + std::to_string(i), -1) != i) ++missing;
    EXPECT_EQ(missing, 0) << "of " << last + 1 << " reported keys";
    // The record is the last reported one or the one being written when the kill came.
    std::string record = PlayerPrefs::GetString("RecoveryRecord");
    // Each step writes its record before it reports. With last = 73, step 74 may have stored its
    // record but died before reporting, while step 75 cannot have begun.
    EXPECT_TRUE(record == "record " + std::to_string(last) || record == "record " + std::to_string(last + 1))
        << record;
}

TEST(PlayerPrefs, DamagedFileIsSetAsideAndANewStoreStarted) {
    TempDataDir data;
    // The store must let go of the file before it is overwritten. The inner block then closes the
    // stream, so the bytes are on disk before Open reads them.
    TempDataDir::CloseStores();
    {
        std::ofstream out(data.File("prefs.sqlite"), std::ios::binary | std::ios::trunc);
        out << std::string(8192, '\x5a');
    }
    // Set up before Open, so that the message logged there is caught.
    LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(data.Path()));
    EXPECT_TRUE(log.Contains("set aside"));
    // The unreadable file is kept under another name, not deleted, and the old name is free for
    // the new store.
    EXPECT_TRUE(std::filesystem::exists(data.File("prefs.sqlite.broken")));
    PlayerPrefs::SetInt("fresh", 1);
    data.Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    EXPECT_EQ(PragmaOf(data.File("prefs.sqlite"), "integrity_check"), "ok");
}

TEST(PlayerPrefs, UnusableFolderKeepsValuesInMemoryForTheRun) {
    TempDataDir data;
    TempDataDir::CloseStores();
    // A regular file where a folder is expected makes opening fail.
    std::ofstream(data.File("not-a-folder")) << "x";
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(data.File("not-a-folder")));
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0);
    // Open returned false, yet setting and getting still work for callers that ignore the result.
    PlayerPrefs::SetInt("kept", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 4);
}

TEST(PlayerPrefs, FirstUseOpensTheDataFolderOwnerOnly) {
    TempDataDir data;
    TempDataDir::CloseStores();
    std::filesystem::path folder = data.File("nested") / "app";
    DataFolder::SetRoot(folder);
    // With no mask, the modes seen below are those the store asked for. A strict umask could hide
    // a mode that is too wide. It is put back right after the first write.
    mode_t oldMask = ::umask(0);
    // Nothing has called Open, so this write has to create the missing folders and open the store
    // by itself.
    PlayerPrefs::SetInt("opened", 1);
    ::umask(oldMask);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite"));
    struct stat info{};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// lstat looks at a link itself and not at its target. A missing entry gives 0, which matches none
// of the expected modes.
mode_t ModeOf(const std::filesystem::path& entry) {
    struct stat info{};
    return ::lstat(entry.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(PlayerPrefs, PreferenceFileIsOwnerOnlyFromItsFirstWrite) {
    TempDataDir data;
    TempDataDir::CloseStores();
    std::filesystem::path folder = data.File("fresh");
    DataFolder::SetRoot(folder);
    mode_t oldMask = ::umask(0);
    PlayerPrefs::SetString("email_id", "someone@example.invalid");
    ::umask(oldMask);
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
        // SQLite may or may not keep its side files at this moment, so only those present are
        // checked. The last line of the test makes sure the main file is among them.
        if (std::filesystem::exists(folder / name)) {
            EXPECT_EQ(ModeOf(folder / name), 0600u) << name;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite"));
}

// Whoever made them: every folder under the data folder becomes 0700 and every file 0600; a link is
// left as it is, and so is what it points to.
TEST(DataFolder, MakePrivateNarrowsEveryEntryAndFollowsNoLink) {
    TempDataDir data;
    TempDataDir::CloseStores();
    // The target of the link lies beside the root and not under it, so only following the link
    // could reach it.
    const std::filesystem::path root = data.File("root"), inner = root / "BundleCache", outside = data.File("outside.txt");
    std::filesystem::create_directories(inner);
    std::ofstream(root / "prefs.sqlite") << "x";
    std::ofstream(inner / "gym.bundle") << "x";
    std::ofstream(outside) << "x";
    std::filesystem::create_symlink(outside, root / "link");
    ::chmod(root.c_str(), 0755);
    ::chmod(inner.c_str(), 0777);
    ::chmod((root / "prefs.sqlite").c_str(), 0644);
    ::chmod((inner / "gym.bundle").c_str(), 0666);
    ::chmod(outside.c_str(), 0644);

    DataFolder::MakePrivate(root);
    EXPECT_EQ(ModeOf(root), 0700u);
    EXPECT_EQ(ModeOf(inner), 0700u);
    EXPECT_EQ(ModeOf(root / "prefs.sqlite"), 0600u);
    EXPECT_EQ(ModeOf(inner / "gym.bundle"), 0600u);
    // Changing the mode through the link would have altered this file, because chmod follows
    // links.
    EXPECT_EQ(ModeOf(outside), 0644u);
    EXPECT_TRUE(std::filesystem::is_symlink(root / "link"));
}

TEST(DataFolder, RootFollowsOverrideThenEnvironment) {
    struct Case {
        std::optional<std::string> appDataDir, xdgDataHome, home;
        std::string expected;
    };
    // APP_DATA_DIR is used as it stands, while the other two get subfolders added. An empty
    // variable counts as unset: the second case passes over an empty APP_DATA_DIR and the last
    // over an empty XDG_DATA_HOME.
    const Case cases[] = {
        {"/data/app", "/xdg", "/home/u", "/data/app"},
        {"", "/xdg", "/home/u", "/xdg/stretchcoach"},
        {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/stretchcoach"},
        {std::nullopt, "", "/home/u", "/home/u/.local/share/stretchcoach"},
    };
    for (const Case& c : cases) {
        // The guards end with each pass and restore the real environment before the next case sets
        // its own.
        EnvVar app("APP_DATA_DIR", c.appDataDir), xdg("XDG_DATA_HOME", c.xdgDataHome), home("HOME", c.home);
        EXPECT_EQ(DataFolder::Root(), c.expected);
        DataFolder::SetRoot("/chosen");
        EXPECT_EQ(DataFolder::Root(), "/chosen");
        // An empty path clears the override. If it stayed, the next case would read /chosen
        // instead of its variables.
        DataFolder::SetRoot({});
    }
}
