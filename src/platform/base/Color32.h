#pragma once
#include <cstdint>

namespace platform {

struct Color;

// An RGBA colour with 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel times 255, rounded half to even and clamped to 0..255.
    Color32(const Color& color);

    bool operator==(const Color32&) const = default;
};

} // namespace platform
