/*
 * Turns each LogEvent call into one AnalyticsEvent in a log that Events exposes; a failure set on
 * that log comes out of LogEvent as an exception.
 */
#pragma once
#include "platform/services/AnalyticsEventLog.h"
#include "platform/services/IAnalytics.h"

namespace platform {

class HeadlessAnalytics : public IAnalytics {
public:
    // The last empty braces leave Value as monostate, so HasParameter is false.
    void LogEvent(const std::string& name) override { _events.Record({name, {}, {}}); }
    void LogEvent(const std::string& name, const std::string& parameter, int value) override {
        _events.Record({name, parameter, value});
    }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        _events.Record({name, parameter, value});
    }
    AnalyticsEventLog& Events() { return _events; }

private:
    AnalyticsEventLog _events;
};

} // namespace platform
