#pragma once
#include <string>

#include "shell/model/InvariantNumber.h"

// Typed lookups in a text-to-text table, read in the invariant culture; the default when the
// key is missing or its text does not parse.
struct DictionaryStringStringExt {
    template <class Table>
    static double GetDouble(const Table& table, const std::string& key, double defaultValue) {
        auto it = table.find(key);
        if (it == table.end())
            return defaultValue;
        return InvariantNumber::ParseDouble(it->second).value_or(defaultValue);
    }

    template <class Table>
    static int GetInt(const Table& table, const std::string& key, int defaultValue) {
        auto it = table.find(key);
        if (it == table.end())
            return defaultValue;
        return InvariantNumber::ParseInt(it->second).value_or(defaultValue);
    }

    template <class Table>
    static std::string GetString(const Table& table, const std::string& key, const std::string& defaultValue) {
        auto it = table.find(key);
        return it == table.end() ? defaultValue : std::string(it->second);
    }
};
