#pragma once
#include "backend/IAnalyticsEvents.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// The analytics events as the screens and connectors sent them: "name" or "name:parameter=value".
class RecordedAnalytics : public IAnalyticsEvents {
public:
    void LogEvent(const std::string& name) override { Events.push_back(name); }
    void LogEvent(const std::string& name, const std::string& parameter, int value) override {
        Events.push_back(name + ":" + parameter + "=" + std::to_string(value));
    }
    bool Has(const std::string& name) const { return std::find(Events.begin(), Events.end(), name) != Events.end(); }
    std::vector<std::string> Events;
};

} // namespace testsupport
