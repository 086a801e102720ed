#pragma once
#include "account/EmailForm.h"

#include <string>

// Signs an existing account in with e-mail and password and lands on Home.
class SignInWithEmail : public EmailForm {
public:
    inline static const std::string LoginName = "LoginButton";
    inline static const std::string SignupName = "SignupButton";
    inline static const std::string ForgotPasswordName = "ForgotPasswordButton";
    inline static const std::string BackName = "Back";

    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    // Also checks the e-mail again when it is not empty.
    void PasswordCheck() override;
    void OnLoginClicked();
    void OnSignupClicked();
    void OnForgotPassClicked();

protected:
    std::string ActionName() const override { return LoginName; }
    void OnActionClicked() override { OnLoginClicked(); }

private:
    void OnLoginAnswer(bool success, const std::string& message, const std::string& error);
};
