#pragma once
#include <cstdint>
#include <random>

namespace platform {

// Process-wide seedable random numbers.
class Random {
public:
    static void InitState(std::uint32_t seed) { Generator().seed(seed); }
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    static float value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937& Generator();
};

} // namespace platform
