#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <functional>
#include <memory>
#include <string>

struct ChallengeData;

namespace platform {
class Button;
class InputField;
class Text;
} // namespace platform

// An older popup asking for the opponent's e-mail address. No screen name stands for it, so no
// navigation signal opens it; whoever holds it opens it with the signal's actions.
class ChallengeInvite : public ScreenBase {
public:
    inline static const std::string EmailInputName = "EmailInput";
    inline static const std::string EmailValidationName = "EmailValidation";
    inline static const std::string YesName = "Yes";
    inline static const std::string NoName = "No";
    // A fixed text, not a localisation key.
    inline static const std::string EmptyText = "Cannot be empty";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Acts only on a signal naming this popup's object.
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    // Keeps the signal's confirm and cancel actions and empties the field and its label.
    void Open(const GoToScreenSignal& gotoScreenSignal);

    void OnYesClicked();
    void OnNoClicked();
    bool Validate();

    platform::InputField* EmailInput() const { return _emailInput.Get(); }
    platform::Text* ValidationLabel() const { return _emailValidation.Get(); }

private:
    void Close(std::function<void()> action);

    platform::Ref<platform::InputField> _emailInput;
    platform::Ref<platform::Text> _emailValidation;
    platform::Ref<platform::Button> _yesButton;
    platform::Ref<platform::Button> _noButton;
    int _yesListener = 0;
    int _noListener = 0;
    std::function<void()> _confirmCallback;
    std::function<void()> _cancelCallback;
    std::shared_ptr<ChallengeData> _challengeData;
};
