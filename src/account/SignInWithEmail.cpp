/*
 * Checks the e-mail and password form, sends the sign-in and handles its answer. OnLoginClicked
 * validates both fields, locks the buttons, assigns the response callback and calls Login;
 * OnLoginAnswer then goes to Home or puts the error where it belongs and unlocks the form. The
 * last address used is kept in the device's preferences and fills the field when the screen is
 * shown again.
 */
#include "account/SignInWithEmail.h"

#include "account/SignInSteps.h"
#include "backend/AccountHandler.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "home/model/HomeState.h"
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

using platform::PlayerPrefs;

void SignInWithEmail::Awake() {
    EmailForm::Awake();
    // A set back button means the form was built already; going on would add the title and the
    // listeners a second time.
    if (_backButton) return;
    ViewBuilder::Title("SignInWithEmail/Title", gameObject());
    _backButton = ViewBuilder::BouncyButton(BackName, gameObject());
    AddButton(SignupName, [](EmailForm& form) { static_cast<SignInWithEmail&>(form).OnSignupClicked(); });
    AddButton(ForgotPasswordName, [](EmailForm& form) { static_cast<SignInWithEmail&>(form).OnForgotPassClicked(); });
}

void SignInWithEmail::Show(const GoToScreenSignal& gotoScreenSignal) {
    EmailForm::Show(gotoScreenSignal);
    // A signal for another screen still reaches the base class, but must not reset this form or
    // log its event.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    const std::string previous = PlayerPrefs::GetString(Strings::PreviousEmail);
    if (!previous.empty()) _emailField->SetTextWithoutNotify(previous);
    _actionBackground->SetColor(ColorHelper::LightGrayColorButton);
    ResetFields();
    if (_analytics) _analytics->LogEvent("sign_in_with_email_screen");
}

void SignInWithEmail::PasswordCheck() {
    CheckPasswordLength();
    if (!Email().empty()) EmailCheck();
    UpdateButtonColor();
}

void SignInWithEmail::OnLoginClicked() {
    if (!_accountHandler) return;
    _accountHandler->SetSignUp(false);
    if (_analytics) _analytics->LogEvent("button_click_login");
    EmailCheck();
    // PasswordCheck skips an empty e-mail, so the separate EmailCheck above is what covers an
    // empty field. Both have to run before the validation flags are read.
    PasswordCheck();
    if (!_emailValidation || !_passwordValidation) return;
    SetButtonsInteractable(false);
    // Stored before the answer, so the address is offered again even after a refused attempt.
    PlayerPrefs::SetString(Strings::PreviousEmail, Email());
    ShowLoading(true);
    platform::Ref<SignInWithEmail> self(this);
    _accountHandler->OnLoginResponse = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnLoginAnswer(success, message, error);
    };
    _accountHandler->Login(Email(), Password(), false);
    // Reset as soon as the request is sent, without waiting for the answer, so a refused sign-in
    // has cleared this state too.
    HomeState::ChibiForcedPlayed = false;
    HomeState::ChibiForcedPlaying = false;
    if (_chibiRuviHandler) _chibiRuviHandler->ChibiClear();
}

void SignInWithEmail::OnLoginAnswer(bool success, const std::string& message, const std::string& error) {
    HideLoading();
    if (success) {
        // The profile's address comes first for the onboarding key; the typed one is used only
        // without profile data.
        const std::string email = _profileData ? _profileData->email : Email();
        PlayerPrefs::SetInt(Strings::UserKey(Strings::OnBoardingSeen, email), 1);
        HomeState::RefreshChibiRuvi = true;
        const std::string userId = _profileData ? std::to_string(_profileData->user_id) : "0";
        SignInSteps::Report(*_accountHandler, userId, _platformSettings.BuildVersion, ABTestMessage::logged_in);
        _accountHandler->SetUserDevice();
        GoToScreen(::ScreenName::Home, ::ScreenName::SignInWithEmail);
        return;
    }
    // The code decides where the error shows. "001" keeps the address and offers a resend with the
    // text "Login/Error001", "002" marks the password field and "008" the e-mail field; other
    // codes show the back end's message.
    if (error == "001") {
        PlayerPrefs::SetString(Strings::EmailLogin, Email());
        ShowError("Login/Error" + error, ErrorTypes::ResendEmail, false);
    } else if (error == "002") {
        MarkPasswordInvalid("Login/Error002a");
        UpdateButtonColor();
    } else if (error == "008") {
        MarkEmailInvalid("SignInWithEmail/Email not registered");
    } else {
        ShowBackendError(message);
    }
    // Reached only after a failure, so the user can correct the form and try again.
    SetButtonsInteractable(true);
}

void SignInWithEmail::OnSignupClicked() { GoToScreen(::ScreenName::Signup, ::ScreenName::SignInWithEmail); }
void SignInWithEmail::OnForgotPassClicked() {
    GoToScreen(::ScreenName::ForgotPassword, ::ScreenName::SignInWithEmail);
}
void SignInWithEmail::OnBackClicked() {
    if (IsActive) GoToScreen(::ScreenName::Login, ::ScreenName::SignInWithEmail);
}
