#pragma once
#include "platform/services/IAppleSignIn.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Sign in with Apple through the device's service, whose answers wait in the manager until its
// owner lets it process them (once a frame).
class AppleAuthManager : public IAppleSignIn {
public:
    bool IsSupported() const override;
    void SignIn(bool requestEmail, bool requestFullName, std::function<void(const AppleSignInResult&)> done) override;
    // Runs the answers that have arrived, in order.
    void Update();
    std::size_t PendingAnswers() const { return _answers->size(); }

private:
    using Answer = std::function<void()>;
    // Shared with the service's callbacks, which may outlive the manager.
    std::shared_ptr<std::vector<Answer>> _answers = std::make_shared<std::vector<Answer>>();
};

} // namespace platform
