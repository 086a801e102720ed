#pragma once
#include "platform/services/IRemoteConfig.h"
#include "platform/base/LifetimeGuard.h"

namespace platform {

// Answers as if from the server with the values a test set, unless told to answer from the
// cache, with the defaults, or to fail.
class HeadlessRemoteConfig : public IRemoteConfig {
public:
    enum class Outcome { Server, Cached, Default, Failure };

    void Initialize(std::function<void(bool)> done) override;
    bool IsSignedIn() const override { return _signedIn; }
    void SignInAnonymously(std::function<void(bool)> done) override;
    void SetCustomUserId(const std::string& userId) override { _customUserId = userId; }
    void Fetch(std::function<void(const RemoteConfigAnswer&)> completed) override;

    // Test side.
    void SetOutcome(Outcome outcome) { _outcome = outcome; }
    void SetValue(const std::string& key, const std::string& value) { _values[key] = value; }
    const std::string& CustomUserId() const { return _customUserId; }
    int Fetches() const { return _fetches; }
    int SignIns() const { return _signIns; }

private:
    Outcome _outcome = Outcome::Server;
    std::map<std::string, std::string> _values;
    std::string _customUserId;
    bool _signedIn = false;
    int _fetches = 0;
    int _signIns = 0;
    LifetimeGuard _guard;
};

} // namespace platform
