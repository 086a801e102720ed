#pragma once
#include "account/SignInChoices.h"

#include <memory>
#include <string>

namespace platform {
struct DeepLink;
}
class ChallengesHandler;

// Sign-in to an existing account (landing on Home), and the app's deep-link receiver: it stays
// enabled for the whole process, so it takes every link and the stored browser sign-in token
// whichever screen is shown. "code" links are challenge invitations, "tk" ends a Google sign-in.
class Login : public SignInChoices {
public:
    inline static const std::string SignupName = "SignupButton";
    inline static const std::string GoogleScreenLogin = "login";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnMailClicked() override;
    void OnGoogleClicked() override;
    void OnSignupClicked();

    void Instance_LinkActivated(const platform::DeepLink& link);
    // The browser sign-in's token: refused unless a Google sign-in of this app is pending.
    void DeepLinkSignIn(const std::string& token);
    // The invitation query cut to what the confirmation reads; empty for a link without a code.
    static std::string InvitationQuery(const platform::DeepLink& link);

protected:
    bool IsSignupScreen() const override { return false; }
    void SetButtonsInteractable(bool interactable) override;

private:
    void OnDeepLinkProfile(bool success);

    std::shared_ptr<ChallengesHandler> _challengesHandler;
    platform::Ref<platform::Button> _signupButton;
    int _deepLinkSubscription = 0;
};
