#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class SqliteDatabase;

// The key-value preference store: ints, floats and texts under text keys, kept in
// <data folder>/prefs.sqlite. Every write is in the file when the call returns, so a killed app
// loses nothing it was told was written; a power loss may lose what was written since the last
// Save, never the file. Writing the value a key already holds writes nothing. Reading a key
// stored with another type gives the default.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Syncs what was written to the disk (folding the write-ahead log into the file).
    static void Save();

    // Uses `folder` from now on (created when missing). Without it the first call opens
    // DataFolder::Root(). False when the file could not be used and values live in memory.
    static bool Open(const std::filesystem::path& folder);
    static void Close();

private:
    static SqliteDatabase* Database();

    // What this store wrote or deleted, per key, as it is in the file: an equal write is skipped.
    using Value = std::variant<int, float, std::string>;
    static bool Unchanged(const std::string& key, const Value& value);
    static void Written(const std::string& key, Value value, bool ok);

    static std::unique_ptr<SqliteDatabase> _database;
    static std::map<std::string, Value> _written;
};

} // namespace platform
