#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

struct ChallengeData;

namespace platform {
class Button;
class InputField;
class Text;
} // namespace platform

// The opponent's e-mail address typed in, for a user who skipped the contact list.
class ChallengeChooseEmail : public ScreenBase {
public:
    inline static const std::string EmailInputName = "EmailInput";
    inline static const std::string EmailValidationName = "EmailValidation";
    inline static const std::string NextName = "Next";
    inline static const std::string BackName = "Back";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    // Writes the reason into the validation label when the field is empty or no e-mail address.
    bool Validate();
    void OnNextClicked();

    platform::InputField* EmailInput() const { return _challengeEmailInput.Get(); }
    platform::Text* ValidationLabel() const { return _emailValidationLabel.Get(); }

private:
    platform::Ref<platform::InputField> _challengeEmailInput;
    platform::Ref<platform::Text> _emailValidationLabel;
    platform::Ref<platform::Button> _nextButton;
    int _nextListener = 0;
    std::shared_ptr<ChallengeData> _challengeData;
};
