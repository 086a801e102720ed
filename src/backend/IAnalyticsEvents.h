#pragma once
#include <string>

// Where connectors send analytics events; the notifications and analytics service implements it.
class IAnalyticsEvents {
public:
    virtual ~IAnalyticsEvents() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
};
