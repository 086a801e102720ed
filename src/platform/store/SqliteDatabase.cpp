#include "platform/store/SqliteDatabase.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// Creates the file owner-only before SQLite opens it, so no umask can widen it; SQLite gives
// its journal and WAL files the same mode.
bool CreateOwnerOnly(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("cannot create " + file.filename().string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!ok) Log::Error("cannot restrict " + file.filename().string());
    return ok;
}

bool Missing(const std::filesystem::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) != 0 && errno == ENOENT;
}
} // namespace

// A store not on the disk yet is built whole beside its place, in its final journal mode with its
// schema, then moved in: one write and two syncs (the file, then the folder) where building it in
// place took a journalled, synced transaction per step; a crash meanwhile leaves no store rather
// than part of one. False when it was not made here (then it is opened or made in place).
bool SqliteDatabase::Create(const std::filesystem::path& file, const Options& options, const char* schema) {
    const std::filesystem::path building = file.string() + ".new";
    ::unlink(building.c_str()); // left by a crash
    const int fd = ::open(building.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          options.ownerOnly ? 0600 : 0644);
    if (fd < 0) return false;
    bool ok = !options.ownerOnly || ::fchmod(fd, 0600) == 0;
    if (ok) {
        // Nothing reads it before it is whole: no journal and no syncs of its own.
        std::string build = "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN; ";
        build = build + schema + "; COMMIT;";
        if (options.writeAheadLog) build += " PRAGMA journal_mode=WAL;";
        sqlite3* db = nullptr;
        ok = sqlite3_open_v2(building.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK &&
             sqlite3_exec(db, build.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) Log::Error("sqlite create " + file.filename().string() + ": " + (db ? sqlite3_errmsg(db) : "no database"));
        ok = sqlite3_close(db) == SQLITE_OK && ok;
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    // Never over a file that appeared meanwhile: that one is opened instead.
    ok = ok && ::renameat2(AT_FDCWD, building.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0;
    if (!ok) {
        ::unlink(building.c_str());
        return false;
    }
    DataFolder::Sync(file.parent_path());
    return true;
}

SqliteDatabase::~SqliteDatabase() { Close(); }

bool SqliteDatabase::Open(const std::filesystem::path& file, const Options& options, const char* schema) {
    Close();
    OpenResult result = OpenFile(file, options, schema);
    if (result == OpenResult::Broken) {
        Close();
        SetAside(file);
        Log::Warning(file.filename().string() + " was damaged; it was set aside and a new one started");
        result = OpenFile(file, options, schema);
    }
    if (result == OpenResult::Ok) return true;
    Close();
    Log::Error("cannot use " + file.string() + "; values are kept in memory for this run");
    if (sqlite3_open(":memory:", &_db) != SQLITE_OK || !Exec(schema)) {
        Fail("in-memory fallback");
        Close();
    }
    return false;
}

SqliteDatabase::OpenResult SqliteDatabase::OpenFile(const std::filesystem::path& file, const Options& options,
                                                    const char* schema) {
    _created = Missing(file) && Create(file, options, schema);
    if (options.ownerOnly && !_created && !CreateOwnerOnly(file)) return OpenResult::Failed;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (options.ownerOnly) flags |= SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        Fail("open");
        return OpenResult::Failed;
    }
    _file = file;
    sqlite3_busy_timeout(_db, 2000);
    // The app may be killed at any moment: a write returns once a killed process keeps it, and
    // (unless the log is left to its checkpoints) once it is on the disk.
    const char* journal = options.writeAheadLog ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE";
    const char* sync =
        options.writeAheadLog && !options.syncEachWrite ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    if (!Exec(journal) || !Exec(sync) ||
        (options.secureDelete && !Exec("PRAGMA secure_delete=ON")))
        return LastErrorIsDamage() ? OpenResult::Broken : OpenResult::Failed;

    sqlite3_stmt* check = Statement("PRAGMA quick_check");
    if (!check) return LastErrorIsDamage() ? OpenResult::Broken : OpenResult::Failed;
    int rc = sqlite3_step(check);
    bool healthy = rc == SQLITE_ROW &&
                   std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    bool damaged = !healthy && (rc == SQLITE_ROW || LastErrorIsDamage());
    sqlite3_reset(check);
    if (damaged) return OpenResult::Broken;
    if (!healthy) return OpenResult::Failed;

    if (!Exec(schema)) return LastErrorIsDamage() ? OpenResult::Broken : OpenResult::Failed;
    return OpenResult::Ok;
}

void SqliteDatabase::SetAside(const std::filesystem::path& file) {
    // The log files belong to the damaged file; they move with it so they never replay into the new one.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path from = file.string() + suffix;
        std::filesystem::path to = file.string() + ".broken" + suffix;
        std::error_code error;
        std::filesystem::remove(to, error);
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
    }
}

void SqliteDatabase::Close() {
    for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    _statements.clear();
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
    _file.clear();
    _created = false;
}

bool SqliteDatabase::Exec(const char* sql) {
    if (!_db) return false;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Fail(sql);
    return false;
}

sqlite3_stmt* SqliteDatabase::Statement(const char* sql) {
    if (!_db) return nullptr;
    auto found = _statements.find(sql);
    if (found != _statements.end()) {
        sqlite3_reset(found->second);
        sqlite3_clear_bindings(found->second);
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Fail(sql);
        return nullptr;
    }
    _statements.emplace(sql, statement);
    return statement;
}

bool SqliteDatabase::Run(sqlite3_stmt* statement, const char* what) {
    if (!statement) return false;
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) Fail(what);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement); // drops the copies of bound values right away
    return rc == SQLITE_DONE;
}

bool SqliteDatabase::LastErrorIsDamage() const {
    if (!_db) return false;
    int code = sqlite3_errcode(_db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// SQLite's messages name the failure, never a bound value, so they are safe to log.
void SqliteDatabase::Fail(const char* what) {
    Log::Error(std::string("sqlite ") + what + ": " + (_db ? sqlite3_errmsg(_db) : "no database"));
}

} // namespace platform
