/*
 * Collects an e-mail address, checks it locally and asks the back end to start a password
 * recovery. Show prefills the field from the stored address, EmailCheck keeps the flag, the field
 * message and the button colour in step, and OnSubmitClicked sends only when that flag holds. The
 * answer either stores the address for the next screen and moves to VerifyCode, or puts an error
 * on the field or the screen.
 */
#include "account/ForgotPassword.h"

#include "account/PageViews.h"
#include "account/ValidationStrings.h"
#include "backend/AccountHandler.h"
#include "backend/ForgotPasswordData.h"
#include "backend/IAnalyticsEvents.h"
#include "platform/runtime/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/model/Strings.h"

void ForgotPassword::Awake() {
    PasswordForm::Awake();
    // A second Awake must not build the field and buttons again.
    if (_email.Field) return;
    _email = CheckedField::Build(EmailName, gameObject(), false);
    _email.Field->SetContentType(platform::InputField::ContentType::EmailAddress);
    AddAction(SubmitName, "ForgotPassword/Submit", [this] { OnSubmitClicked(); });
    PageViews::Button(SignupName, "ForgotPassword/Signup", gameObject());
    if (!_backButton) _backButton = PageViews::Button("Back", "Common/Back", gameObject());
}

void ForgotPassword::OnEnable() {
    PasswordForm::OnEnable();
    PageViews::OnTap(*this, gameObject()->FindChild(SignupName)->GetComponent<platform::Button>(), [this] { GoToSignup(); });
    platform::Ref<ForgotPassword> self(this);
    _email.Field->onEndEdit.AddListener([self](const std::string&) {
        // The field can end its edit while the screen is being left, so a check is made only while
        // it is active.
        if (self && self->IsActive) self->EmailCheck();
    });
}

void ForgotPassword::OnDisable() {
    PasswordForm::OnDisable();
    // No field keeps this button, so it is found by name; Awake must have built it first.
    gameObject()->FindChild(SignupName)->GetComponent<platform::Button>()->onClick.RemoveAllListeners();
    _email.Field->onEndEdit.RemoveAllListeners();
}

void ForgotPassword::Show(const GoToScreenSignal& gotoScreenSignal) {
    PasswordForm::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _emailValidation = false;
    _email.Clear();
    const std::string previous = platform::PlayerPrefs::GetString(Strings::PreviousEmail);
    if (!previous.empty()) {
        // Setting the text without notifying keeps the field's listeners quiet; the check is then
        // made directly.
        _email.Field->SetTextWithoutNotify(previous);
        EmailCheck();
    }
    _email.Neutral();
    SetActionInteractable(true);
    // The prefill's message goes; its flag and the button colour stay.
    _email.ClearMessage();
    // With no stored address the flag is still false, so the button takes its invalid colour but
    // can be tapped, and that tap brings up the empty-field message.
    SetActionColor(_emailValidation);
    if (_analytics) _analytics->LogEvent("forgotPassword_screen");
}

void ForgotPassword::EmailCheck() {
    // Starts from valid and lets either failing test lower it, so a corrected address clears an
    // earlier failure. Empty text is tested first to get its own message rather than the format
    // one.
    _emailValidation = true;
    _email.ClearMessage();
    const std::string email = _email.Text();
    if (email.empty()) {
        _email.Fail("ValidationStrings/EmailEmpty");
        _emailValidation = false;
    } else if (!ValidationStrings::IsValidEmail(email)) {
        _email.Fail("ValidationStrings/EnterValidEmail");
        _emailValidation = false;
    }
    SetActionColor(_emailValidation);
}

void ForgotPassword::OnSubmitClicked() {
    // Checks again because the text may have changed since the last end of edit.
    EmailCheck();
    if (!_emailValidation || !_accountHandler) return;
    SetActionInteractable(false);
    ShowLoading(true);
    platform::Ref<ForgotPassword> self(this);
    // The callback is set before the request is sent, so an answer that comes at once still finds
    // it. The Ref lets it do nothing when the screen is gone.
    _accountHandler->OnForgotPasswordResponse = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnForgotPasswordResponse(success, message, error);
    };
    _accountHandler->ForgotPassword(_email.Text());
}

void ForgotPassword::OnForgotPasswordResponse(bool success, const std::string& message, const std::string& error) {
    // Loading is hidden and the button unlocked before the branches, so the user can try again
    // after any failure.
    HideLoading();
    SetActionInteractable(true);
    if (success) {
        if (_forgotPasswordData) _forgotPasswordData->Email = _email.Text();
        GoToScreen(::ScreenName::VerifyCode);
        return;
    }
    // Code 015 marks the field itself and lowers the flag. Code 014 becomes the key
    // "ForgotPassword/Error014", and other codes show the back end's own message.
    if (error == "015") {
        _email.Fail("SignInWithEmail/Email not registered");
        _emailValidation = false;
        SetActionColor(false);
    } else if (error == "014") {
        ShowBackendError("ForgotPassword/Error" + error);
    } else {
        ShowBackendError(message);
    }
}

// Hands the typed address on with the signal.
void ForgotPassword::GoToSignup() { GoToScreen(::ScreenName::Signup, ::ScreenName::ForgotPassword, _email.Text()); }

void ForgotPassword::OnBackClicked() {
    if (IsActive) GoToScreen(::ScreenName::SignInWithEmail);
}

// Undoes the lock set by OnSubmitClicked when no answer came.
void ForgotPassword::TimeoutFallback() { SetActionInteractable(true); }
