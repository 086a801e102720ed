/*
 * Adds a code field and a resend button to PasswordForm, with a local check and a separate answer
 * handler for each of the two requests.
 */
#pragma once
#include "account/PasswordForm.h"

// The secure code sent by e-mail; it can be sent again once per visit.
class VerifyCode : public PasswordForm {
public:
    inline static const std::string CodeName = "Code";
    inline static const std::string ContinueName = "Continue";
    inline static const std::string ResendName = "Resend";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnContinueClicked();
    void OnResendClicked();
    void CodeCheck();
    void OnVerifyCodeResponse(bool success, const std::string& message, const std::string& error);
    void OnResendResponse();

    CheckedField _code;
    platform::Ref<platform::Button> _resendButton;
    // Says only that CodeCheck found a code that is not empty, never that the back end accepted
    // it.
    bool _codeValidation = false;
};
