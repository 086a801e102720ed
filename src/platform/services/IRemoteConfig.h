#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

// Where a fetched configuration came from; the numbers are the service's own.
enum class RemoteConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct RemoteConfigAnswer {
    bool Succeeded = false;
    RemoteConfigOrigin Origin = RemoteConfigOrigin::Default;
    std::string Error;
    std::map<std::string, std::string> Values;

    std::string GetString(const std::string& key, const std::string& fallback = "") const {
        auto it = Values.find(key);
        return it == Values.end() ? fallback : it->second;
    }
    // "true"/"false" in any case, or a number (non-zero is true).
    bool GetBool(const std::string& key, bool fallback = false) const;
};

// Remote key values behind an anonymous sign-in. Every answer arrives on the main thread.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void Initialize(std::function<void(bool ok)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignInAnonymously(std::function<void(bool ok)> done) = 0;
    virtual void SetCustomUserId(const std::string& userId) = 0;
    virtual void Fetch(std::function<void(const RemoteConfigAnswer&)> completed) = 0;
};

} // namespace platform
