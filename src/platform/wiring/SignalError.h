#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Misuse of a signal bus: firing, subscribing to or unsubscribing from an undeclared signal.
class SignalError : public std::runtime_error {
public:
    explicit SignalError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace platform
