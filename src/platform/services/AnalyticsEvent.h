#pragma once
#include <string>
#include <variant>

namespace platform {

// One custom analytics event: a name with at most one int or text parameter.
struct AnalyticsEvent {
    std::string Name;
    std::string ParameterName;
    std::variant<std::monostate, int, std::string> Value;

    bool HasParameter() const { return !std::holds_alternative<std::monostate>(Value); }
    bool operator==(const AnalyticsEvent&) const = default;
};

} // namespace platform
