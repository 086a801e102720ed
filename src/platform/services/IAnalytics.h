#pragma once
#include <string>

namespace platform {

// The engine's analytics: custom events by name with at most one parameter. May throw; callers catch.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

} // namespace platform
