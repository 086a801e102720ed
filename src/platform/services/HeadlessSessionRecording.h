/*
 * Keeps the started flag, the latest project key and the events sent in memory, where a test can
 * read them back.
 */
#pragma once
#include "platform/services/AnalyticsEventLog.h"
#include "platform/services/ISessionRecording.h"

namespace platform {

class HeadlessSessionRecording : public ISessionRecording {
public:
    void Start(const std::string& projectKey) override {
        _projectKey = projectKey;
        _started = true;
    }
    // Does not look at _started, so events sent before Start are recorded too.
    void SendEvent(const std::string& name) override { _events.Record({name, {}, {}}); }

    bool IsStarted() const { return _started; }
    const std::string& ProjectKey() const { return _projectKey; }
    AnalyticsEventLog& Events() { return _events; }

private:
    bool _started = false;
    std::string _projectKey;
    AnalyticsEventLog _events;
};

} // namespace platform
