/*
 * Runs the form that replaces a forgotten password. Awake builds the widgets once, OnEnable and
 * OnDisable add and remove their listeners, and Show resets the form. Two flags, one per field,
 * are set by the checks and decide both the action button's color and whether a request is sent.
 * The answer returns through a callback stored in the account handler.
 */
#include "account/ResetPassword.h"

#include "account/PageViews.h"
#include "account/ValidationStrings.h"
#include "backend/AccountHandler.h"
#include "backend/ForgotPasswordData.h"
#include "backend/IAnalyticsEvents.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

void ResetPassword::Awake() {
    PasswordForm::Awake();
    // A repeated Awake must not build a second set of widgets; the first field serves as the mark
    // that they exist.
    if (_new.Field) return;
    _new = CheckedField::Build(NewName, gameObject(), true);
    _confirm = CheckedField::Build(ConfirmName, gameObject(), true);
    AddAction(ContinueName, "ResetPassword/Continue", [this] { OnContinueClicked(); });
    PageViews::Button(LoginName, "ResetPassword/Login", gameObject());
    if (!_backButton) _backButton = PageViews::Button("Back", "Common/Back", gameObject());
}

void ResetPassword::OnEnable() {
    PasswordForm::OnEnable();
    _new.SetMasked(true);
    _confirm.SetMasked(true);
    WireEye(_new);
    WireEye(_confirm);
    // No member keeps the login button, so it is found by name here and in OnDisable. Awake must
    // have built it before.
    PageViews::OnTap(*this, gameObject()->FindChild(LoginName)->GetComponent<platform::Button>(), [this] { OnLoginClicked(); });
    platform::Ref<ResetPassword> self(this);
    // The Ref is tested before use because the listener may outlive the screen, and an inactive
    // screen skips the check.
    _new.Field->onEndEdit.AddListener([self](const std::string&) {
        if (self && self->IsActive) self->NewPasswordCheck();
    });
    _confirm.Field->onEndEdit.AddListener([self](const std::string&) {
        if (self && self->IsActive) self->ConfirmPasswordCheck();
    });
}

// Without this, each new OnEnable would stack another set of listeners and run the checks several
// times per edit.
void ResetPassword::OnDisable() {
    PasswordForm::OnDisable();
    for (auto* field : {&_new, &_confirm}) {
        if (field->Eye) field->Eye->onClick.RemoveAllListeners();
        field->Field->onEndEdit.RemoveAllListeners();
    }
    gameObject()->FindChild(LoginName)->GetComponent<platform::Button>()->onClick.RemoveAllListeners();
}

void ResetPassword::Show(const GoToScreenSignal& gotoScreenSignal) {
    PasswordForm::Show(gotoScreenSignal);
    // A signal naming another screen reaches only the base class and leaves the typed passwords
    // alone.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    SetActionInteractable(true);
    for (auto* field : {&_new, &_confirm}) {
        field->Clear();
        field->SetMasked(true);
        field->ClearMessage();
        field->Neutral();
    }
    _newValidation = false;
    _confirmValidation = false;
    UpdateColor();
    if (_analytics) _analytics->LogEvent("resetPassword_screen");
}

void ResetPassword::NewPasswordCheck() {
    _newValidation = true;
    _new.ClearMessage();
    if (!ValidationStrings::IsLongEnoughPassword(_new.Text())) {
        _new.Fail("ValidationStrings/Minimum8Characters2");
        _newValidation = false;
    } else {
        _new.Neutral();
    }
    // Editing the first password can break or mend the match, so a confirmation already typed is
    // judged again. An empty one is left without an error until the user gets to it.
    if (!_confirm.Text().empty()) ConfirmPasswordCheck();
    UpdateColor();
}

void ResetPassword::ConfirmPasswordCheck() {
    _confirmValidation = true;
    _confirm.ClearMessage();
    // Length is tested before equality, so "abc" typed in both fields fails here as too short
    // although the two match.
    if (!ValidationStrings::IsLongEnoughPassword(_confirm.Text())) {
        _confirm.Fail("ValidationStrings/Minimum8Characters2");
        _confirmValidation = false;
    } else if (_confirm.Text() != _new.Text()) {
        _confirm.Fail("ValidationStrings/DoesNotMatch");
        _confirmValidation = false;
    } else {
        _confirm.Neutral();
    }
    UpdateColor();
}

void ResetPassword::OnContinueClicked() {
    NewPasswordCheck();
    if (!_newValidation) return;
    // Needed although NewPasswordCheck may have run it already: that call skips an empty
    // confirmation, which has to be refused here.
    ConfirmPasswordCheck();
    if (!_confirmValidation || !_accountHandler) return;
    SetActionInteractable(false);
    ShowLoading(true);
    platform::Ref<ResetPassword> self(this);
    // Set before the request so that even an immediate answer finds it. Assignment replaces the
    // callback of an earlier try.
    _accountHandler->OnResetPasswordResponse = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnResetPasswordResponse(success, message, error);
    };
    const std::string email = _forgotPasswordData ? _forgotPasswordData->Email : std::string();
    const std::string code = _forgotPasswordData ? _forgotPasswordData->SecureCode : std::string();
    // The new password fills both password arguments; the checks above have just shown that the
    // confirmation equals it.
    _accountHandler->ResetPassword(email, _new.Text(), _new.Text(), code);
}

void ResetPassword::OnResetPasswordResponse(bool success, const std::string& message, const std::string& error) {
    HideLoading();
    // On success the button stays disabled; the next Show enables it again.
    if (success) {
        GoToScreen(::ScreenName::SignInWithEmail);
        return;
    }
    ShowBackendError(error == "013" || error == "014" ? "SecureCode/Error" + error : message);
    SetActionInteractable(true);
}

void ResetPassword::OnLoginClicked() { GoToScreen(::ScreenName::Login); }

void ResetPassword::OnBackClicked() {
    if (IsActive) GoToScreen(::ScreenName::ForgotPassword);
}

void ResetPassword::TimeoutFallback() { SetActionInteractable(true); }
