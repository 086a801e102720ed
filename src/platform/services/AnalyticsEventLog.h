#pragma once
#include "platform/services/AnalyticsEvent.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// What a headless analytics service was sent, and an optional failure it raises instead,
// because the callers are expected to catch analytics failures.
class AnalyticsEventLog {
public:
    void Record(AnalyticsEvent event) {
        if (_failure) throw std::runtime_error(*_failure);
        _events.push_back(std::move(event));
    }
    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }
    // Every later event throws with this message; nullopt stops that.
    void FailWith(std::optional<std::string> message) { _failure = std::move(message); }

private:
    std::vector<AnalyticsEvent> _events;
    std::optional<std::string> _failure;
};

} // namespace platform
