#pragma once
#include "account/CheckedField.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Image;
} // namespace platform
class AccountHandler;
struct ForgotPasswordData;
class IAnalyticsEvents;

// What the password recovery and change screens share: the connector and the shared recovery
// record, the action button whose colour tells whether the form's checks passed, and the coach.
class PasswordForm : public ScreenBase {
public:
    inline static const std::string CoachName = "Coach";

    void Construct(platform::DiContainer& container) override;
    void Start() override;

    platform::Button* ActionButton() const { return _actionButton.Get(); }

protected:
    // Builds the action button: a tap bounces it, then runs operation while the screen is active.
    platform::Button* AddAction(const std::string& name, const std::string& key, std::function<void()> operation);
    // Red while the checks passed, grey otherwise; it stays tappable either way.
    void SetActionColor(bool valid);
    void SetActionInteractable(bool interactable);
    // Wires a password field's eye button.
    void WireEye(CheckedField& field);
    void ShowBackendError(const std::string& message);
    // The coach is larger on a tablet; set when the screen starts.
    bool _placeCoach = true;

    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<ForgotPasswordData> _forgotPasswordData;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    platform::Ref<platform::Button> _actionButton;
    platform::Ref<platform::Image> _coach;
};
