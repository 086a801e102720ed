#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A 128-bit content hash, as asset bundles are versioned by. Its text is 32 lowercase
// hexadecimal digits.
struct Hash128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    bool IsValid() const { return High != 0 || Low != 0; }
    std::string ToString() const;
    // Up to 32 hexadecimal digits (fewer are padded on the right with zeros, as the engine read
    // them); anything else gives nothing.
    static std::optional<Hash128> TryParse(const std::string& text);
    // The zero hash for empty or malformed text.
    static Hash128 Parse(const std::string& text);

    bool operator==(const Hash128&) const = default;
    auto operator<=>(const Hash128&) const = default;
};

} // namespace platform
