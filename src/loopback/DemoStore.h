#pragma once
#include "platform/store/SqliteDatabase.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <string>

namespace loopback {

// The demo back end's state: one SQLite file (owner-only), shared by every request the back end
// answers. Rows come back as JSON objects keyed by column name; every call holds the store's lock.
class DemoStore {
public:
    inline static const char* const FileName = "demo-backend.sqlite";

    // Opens or creates folder/FileName (the folder too); false when only memory could be used.
    bool Open(const std::filesystem::path& folder);
    const std::filesystem::path& File() const { return _db.File(); }

    // Runs sql with the values bound to its "?"s in order; the rows it gives.
    nlohmann::json Rows(const char* sql, const nlohmann::json& values = nlohmann::json::array());
    // The first row, or null.
    nlohmann::json Row(const char* sql, const nlohmann::json& values = nlohmann::json::array());
    // Runs a change; the row id of the last insert.
    long long Change(const char* sql, const nlohmann::json& values = nlohmann::json::array());

    // Held by a handler that reads and changes in several steps.
    std::recursive_mutex& Lock() { return _mutex; }

private:
    platform::SqliteDatabase _db;
    std::recursive_mutex _mutex;
};

} // namespace loopback
