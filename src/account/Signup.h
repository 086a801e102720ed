#pragma once
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "account/SignInChoices.h"

#include <string>

struct ABTestingData;

// Creating an account: e-mail (the form), guest, Google, Facebook and Apple; a new account lands
// on the first onboarding page. Showing it stops a coach playback left running.
class Signup : public SignInChoices {
public:
    inline static const std::string HeadingName = "Heading";
    inline static const std::string TermsName = "Terms";
    inline static const std::string PolicyName = "Policy";
    inline static const std::string LoginName = "LoginButton";
    inline static const std::string GoogleScreenSignup = "signup";
    inline static const std::string CoachName = "Coach";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnMailClicked() override;
    void OnGoogleClicked() override;
    void OnTermsClicked();
    void OnPolicyClicked();
    void OnLoginClicked();

    std::string _tempMail;

protected:
    bool IsSignupScreen() const override { return true; }
    void SetButtonsInteractable(bool interactable) override;

private:
    void StopCoachPlayback();

    std::shared_ptr<ABTestingData> _abTestingData;
    platform::Ref<platform::Text> _heading;
    platform::Ref<platform::Image> _coach;
};
