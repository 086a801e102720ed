#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A container could not hand out an object: nothing bound, a cycle, a missing settings resource.
class BindingError : public std::runtime_error {
public:
    explicit BindingError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace platform
