#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, with '=' padding).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);
    // Whitespace is skipped; anything else outside the alphabet, or a wrong length or padding,
    // gives nothing.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace platform
