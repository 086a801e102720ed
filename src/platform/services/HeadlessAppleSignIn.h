/*
 * Notes what each sign-in asked for and posts the scripted result through the guard. The request
 * flags hold the latest call only, while the count covers every call.
 */
#pragma once
#include "platform/services/IAppleSignIn.h"
#include "platform/base/LifetimeGuard.h"

namespace platform {

// Answers every sign-in with the result the test scripted (by default an error: cancelled).
class HeadlessAppleSignIn : public IAppleSignIn {
public:
    bool IsSupported() const override { return _supported; }
    void SignIn(bool requestEmail, bool requestFullName, std::function<void(const AppleSignInResult&)> done) override {
        ++_signIns;
        _requestedEmail = requestEmail;
        _requestedFullName = requestFullName;
        // The result is copied at the call, so a later ScriptResult changes only the sign-ins that
        // follow.
        _guard.Post([result = _result, done = std::move(done)] {
            if (done) done(result);
        });
    }

    // Changes only what IsSupported reports; SignIn answers either way.
    void SetSupported(bool supported) { _supported = supported; }
    void ScriptResult(AppleSignInResult result) { _result = std::move(result); }
    int SignIns() const { return _signIns; }
    bool RequestedEmail() const { return _requestedEmail; }
    bool RequestedFullName() const { return _requestedFullName; }

    // Static, so it can initialize _result before any constructor body runs; only the two error
    // fields are set.
    static AppleSignInResult CancelledResult() {
        AppleSignInResult result;
        result.ErrorCode = "1001";
        result.ErrorText = "The user canceled the authorization attempt.";
        return result;
    }

private:
    bool _supported = true;
    AppleSignInResult _result = CancelledResult();
    int _signIns = 0;
    bool _requestedEmail = false;
    bool _requestedFullName = false;
    LifetimeGuard _guard;
};

} // namespace platform
