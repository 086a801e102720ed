/*
 * Keeps the demo back end's accounts and activity in SQLite and passes values in and out as JSON.
 * Open comes first and hands over the schema. Rows and Change then share one path: take the lock,
 * get the statement for the SQL text, bind, step, and reset it for the next use. Failures are
 * logged rather than thrown, so callers see only an empty or partial result.
 */
#include "loopback/DemoStore.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"

#include <sqlite3.h>

namespace loopback {
namespace {

// IF NOT EXISTS leaves a table that is already in the file as it is, so a column added here does
// not reach an existing database. NOCASE makes addresses that differ only in ASCII case the same,
// and UNIQUE still lets several users have a null email. An INTEGER PRIMARY KEY is the row id
// itself, which is what lets Change return a new user_id or fav_id.
const char* const Schema = R"(
CREATE TABLE IF NOT EXISTS users(
  user_id INTEGER PRIMARY KEY,
  email TEXT UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL DEFAULT '',
  confirmed INTEGER NOT NULL DEFAULT 0,
  account_type INTEGER NOT NULL,
  device_id TEXT NOT NULL DEFAULT '',
  timezone TEXT NOT NULL DEFAULT '',
  profile TEXT NOT NULL DEFAULT '{}',
  goal TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens(
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL,
  issued_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS secure_codes(
  email TEXT PRIMARY KEY COLLATE NOCASE,
  code TEXT NOT NULL,
  issued_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS favorites(
  fav_id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  item TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS history(
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  local_day TEXT NOT NULL,
  local_time TEXT NOT NULL,
  seconds INTEGER NOT NULL,
  points INTEGER NOT NULL,
  item TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS routines(
  routine_id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  item TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS user_offsets(
  user_id INTEGER PRIMARY KEY,
  offset_seconds INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS badges(
  user_id INTEGER NOT NULL,
  badge_id INTEGER NOT NULL,
  won_at TEXT NOT NULL,
  PRIMARY KEY(user_id, badge_id));
CREATE TABLE IF NOT EXISTS challenges(
  id INTEGER PRIMARY KEY,
  item TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS notices(
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  item TEXT NOT NULL,
  is_read INTEGER NOT NULL DEFAULT 0);
)";

void Bind(sqlite3_stmt* statement, const nlohmann::json& values) {
    // SQLite numbers its parameters from 1. Parameters beyond the given values stay null.
    int index = 1;
    for (const auto& value : values) {
        // The integer test precedes the general number test, which is true for integers too and
        // would bind them as doubles.
        if (value.is_null()) sqlite3_bind_null(statement, index);
        else if (value.is_boolean()) sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
        else if (value.is_number_integer()) sqlite3_bind_int64(statement, index, value.get<long long>());
        else if (value.is_number()) sqlite3_bind_double(statement, index, value.get<double>());
        else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            // TRANSIENT makes SQLite take its own copy, so the binding does not depend on how long
            // the JSON value lives.
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else {
            // Objects and arrays are stored as JSON text. This string ends with the block, so here
            // the copy is essential.
            const std::string text = value.dump();
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        ++index;
    }
}

// Types do not survive the round trip fully: a bound true comes back as the integer 1, and a bound
// object as a string that the caller has to parse.
nlohmann::json Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_NULL: return nullptr;
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The byte count is asked for after the text, as fetching the text may convert the value
        // and change its size. Using it keeps embedded zero bytes.
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

} // namespace

bool DemoStore::Open(const std::filesystem::path& folder) {
    std::lock_guard lock(_mutex);
    platform::DataFolder::Ensure(folder);
    platform::SqliteDatabase::Options options;
    options.ownerOnly = true; // it holds the accounts' addresses and password hashes
    options.syncEachWrite = false;
    return _db.Open(folder / FileName, options, Schema);
}

nlohmann::json DemoStore::Rows(const char* sql, const nlohmann::json& values) {
    // The mutex is recursive, so a handler already holding Lock() can call this on the same
    // thread.
    std::lock_guard lock(_mutex);
    nlohmann::json rows = nlohmann::json::array();
    sqlite3_stmt* statement = _db.Statement(sql);
    if (!statement) return rows;
    Bind(statement, values);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        nlohmann::json row = nlohmann::json::object();
        // Rows are keyed by column name, so of two result columns with one name the later stays; a
        // join needs aliases to keep both.
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row[sqlite3_column_name(statement, column)] = Column(statement, column);
        rows.push_back(std::move(row));
    }
    // The rows read before the failure are still returned.
    if (rc != SQLITE_DONE) platform::Log::Error("demo back end: a query failed: " + std::string(sqlite3_errstr(rc)));
    // The statement is not finalized here. The reset ends its read, and clearing drops the bound
    // values so none leaks into the next call.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rows;
}

// Runs the whole query before taking the first row, so a LIMIT in the SQL saves work. Null stands
// for no match and for a failed query alike.
nlohmann::json DemoStore::Row(const char* sql, const nlohmann::json& values) {
    auto rows = Rows(sql, values);
    return rows.empty() ? nlohmann::json() : rows.front();
}

long long DemoStore::Change(const char* sql, const nlohmann::json& values) {
    std::lock_guard lock(_mutex);
    sqlite3_stmt* statement = _db.Statement(sql);
    if (!statement) return 0;
    Bind(statement, values);
    // One step carries a change through. SQL that yields a row, such as a SELECT, ends in
    // SQLITE_ROW and is logged as failed.
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) platform::Log::Error("demo back end: a change failed: " + std::string(sqlite3_errstr(rc)));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Belongs to the connection, not to this statement: after an UPDATE or a failed insert it is
    // still the id of an earlier insert. The lock keeps another thread's insert from slipping in
    // between.
    return sqlite3_last_insert_rowid(sqlite3_db_handle(statement));
}

} // namespace loopback
