/*
 * Converts the hash to and from hexadecimal text, with High as the first 16 digits and Low as the
 * last 16.
 */
#include "platform/base/Hash128.h"

#include <cctype>

namespace platform {

std::string Hash128::ToString() const {
    static const char* digits = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Digits are filled from the right: i = 0 takes the lowest four bits into the last place
        // of each half.
        text[15 - i] = digits[(High >> (4 * i)) & 0xF];
        text[31 - i] = digits[(Low >> (4 * i)) & 0xF];
    }
    return text;
}

std::optional<Hash128> Hash128::TryParse(const std::string& text) {
    if (text.empty() || text.size() > 32) return std::nullopt;
    Hash128 hash;
    for (size_t i = 0; i < 32; ++i) {
        // Past the end of the text the digit stays 0, so "1a" gives High = 0x1a00000000000000 and
        // Low = 0.
        int value = 0;
        if (i < text.size()) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            if (c >= '0' && c <= '9') value = c - '0';
            else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
            else return std::nullopt;
        }
        std::uint64_t& half = i < 16 ? hash.High : hash.Low;
        half = (half << 4) | static_cast<std::uint64_t>(value);
    }
    return hash;
}

Hash128 Hash128::Parse(const std::string& text) { return TryParse(text).value_or(Hash128{}); }

} // namespace platform
