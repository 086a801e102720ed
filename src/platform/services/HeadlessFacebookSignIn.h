/*
 * Keeps both the script that decides the answers and a record of what was asked. Log-in state
 * changes when a posted log-in answer runs or at once in LogOut, and it decides whether the
 * scripted token is visible.
 */
#pragma once
#include "platform/services/IFacebookSignIn.h"
#include "platform/base/LifetimeGuard.h"

#include <optional>

namespace platform {

// A scripted Facebook: the test says how the next log-in ends and what the profile holds.
class HeadlessFacebookSignIn : public IFacebookSignIn {
public:
    enum class LoginOutcome { Success, Cancelled, NotCompleted, Error };

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> done) override;
    // Only counts the call; it does not look at whether initialization happened.
    void ActivateApp() override { ++_activations; }
    void SetNativeShareDialog() override { _nativeShareDialog = true; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FacebookLoginResult&)> done) override;
    bool IsLoggedIn() const override { return _loggedIn; }
    // The scripted token stays in _token while logged out, but callers then get a
    // default-constructed one.
    FacebookAccessToken CurrentAccessToken() const override { return _loggedIn ? _token : FacebookAccessToken{}; }
    void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> done) override;
    void LogOut() override;

    // Test side.
    void SetInitializes(bool initializes) { _initializes = initializes; }
    // The outcome applies to log-ins started afterwards, but the token is replaced at once, even
    // for a user already logged in. Leaving the token out puts the default one back.
    void ScriptLogin(LoginOutcome outcome, FacebookAccessToken token = {"headless-fb-token", "1000"});
    void SetProfile(const std::string& firstName, const std::string& lastName, const std::string& email);
    void SetGraphError(std::optional<std::string> error) { _graphError = std::move(error); }
    int Activations() const { return _activations; }
    bool NativeShareDialog() const { return _nativeShareDialog; }
    const std::vector<std::string>& RequestedPermissions() const { return _permissions; }
    const std::vector<std::string>& Queries() const { return _queries; }
    int LogOuts() const { return _logOuts; }

private:
    bool _initializes = true;
    bool _initialized = false;
    int _activations = 0;
    bool _nativeShareDialog = false;
    LoginOutcome _outcome = LoginOutcome::Success;
    FacebookAccessToken _token{"headless-fb-token", "1000"};
    bool _loggedIn = false;
    // An empty JSON object until SetProfile, so earlier queries succeed without any profile
    // fields.
    std::string _profileJson = "{}";
    // Not used up by a query: each GraphGet fails with it until nullopt is set.
    std::optional<std::string> _graphError;
    // Replaced by each log-in, whereas _queries keeps growing.
    std::vector<std::string> _permissions;
    std::vector<std::string> _queries;
    int _logOuts = 0;
    LifetimeGuard _guard;
};

} // namespace platform
