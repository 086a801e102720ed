#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A decoded picture: RGBA8, rows top to bottom.
struct Picture {
    std::string Name;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // Width * Height * 4

    bool IsValid() const {
        return Width > 0 && Height > 0 && Pixels.size() == static_cast<size_t>(Width) * Height * 4;
    }
};

} // namespace platform
