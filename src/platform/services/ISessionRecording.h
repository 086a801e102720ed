#pragma once
#include <string>

namespace platform {

// The session-recording analytics service: started with a project key, then sent event names.
class ISessionRecording {
public:
    virtual ~ISessionRecording() = default;
    virtual void Start(const std::string& projectKey) = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

} // namespace platform
