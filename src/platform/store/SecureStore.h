#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace platform {

class SqliteDatabase;

// Secrets (the bearer token and the like), apart from the preferences: <data folder>/secure.sqlite,
// owner-only (0600), with every value masked by a ChaCha20 keystream under a random per-install
// key in <data folder>/secure.key (0600). Without a device keystore this keeps secrets out of
// casual reads, backups of the preferences and `strings`; it does not protect them from anyone
// who can read this user's files. Values never reach the log.
class SecureStore {
public:
    // False when the secret could not be stored.
    static bool Set(const std::string& key, const std::string& value);
    static std::optional<std::string> Get(const std::string& key);
    static bool Has(const std::string& key);
    static void Delete(const std::string& key);
    static void DeleteAll();

    // Uses `folder` from now on; without it the first call opens DataFolder::Root().
    // False when the store cannot be used (then nothing is stored).
    static bool Open(const std::filesystem::path& folder);
    // Opens DataFolder::Root() now unless a store is open, instead of at the first call.
    static bool EnsureOpen();
    static void Close();

private:
    using Key = std::array<std::uint8_t, 32>;

    static SqliteDatabase* Database();

    static std::unique_ptr<SqliteDatabase> _database;
    static Key _key;
    // Keys found missing since the store was opened: a screen asks for a token every frame, and
    // only this store's own writes can add one.
    static std::set<std::string> _missing;
};

} // namespace platform
