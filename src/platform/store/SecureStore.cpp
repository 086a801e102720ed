/*
 * Keeps secrets in an SQLite table, each masked under one per-install key and a nonce of its own.
 * Opening loads or creates the key before the database, and a failure at either step leaves no
 * database, so a set _database means _key is loaded. Set puts a marker before the value, masks
 * both and stores them with the nonce; Get reverses this and accepts the result only when the
 * marker comes back. Calls share static state with no locking here, and the first one opens the
 * default folder.
 */
#include "platform/store/SecureStore.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/store/SqliteDatabase.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

std::unique_ptr<SqliteDatabase> SecureStore::_database;
std::set<std::string> SecureStore::_missing;
SecureStore::Key SecureStore::_key{};

namespace {
using Key = std::array<std::uint8_t, 32>;
using Nonce = std::array<std::uint8_t, 12>;
using Bytes = std::vector<std::uint8_t>;

const char* const Schema = "CREATE TABLE IF NOT EXISTS secrets("
                           "key TEXT PRIMARY KEY NOT NULL, nonce BLOB NOT NULL, data BLOB NOT NULL)";
const char* const SelectSql = "SELECT nonce, data FROM secrets WHERE key = ?1";
// Nonce and data are replaced in one statement, so a row never pairs new data with an old nonce.
const char* const WriteSql = "INSERT OR REPLACE INTO secrets(key, nonce, data) VALUES(?1, ?2, ?3)";
const char* const DeleteSql = "DELETE FROM secrets WHERE key = ?1";
// Leads every masked value; a value read under another install's key fails this check.
const std::uint8_t Magic[4] = {'S', 'C', 'k', '1'};

bool RandomBytes(std::uint8_t* out, size_t size) {
    while (size > 0) {
        // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on until the buffer is full.
        ssize_t got = ::getrandom(out, size, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// n must stay within 1 to 31, as a shift by 32 is undefined; the callers use 16, 12, 8 and 7.
std::uint32_t Rotl(std::uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

// Little-endian whatever the host: bytes 01 02 03 04 give 0x04030201.
std::uint32_t Load32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void QuarterRound(std::uint32_t* x, int a, int b, int c, int d) {
    x[a] += x[b]; x[d] = Rotl(x[d] ^ x[a], 16);
    x[c] += x[d]; x[b] = Rotl(x[b] ^ x[c], 12);
    x[a] += x[b]; x[d] = Rotl(x[d] ^ x[a], 8);
    x[c] += x[d]; x[b] = Rotl(x[b] ^ x[c], 7);
}

// XORs `data` with the ChaCha20 keystream (RFC 8439 block function, counter from 1).
void Mask(Bytes& data, const Key& key, const Nonce& nonce) {
    std::uint32_t state[16] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
    // Words 4 to 11 hold the key, 12 the block counter and 13 to 15 the nonce.
    for (int i = 0; i < 8; ++i) state[4 + i] = Load32(key.data() + 4 * i);
    for (int i = 0; i < 3; ++i) state[13 + i] = Load32(nonce.data() + 4 * i);
    std::uint32_t counter = 1;
    // One block masks 64 bytes: 100 bytes take counters 1 and 2, the second block using only its
    // first 36 bytes.
    for (size_t offset = 0; offset < data.size(); offset += 64, ++counter) {
        state[12] = counter;
        std::uint32_t x[16];
        std::memcpy(x, state, sizeof x);
        // Each pass does four columns, then four diagonals, so ten passes make the cipher's 20
        // rounds.
        for (int round = 0; round < 10; ++round) {
            QuarterRound(x, 0, 4, 8, 12); QuarterRound(x, 1, 5, 9, 13);
            QuarterRound(x, 2, 6, 10, 14); QuarterRound(x, 3, 7, 11, 15);
            QuarterRound(x, 0, 5, 10, 15); QuarterRound(x, 1, 6, 11, 12);
            QuarterRound(x, 2, 7, 8, 13); QuarterRound(x, 3, 4, 9, 14);
        }
        for (size_t i = 0; i < 64 && offset + i < data.size(); ++i) {
            std::uint32_t word = x[i / 4] + state[i / 4];
            // Keystream bytes leave each word lowest first: byte 5 is word 1 shifted right by 8.
            data[offset + i] ^= static_cast<std::uint8_t>(word >> (8 * (i % 4)));
        }
        explicit_bzero(x, sizeof x);
    }
}

bool ReadKey(const std::filesystem::path& file, Key& key) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info{};
    // A key file of any length but 32 bytes counts as no key, which makes Open write a new one.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(key.size()) &&
              ::read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    // Takes group and other access away from an existing key file: 0644 & 077 is 044, so it
    // becomes 0600.
    if (ok && (info.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
    return ok;
}

// Writes a fresh key beside the store and moves it into place, so a crash leaves either no key or a
// whole one. The folder is synced by the caller, once for the key and a store made with it.
bool WriteKey(const std::filesystem::path& file, const Key& key) {
    std::filesystem::path temporary = file.string() + ".new";
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The key must be on the disk before the rename, or a power loss could leave the final name on
    // an incomplete file.
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
              ::fsync(fd) == 0;
    ::close(fd);
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// SQLITE_STATIC makes SQLite keep the pointer, not a copy: `key` must live until the bindings are
// cleared, which the callers do before they return.
void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}
} // namespace

bool SecureStore::Open(const std::filesystem::path& folder) {
    // Forgets the previous folder's missing keys too, since they may exist in the new one.
    Close();
    if (!DataFolder::Ensure(folder)) return false;
    std::filesystem::path keyFile = folder / "secure.key";
    bool freshKey = false;
    if (!ReadKey(keyFile, _key)) {
        if (!RandomBytes(_key.data(), _key.size()) || !WriteKey(keyFile, _key)) {
            Log::Error("secure store: cannot create its key; secrets are not kept");
            explicit_bzero(_key.data(), _key.size());
            return false;
        }
        freshKey = true;
    }
    _database = std::make_unique<SqliteDatabase>();
    SqliteDatabase::Options options;
    options.ownerOnly = true;
    // Selects the rollback journal with full syncs in SqliteDatabase, so a write is on the disk
    // when Run succeeds.
    options.writeAheadLog = false;
    // SQLite overwrites deleted content with zeros instead of only marking its space free.
    options.secureDelete = true;
    if (!_database->Open(folder / "secure.sqlite", options, Schema)) {
        Close(); // secrets are never kept anywhere but the owner-only file
        return false;
    }
    // A store made now was made after the key and synced its folder; an older one holds values
    // masked under a lost key, which can never be read back.
    if (freshKey && !_database->Created()) {
        DataFolder::Sync(folder);
        _database->Exec("DELETE FROM secrets");
    }
    return true;
}

void SecureStore::Close() {
    _missing.clear();
    _database.reset();
    explicit_bzero(_key.data(), _key.size());
}

bool SecureStore::EnsureOpen() { return Database() != nullptr; }

SqliteDatabase* SecureStore::Database() {
    // A failed Open leaves _database null, so the next call tries again.
    if (!_database) Open(DataFolder::Root());
    return _database.get();
}

bool SecureStore::Set(const std::string& key, const std::string& value) {
    // Forgotten before the outcome is known: after a failed write the next Get simply asks the
    // file again.
    _missing.erase(key);
    SqliteDatabase* database = Database();
    sqlite3_stmt* statement = database ? database->Statement(WriteSql) : nullptr;
    if (!statement) return false;
    // Fresh for every write, even of the same key: two values masked with one key and nonce would
    // share a keystream, and XORing them would cancel it.
    Nonce nonce;
    if (!RandomBytes(nonce.data(), nonce.size())) {
        Log::Error("secure store: no random source");
        return false;
    }
    // The marker is masked with the value: "abc" is stored as 7 bytes, and an empty secret as 4,
    // which keeps it distinct from a missing one.
    Bytes data(std::begin(Magic), std::end(Magic));
    data.insert(data.end(), value.begin(), value.end());
    Mask(data, _key, nonce);
    BindKey(statement, key);
    sqlite3_bind_blob(statement, 2, nonce.data(), static_cast<int>(nonce.size()), SQLITE_STATIC);
    sqlite3_bind_blob(statement, 3, data.data(), static_cast<int>(data.size()), SQLITE_STATIC);
    return database->Run(statement, "write secret");
}

std::optional<std::string> SecureStore::Get(const std::string& key) {
    if (_missing.count(key)) return std::nullopt;
    SqliteDatabase* database = Database();
    sqlite3_stmt* statement = database ? database->Statement(SelectSql) : nullptr;
    if (!statement) return std::nullopt;
    BindKey(statement, key);
    std::optional<std::string> result;
    const int step = sqlite3_step(statement);
    // Only a completed search proves the key absent; an error such as a busy database is not
    // remembered, so the next call looks again.
    if (step == SQLITE_DONE) _missing.insert(key);
    if (step == SQLITE_ROW &&
        sqlite3_column_bytes(statement, 0) == static_cast<int>(sizeof(Nonce))) {
        Nonce nonce;
        std::memcpy(nonce.data(), sqlite3_column_blob(statement, 0), nonce.size());
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 1));
        // Copied because SQLite's blob pointer is valid only until the statement moves on or is
        // reset, and Mask works in place.
        Bytes data(blob, blob + sqlite3_column_bytes(statement, 1));
        // XOR with the same keystream undoes the masking.
        Mask(data, _key, nonce);
        if (data.size() >= sizeof Magic && std::memcmp(data.data(), Magic, sizeof Magic) == 0)
            result.emplace(data.begin() + sizeof Magic, data.end());
        else
            Log::Warning("secure store: a stored secret could not be read back");
        explicit_bzero(data.data(), data.size());
    }
    // Ends the read, which would otherwise keep its lock on the database, and must come after the
    // last use of the column data.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

// Reads and unmasks the whole value, so a stored secret that cannot be read back counts as absent.
bool SecureStore::Has(const std::string& key) { return Get(key).has_value(); }

// Leaves _missing alone: the next Get finds no row and records the key itself.
void SecureStore::Delete(const std::string& key) {
    SqliteDatabase* database = Database();
    sqlite3_stmt* statement = database ? database->Statement(DeleteSql) : nullptr;
    if (!statement) return;
    BindKey(statement, key);
    database->Run(statement, "delete secret");
}

void SecureStore::DeleteAll() {
    if (SqliteDatabase* database = Database()) database->Exec("DELETE FROM secrets");
}

} // namespace platform
