#pragma once
#include <filesystem>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One SQLite connection for the platform's stores: opens or creates the file, sets a broken file
// aside, keeps prepared statements, and logs failures (never bound values). When the file cannot
// be opened at all it falls back to an in-memory database, so callers keep working for the run.
class SqliteDatabase {
public:
    struct Options {
        bool ownerOnly = false;   // file created 0600 before SQLite touches it, never through a symlink
        bool writeAheadLog = true; // WAL + synchronous=FULL, else rollback journal + FULL
        // Off (with the log): a write is not synced to the disk on its own; it survives a killed
        // process at once, a power loss from the next checkpoint on, and never damages the file.
        bool syncEachWrite = true;
        bool secureDelete = false; // overwrite deleted content with zeros
    };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens `file` and runs `schema`; true when the file itself is in use (false: in memory).
    bool Open(const std::filesystem::path& file, const Options& options, const char* schema);
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    // Whether this Open made the file (it was not on the disk), so nothing was stored in it before.
    bool Created() const { return _created; }
    const std::filesystem::path& File() const { return _file; }

    bool Exec(const char* sql);
    // The statement for `sql`, prepared once and reset before it is handed out; null on failure.
    sqlite3_stmt* Statement(const char* sql);
    // Steps a statement with no rows to read; true when it completed.
    bool Run(sqlite3_stmt* statement, const char* what);

private:
    enum class OpenResult { Ok, Broken, Failed };
    OpenResult OpenFile(const std::filesystem::path& file, const Options& options, const char* schema);
    static bool Create(const std::filesystem::path& file, const Options& options, const char* schema);
    void SetAside(const std::filesystem::path& file);
    void Fail(const char* what);
    bool LastErrorIsDamage() const;

    sqlite3* _db = nullptr;
    std::filesystem::path _file;
    bool _created = false;
    std::map<std::string, sqlite3_stmt*> _statements;
};

} // namespace platform
