/*
 * Sends the typed code to the account handler and goes on to ResetPassword when it is accepted.
 * CodeCheck is the local test, run when an edit ends and again on Continue; it sets
 * _codeValidation and the colour of the action. Each request locks buttons and fills its response
 * slot just before the call. The forgot-password data supplies the address and also takes the
 * code.
 */
#include "account/VerifyCode.h"

#include "account/PageViews.h"
#include "backend/AccountHandler.h"
#include "backend/ForgotPasswordData.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

void VerifyCode::Awake() {
    PasswordForm::Awake();
    // The field is set once built, so a repeated Awake adds no second set of views.
    if (_code.Field) return;
    _code = CheckedField::Build(CodeName, gameObject(), false);
    AddAction(ContinueName, "VerifyCode/Continue", [this] { OnContinueClicked(); });
    _resendButton = PageViews::Button(ResendName, "VerifyCode/Resend", gameObject());
    if (!_backButton) _backButton = PageViews::Button("Back", "Common/Back", gameObject());
}

void VerifyCode::OnEnable() {
    PasswordForm::OnEnable();
    PageViews::OnTap(*this, _resendButton.Get(), [this] { OnResendClicked(); });
    platform::Ref<VerifyCode> self(this);
    _code.Field->onEndEdit.AddListener([self](const std::string&) {
        if (self && self->IsActive) self->CodeCheck();
    });
}

void VerifyCode::OnDisable() {
    PasswordForm::OnDisable();
    if (_resendButton) _resendButton->onClick.RemoveAllListeners();
    _code.Field->onEndEdit.RemoveAllListeners();
}

void VerifyCode::Show(const GoToScreenSignal& gotoScreenSignal) {
    PasswordForm::Show(gotoScreenSignal);
    // A signal for another screen must not wipe the code typed here.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _code.Clear();
    _resendButton->SetInteractable(true);
    SetActionInteractable(true);
    _code.ClearMessage();
    _code.Neutral();
    _codeValidation = false;
    SetActionColor(false);
}

void VerifyCode::CodeCheck() {
    _codeValidation = true;
    _code.ClearMessage();
    // Only an empty code fails here; whether it is the right one is for the back end to say.
    if (_code.Text().empty()) {
        _code.Fail("VerifyCode/InvalidCode");
        _codeValidation = false;
    }
    SetActionColor(_codeValidation);
}

void VerifyCode::OnContinueClicked() {
    // The flag may still be false from Show or from an earlier refusal, so it is worked out afresh
    // from the present text.
    CodeCheck();
    if (!_codeValidation || !_accountHandler) return;
    SetActionInteractable(false);
    // Resend is locked too, so that no resend can start while the code is being checked.
    _resendButton->SetInteractable(false);
    // Stored before the answer is known: a refused code stays there until the next try overwrites
    // it.
    if (_forgotPasswordData) _forgotPasswordData->SecureCode = _code.Text();
    ShowLoading(true);
    platform::Ref<VerifyCode> self(this);
    _accountHandler->OnVerifyCodeResponse = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnVerifyCodeResponse(success, message, error);
    };
    _accountHandler->VerifyCode(_forgotPasswordData ? _forgotPasswordData->Email : std::string(), _code.Text());
}

void VerifyCode::OnVerifyCodeResponse(bool success, const std::string& message, const std::string& error) {
    HideLoading();
    if (success) {
        GoToScreen(::ScreenName::ResetPassword);
        return;
    }
    // Error "004" gives "SecureCode/Error004", "011" is reported at the field itself, and other
    // errors show the back end's message.
    if (error == "004")
        ShowBackendError("SecureCode/Error" + error);
    else if (error == "011")
        _code.Fail("VerifyCode/InvalidCode");
    else
        ShowBackendError(message);
    SetActionInteractable(true);
    _resendButton->SetInteractable(true);
    // The typed code is not cleared, so the user can correct it; the action regains its colour
    // once CodeCheck passes.
    _code.MarkInvalid();
    _codeValidation = false;
    SetActionColor(false);
}

void VerifyCode::OnResendClicked() {
    if (!_accountHandler) return;
    _resendButton->SetInteractable(false);
    ShowLoading(true);
    platform::Ref<VerifyCode> self(this);
    // The resend answers through this screen's slot, not the first screen's.
    _accountHandler->OnForgotPasswordResponse = [self](bool, const std::string&, const std::string&) {
        if (self) self->OnResendResponse();
    };
    _accountHandler->ForgotPassword(_forgotPasswordData ? _forgotPasswordData->Email : std::string());
}

void VerifyCode::OnResendResponse() {
    HideLoading();
    // Stays locked whether the resend worked or not, as the answer's arguments are ignored. Show,
    // a refused code or TimeoutFallback unlocks it.
    _resendButton->SetInteractable(false);
    _code.ClearMessage();
    _code.Clear();
}

void VerifyCode::OnBackClicked() {
    if (IsActive) GoToScreen(::ScreenName::ForgotPassword);
}

// Undoes the locks of both requests, so one that got no answer leaves neither button stuck.
void VerifyCode::TimeoutFallback() {
    SetActionInteractable(true);
    _resendButton->SetInteractable(true);
}
