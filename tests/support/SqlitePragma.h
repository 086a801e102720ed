#pragma once
#include <filesystem>
#include <string>

// The first value a pragma gives on a read-only connection of its own to `file` ("cannot open"
// when there is none): how another reader finds the file, apart from the store's connection.
std::string PragmaOf(const std::filesystem::path& file, const char* pragma);
