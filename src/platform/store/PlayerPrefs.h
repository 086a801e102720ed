#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class SqliteDatabase;

// The key-value preference store: ints, floats and texts under text keys, kept in
// <data folder>/prefs.sqlite. Every write is on disk when the call returns, so a killed app
// loses nothing it was told was written. Reading a key stored with another type gives the default.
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
    // Writes are already durable; this only folds the write-ahead log into the file.
    static void Save();

    // Uses `folder` from now on (created when missing). Without it the first call opens
    // DataFolder::Root(). False when the file could not be used and values live in memory.
    static bool Open(const std::filesystem::path& folder);
    static void Close();

private:
    static SqliteDatabase* Database();

    static std::unique_ptr<SqliteDatabase> _database;
};

} // namespace platform
