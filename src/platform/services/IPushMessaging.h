#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

enum class PushDependencyStatus { Available, UpdateRequired, Unavailable };

struct PushMessage {
    bool HasNotification = false; // a notification part with title and body
    std::string Title;
    std::string Body;
    std::map<std::string, std::string> Data;
};

// Push messaging with its analytics. The provider calls back on its own threads; the service
// hands every answer to the main thread, so handlers run during MainThread::Drain.
class IPushMessaging {
public:
    // The provider's standard event names.
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventSignUp = "sign_up";
    static constexpr const char* EventShare = "share";

    virtual ~IPushMessaging() = default;
    virtual void CheckDependencies(std::function<void(PushDependencyStatus)> done) = 0;
    virtual void SetTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void SetMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // May throw; callers catch.
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

} // namespace platform
