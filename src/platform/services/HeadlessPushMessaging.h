#pragma once
#include "platform/services/AnalyticsEventLog.h"
#include "platform/services/IPushMessaging.h"
#include "platform/base/LifetimeGuard.h"

namespace platform {

// Push messaging without a provider: the dependency check answers with a settable status, and
// a test delivers tokens and messages from a thread of its own as the provider would.
class HeadlessPushMessaging : public IPushMessaging {
public:
    void CheckDependencies(std::function<void(PushDependencyStatus)> done) override;
    void SetTokenReceived(std::function<void(const std::string&)> handler) override { _tokenReceived = std::move(handler); }
    void SetMessageReceived(std::function<void(const PushMessage&)> handler) override { _messageReceived = std::move(handler); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { _analyticsEnabled = enabled; }
    void LogEvent(const std::string& name) override { _events.Record({name, {}, {}}); }
    void LogEvent(const std::string& name, const std::string& parameter, int value) override {
        _events.Record({name, parameter, value});
    }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        _events.Record({name, parameter, value});
    }

    // Test side.
    void SetDependencyStatus(PushDependencyStatus status) { _status = status; }
    int DependencyChecks() const { return _checks; }
    // Each runs a worker thread that hands the callback to the main thread, and returns once
    // that thread has finished; the handler runs at the next MainThread::Drain.
    void DeliverTokenFromThread(const std::string& token);
    void DeliverMessageFromThread(const PushMessage& message);
    bool AnalyticsCollectionEnabled() const { return _analyticsEnabled; }
    AnalyticsEventLog& Events() { return _events; }

private:
    PushDependencyStatus _status = PushDependencyStatus::Available;
    int _checks = 0;
    bool _analyticsEnabled = false;
    std::function<void(const std::string&)> _tokenReceived;
    std::function<void(const PushMessage&)> _messageReceived;
    AnalyticsEventLog _events;
    LifetimeGuard _guard;
};

} // namespace platform
