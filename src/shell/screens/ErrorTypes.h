#pragma once
#include <cstdint>

// The kinds of the error popup.
enum class ErrorTypes : std::int32_t {
    Timeout = 0,
    BackendValidation = 1,
    ResendEmail = 2,
    SlowInternet = 3,
    NoInternet = 4,
    PointsNotSent = 5,
};
