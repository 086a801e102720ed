#pragma once
#include <cstdint>

// The app-wide text size.
enum class FontSizeState : std::int32_t {
    Default = 0,
    Increased = 1,
};
