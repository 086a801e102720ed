/*
 * Tells the two build environments apart by fixed 32-bit values.
 */
#pragma once
#include <cstdint>

enum class EnvironmentTypes : std::int32_t {
    Development = 0,
    Production = 1,
};
