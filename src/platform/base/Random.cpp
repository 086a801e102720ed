/*
 * Draws all numbers from one generator, seeded from std::random_device on first use unless
 * InitState sets a seed.
 */
#include "platform/base/Random.h"

namespace platform {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    const float unit = std::generate_canonical<float, 24>(Generator());
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

} // namespace platform
