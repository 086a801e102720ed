#pragma once
#include "account/EmailForm.h"

#include <string>

// Creates an account with e-mail and password (or turns the guest account into one), signs it in
// at once and lands on the first onboarding page; an address that has an account already signs in.
class Signup1 : public EmailForm {
public:
    inline static const std::string SignupName = "SignupButton";
    inline static const std::string LoginName = "LoginButton";
    inline static const std::string TermsName = "Terms";
    inline static const std::string PolicyName = "Policy";
    inline static const std::string BackName = "Back";
    // The back end's code for an address that already has an account.
    inline static const std::string AddressTaken = "009";

    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void PasswordCheck() override;
    void OnSignupClicked();
    void OnTermsClicked();
    void OnPolicyClicked();
    void OnLoginClicked();

protected:
    std::string ActionName() const override { return SignupName; }
    void OnActionClicked() override { OnSignupClicked(); }

private:
    void OnValidateEmailAnswer(bool valid);
    void OnSignupAnswer(bool success, const std::string& message, const std::string& error, const std::string& userId);
    void OnGuestUpdateAnswer(bool success, const std::string& message, const std::string& error);
    void SignInAfterSignup();
    void OnSignInAfterSignup(bool success, const std::string& message, const std::string& error);
    void Failed(const std::string& message);

    // The address and password the request under way was sent with.
    std::string _email;
    std::string _password;
};
