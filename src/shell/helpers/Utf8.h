#pragma once
#include <cstddef>
#include <string_view>

// Texts are UTF-8; lengths that the user sees count characters, not bytes.
struct Utf8 {
    // Byte length of the character starting at text[at] (1 for a stray continuation byte).
    static std::size_t CharLength(std::string_view text, std::size_t at) {
        auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        return at + length > text.size() ? text.size() - at : length;
    }

    static std::size_t CharCount(std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = 0; at < text.size(); at += CharLength(text, at))
            ++count;
        return count;
    }
};
