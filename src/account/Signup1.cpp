/*
 * Creates an account from e-mail and password, or upgrades the current guest to one. A press
 * validates the fields locally, then asks the back end about the address, and only a valid answer
 * leads to GuestUpdate or Signup. A new account is signed in with the same credentials before the
 * language page opens, while an upgraded guest goes straight to Home. Each step assigns its
 * response callback before sending, and _email and _password carry the input through the whole
 * chain.
 */
#include "account/Signup1.h"

#include "account/AccountSettings.h"
#include "account/SignInSteps.h"
#include "backend/AccountHandler.h"
#include "backend/AccountTypeData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "backend/ProfileHandler.h"
#include "home/model/HomeState.h"
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

using platform::PlayerPrefs;

void Signup1::Awake() {
    EmailForm::Awake();
    // The back button is set once the form is built, so a repeated Awake stops here.
    if (_backButton) return;
    ViewBuilder::Title("Signup1/Title", gameObject());
    _backButton = ViewBuilder::BouncyButton(BackName, gameObject());
    AddButton(LoginName, [](EmailForm& form) { static_cast<Signup1&>(form).OnLoginClicked(); });
    AddButton(TermsName, [](EmailForm& form) { static_cast<Signup1&>(form).OnTermsClicked(); });
    AddButton(PolicyName, [](EmailForm& form) { static_cast<Signup1&>(form).OnPolicyClicked(); });
}

void Signup1::Show(const GoToScreenSignal& gotoScreenSignal) {
    EmailForm::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_analytics) _analytics->LogEvent("signup1_screen");
    // The address comes with the signal, so the field is overwritten on every visit, also with an
    // empty text when none was carried.
    _emailField->SetTextWithoutNotify(gotoScreenSignal.Text);
    ResetFields();
}

void Signup1::PasswordCheck() {
    CheckPasswordLength();
    UpdateButtonColor();
}

void Signup1::OnSignupClicked() {
    if (!_accountHandler) return;
    _accountHandler->SetSignUp(true);
    if (_analytics) _analytics->LogEvent("button_click_signup");
    EmailCheck();
    PasswordCheck();
    if (!_emailValidation || !_passwordValidation) return;
    SetButtonsInteractable(false);
    ShowLoading(true);
    // Copies of the fields are kept, so the later requests use exactly the address that was
    // validated, even if the fields change in between.
    _email = Email();
    _password = Password();
    platform::Ref<Signup1> self(this);
    _accountHandler->OnValidateEmailResponse = [self](bool valid, const std::string&) {
        if (self) self->OnValidateEmailAnswer(valid);
    };
    _accountHandler->ValidateEmail(_email);
}

void Signup1::OnValidateEmailAnswer(bool valid) {
    HideLoading();
    if (!valid) {
        MarkEmailInvalid(Strings::ValidationStrings_EnterValidEmail);
        UpdateButtonColor();
        SetButtonsInteractable(true);
        return;
    }
    ShowLoading(true);
    platform::Ref<Signup1> self(this);
    // A guest already has an account, so it is updated instead of a second one being created.
    // Missing account type data counts as not being a guest.
    if (_accountTypeData && _accountTypeData->IsGuest()) {
        HomeState::ChibiForcedPlayed = false;
        HomeState::ChibiForcedPlaying = false;
        _accountHandler->OnGuestUpdateResponse = [self](bool success, const std::string& message,
                                                        const std::string& error, const std::string&) {
            if (self) self->OnGuestUpdateAnswer(success, message, error);
        };
        _accountHandler->GuestUpdate("", "", _email, _password, 1);
    } else {
        _accountHandler->OnSignupResponse = [self](bool success, const std::string& message, const std::string& error,
                                                   const std::string& userId) {
            if (self) self->OnSignupAnswer(success, message, error, userId);
        };
        _accountHandler->Signup("", "", _email, _password, 1);
    }
}

// The shared end of a failed request: the buttons were locked in OnSignupClicked and have to be
// released here, or the form could not be sent again.
void Signup1::Failed(const std::string& message) {
    HideLoading();
    ShowBackendError(message);
    SetButtonsInteractable(true);
}

void Signup1::OnSignupAnswer(bool success, const std::string& message, const std::string& error,
                             const std::string& userId) {
    // An address that is already taken is not treated as a failure: the flow goes on and tries to
    // sign in with the password just entered.
    if (!success && error != AddressTaken) {
        // Codes with a text of their own are mapped to its key: "017" and "018" share
        // "Common/Error018", while "003" gives "Signup/Error003". Other codes show the back end's
        // message.
        if (error == "017" || error == "018")
            Failed("Common/Error018");
        else if (error == "019" || error == "010" || error == "003")
            Failed("Signup/Error" + error);
        else
            Failed(message);
        return;
    }
    if (_notificationHandler) _notificationHandler->RegisteredButNotRun();
    PlayerPrefs::SetString(Strings::PreviousEmail, _email);
    // A taken address gets this far too, but no account was created for it, so it is not reported
    // as a sign-up.
    if (success)
        SignInSteps::Report(*_accountHandler, userId, _platformSettings.BuildVersion, ABTestMessage::sign_up);
    SignInAfterSignup();
}

void Signup1::OnGuestUpdateAnswer(bool success, const std::string& message, const std::string& error) {
    // Tested before the general failure below, which would otherwise show an error instead of
    // trying the sign-in.
    if (!success && error == AddressTaken) {
        SignInAfterSignup();
        return;
    }
    if (!success) {
        Failed(message);
        return;
    }
    if (_notificationHandler) _notificationHandler->RegisteredButNotRun();
    PlayerPrefs::SetString(Strings::PreviousEmail, _email);
    HomeState::RefreshChibiRuvi = true;
    _accountHandler->SetUserDevice();
    const std::string userId = _profileData ? std::to_string(_profileData->user_id) : "0";
    SignInSteps::Report(*_accountHandler, userId, _platformSettings.BuildVersion, ABTestMessage::logged_in);
    if (_profileHandler) {
        // The empty callback replaces an earlier one, so the profile's answer triggers nothing of
        // another screen. Going to Home does not depend on that answer.
        _profileHandler->OnProfileResponse = [](bool, const std::string&) {};
        _profileHandler->GetMyProfile();
    }
    HideLoading();
    GoToScreen(::ScreenName::Home, ::ScreenName::Signup1);
}

// Called with loading still shown from the previous step; OnSignInAfterSignup is what hides it.
void Signup1::SignInAfterSignup() {
    platform::Ref<Signup1> self(this);
    _accountHandler->OnLoginResponse = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnSignInAfterSignup(success, message, error);
    };
    _accountHandler->Login(_email, _password, true);
}

void Signup1::OnSignInAfterSignup(bool success, const std::string& message, const std::string& error) {
    HideLoading();
    if (success) {
        HomeState::RefreshChibiRuvi = true;
        _accountHandler->SetUserDevice();
        GoToScreen(::ScreenName::LanguageSelection, ::ScreenName::Signup1);
        return;
    }
    // Every failure ends on the e-mail sign-in screen, but the codes differ: "001" stores the
    // address and shows an error, "002" stores it silently, "008" only shows an error, and the
    // rest show the back end's message.
    if (error == "001" || error == "002") PlayerPrefs::SetString(Strings::EmailLogin, _email);
    if (error == "001" || error == "008")
        ShowBackendError("Login/Error" + error);
    else if (error != "002")
        ShowBackendError(message);
    GoToScreen(::ScreenName::SignInWithEmail, ::ScreenName::Signup1);
    // The buttons are released although the screen is being left, so the form can be used when the
    // user comes back.
    SetButtonsInteractable(true);
}

void Signup1::OnTermsClicked() { SignInSteps::OpenPage(AccountSettings::TermsPageAddress(), "terms page"); }
void Signup1::OnPolicyClicked() { SignInSteps::OpenPage(AccountSettings::PrivacyPageAddress(), "privacy page"); }
void Signup1::OnLoginClicked() { GoToScreen(::ScreenName::Login, ::ScreenName::Signup1); }
void Signup1::OnBackClicked() {
    if (IsActive) GoToScreen(::ScreenName::Signup, ::ScreenName::Signup1);
}
