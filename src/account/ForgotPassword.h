/*
 * Declares a one-field password form whose submit result arrives later through
 * OnForgotPasswordResponse, so the screen's state has to survive between the two calls.
 */
#pragma once
#include "account/PasswordForm.h"

// The first step of a password recovery: the e-mail the secure code goes to.
class ForgotPassword : public PasswordForm {
public:
    inline static const std::string EmailName = "Email";
    inline static const std::string SubmitName = "Submit";
    inline static const std::string SignupName = "SignupButton";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnSubmitClicked();
    void EmailCheck();
    void GoToSignup();
    void OnForgotPasswordResponse(bool success, const std::string& message, const std::string& error);

    CheckedField _email;
    // Result of the last EmailCheck; OnSubmitClicked sends nothing while it is false.
    bool _emailValidation = false;
};
