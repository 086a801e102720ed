#include "platform/store/PlayerPrefs.h"

#include "platform/base/DataFolder.h"
#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

namespace platform {

std::unique_ptr<SqliteDatabase> PlayerPrefs::_database;
std::map<std::string, PlayerPrefs::Value> PlayerPrefs::_written;

namespace {
enum Kind { IntKind = 0, FloatKind = 1, StringKind = 2 };

const char* const Schema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
const char* const SelectSql = "SELECT value FROM prefs WHERE key = ?1 AND kind = ?2";
const char* const HasSql = "SELECT 1 FROM prefs WHERE key = ?1";
// A key already stored is updated in place: a replace would delete and insert, changing the
// key's index page as well as the row's, twice the log written per write.
const char* const WriteSql = "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
const char* const DeleteSql = "DELETE FROM prefs WHERE key = ?1";

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Resets a statement whose row was read, however the reading function returns.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        if (!statement) return;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Positions the lookup on the key's value when it is stored with `kind`; null otherwise.
sqlite3_stmt* Find(SqliteDatabase* database, const std::string& key, Kind kind) {
    sqlite3_stmt* statement = database ? database->Statement(SelectSql) : nullptr;
    if (!statement) return nullptr;
    BindKey(statement, key);
    sqlite3_bind_int(statement, 2, kind);
    if (sqlite3_step(statement) == SQLITE_ROW) return statement;
    ResetOnExit done{statement};
    return nullptr;
}

sqlite3_stmt* WriteStatement(SqliteDatabase* database, const std::string& key, Kind kind) {
    sqlite3_stmt* statement = database ? database->Statement(WriteSql) : nullptr;
    if (!statement) return nullptr;
    BindKey(statement, key);
    sqlite3_bind_int(statement, 2, kind);
    return statement;
}
} // namespace

bool PlayerPrefs::Unchanged(const std::string& key, const Value& value) {
    auto known = _written.find(key);
    return known != _written.end() && known->second == value;
}

void PlayerPrefs::Written(const std::string& key, Value value, bool ok) {
    if (ok) _written.insert_or_assign(key, std::move(value));
    else _written.erase(key);
}

bool PlayerPrefs::Open(const std::filesystem::path& folder) {
    _written.clear();
    if (!_database) _database = std::make_unique<SqliteDatabase>();
    DataFolder::Ensure(folder);
    // The store holds the user's e-mail and id: owner-only from its first write.
    SqliteDatabase::Options options;
    options.ownerOnly = true;
    // The player writes its recovery record every two seconds from the frame: a sync per write
    // would cost the frame far more than the rest of its work. Save syncs (a checkpoint).
    options.syncEachWrite = false;
    return _database->Open(folder / "prefs.sqlite", options, Schema);
}

void PlayerPrefs::Close() {
    _written.clear();
    _database.reset();
}

SqliteDatabase* PlayerPrefs::Database() {
    if (!_database || !_database->IsOpen()) Open(DataFolder::Root());
    return _database->IsOpen() ? _database.get() : nullptr;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    SqliteDatabase* database = Database();
    if (database && Unchanged(key, value)) return;
    sqlite3_stmt* statement = WriteStatement(database, key, IntKind);
    if (!statement) return;
    sqlite3_bind_int(statement, 3, value);
    Written(key, value, database->Run(statement, "write int preference"));
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    SqliteDatabase* database = Database();
    if (database && Unchanged(key, value)) return;
    sqlite3_stmt* statement = WriteStatement(database, key, FloatKind);
    if (!statement) return;
    sqlite3_bind_double(statement, 3, value);
    Written(key, value, database->Run(statement, "write float preference"));
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    SqliteDatabase* database = Database();
    // Long texts (cached pictures) are neither compared nor kept twice: they are written every time.
    constexpr size_t LongestKept = 256;
    const bool kept = value.size() <= LongestKept;
    if (database && kept && Unchanged(key, value)) return;
    sqlite3_stmt* statement = WriteStatement(database, key, StringKind);
    if (!statement) return;
    sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    const bool ok = database->Run(statement, "write text preference");
    if (kept) Written(key, value, ok);
    else _written.erase(key);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    ResetOnExit row{Find(Database(), key, IntKind)};
    return row.statement ? sqlite3_column_int(row.statement, 0) : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    ResetOnExit row{Find(Database(), key, FloatKind)};
    return row.statement ? static_cast<float>(sqlite3_column_double(row.statement, 0)) : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    ResetOnExit row{Find(Database(), key, StringKind)};
    if (!row.statement) return defaultValue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.statement, 0));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row.statement, 0))) : std::string();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    SqliteDatabase* database = Database();
    sqlite3_stmt* statement = database ? database->Statement(HasSql) : nullptr;
    if (!statement) return false;
    BindKey(statement, key);
    ResetOnExit row{statement};
    return sqlite3_step(statement) == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    SqliteDatabase* database = Database();
    sqlite3_stmt* statement = database ? database->Statement(DeleteSql) : nullptr;
    if (!statement) return;
    _written.erase(key);
    BindKey(statement, key);
    database->Run(statement, "delete preference");
}

void PlayerPrefs::DeleteAll() {
    _written.clear();
    if (SqliteDatabase* database = Database()) database->Exec("DELETE FROM prefs");
}

void PlayerPrefs::Save() {
    if (SqliteDatabase* database = Database()) database->Exec("PRAGMA wal_checkpoint(PASSIVE)");
}

} // namespace platform
