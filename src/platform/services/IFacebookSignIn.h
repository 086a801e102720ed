#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct FacebookLoginResult {
    bool LoggedIn = false;
    bool Cancelled = false;
    std::string Error;
};

struct FacebookAccessToken {
    std::string TokenString;
    std::string UserId;
};

// The raw JSON text of a graph query, or its error.
struct FacebookGraphResult {
    std::string RawResult;
    std::string Error;
};

// The vendor's sign-in SDK. Callbacks arrive on the main thread.
class IFacebookSignIn {
public:
    virtual ~IFacebookSignIn() = default;
    virtual bool IsInitialized() const = 0;
    // done runs once the SDK has started (IsInitialized then tells whether it did).
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetNativeShareDialog() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual FacebookAccessToken CurrentAccessToken() const = 0;
    virtual void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> done) = 0;
    virtual void LogOut() = 0;
};

} // namespace platform
