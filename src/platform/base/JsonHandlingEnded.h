#pragma once
#include <stdexcept>

namespace platform {

// Thrown by a read inside an absent value of an empty answer (no connection, or text that was not JSON).
// Answer handlers catch it at their edge: the handling simply stops there, and the slot is not told.
class JsonHandlingEnded : public std::runtime_error {
public:
    JsonHandlingEnded() : std::runtime_error("read inside an absent value of an empty answer") {}
};

} // namespace platform
