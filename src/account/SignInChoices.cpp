/*
 * Turns a press on a sign-in choice into a request and its answer into the next screen. A press
 * passes through AddButton's bounce to a handler, which shows loading, assigns the answer
 * callbacks on the account handler and then sends the request. The answer hides loading and either
 * shows an error and gives the buttons back, or navigates, with IsSignupScreen picking the
 * destination. Construct supplies the handlers a press needs, Awake the buttons and Start the
 * Apple manager.
 */
#include "account/SignInChoices.h"

#include "account/SignInSteps.h"
#include "backend/AccountHandler.h"
#include "backend/AccountTypeData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "backend/ProfileHandler.h"
#include "home/model/HomeState.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

void SignInChoices::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _accountHandler = container.TryResolve<AccountHandler>();
    _accountTypeData = container.TryResolve<AccountTypeData>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _notificationData = container.TryResolve<NotificationData>();
    _profileHandler = container.TryResolve<ProfileHandler>();
    // The settings are copied into a value member, so when none are registered the member keeps
    // what it had and needs no null check. The handlers above can stay null, which is why the
    // operations test _accountHandler before sending.
    if (auto settings = container.TryResolve<PlatformSettings>()) _platformSettings = *settings;
}

// Reuses a child of this name if it already carries a button and builds one otherwise. The
// listener is added in both cases, so calling this twice for one name would run the operation
// twice per press.
platform::Button* SignInChoices::AddButton(const std::string& name, std::function<void(SignInChoices&)> operation) {
    platform::Button* button = nullptr;
    if (auto* existing = gameObject()->FindChild(name)) button = existing->GetComponent<platform::Button>();
    if (!button) button = ViewBuilder::BouncyButton(name, gameObject());
    platform::Ref<SignInChoices> self(this);
    platform::Ref<platform::Button> pressed(button);
    button->onClick.AddListener([self, pressed, operation] {
        if (!self || !self->IsActive) return;
        // The screen is checked again after the bounce, because it may have been left or destroyed
        // while the animation ran. With the check at the press alone, a late operation could
        // navigate away from a screen the user no longer sees.
        ViewBuilder::Bounce(pressed.Get(), [self, operation] {
            if (self && self->IsActive) operation(*self.Get());
        });
    });
    return button;
}

void SignInChoices::Start() {
    ScreenBase::Start();
    // A null manager marks a device without Apple sign-in: Update then has nothing to drive and
    // SocialSignIn refuses the press.
    if (platform::Services::AppleSignIn().IsSupported()) _appleAuthManager = std::make_unique<platform::AppleAuthManager>();
}

// The Apple answers are taken in the screen's frame.
void SignInChoices::Update() {
    ScreenBase::Update();
    if (_appleAuthManager) _appleAuthManager->Update();
}

void SignInChoices::Awake() {
    ScreenBase::Awake();
    // The mail button is made first, so once it is set the choices exist and a repeated Awake adds
    // no second listeners.
    if (_mailButton) return;
    _mailButton = AddButton(MailName, [](SignInChoices& s) { s.OnMailClicked(); });
    _guestButton = AddButton(GuestName, [](SignInChoices& s) { s.OnGuestClicked(); });
    _googleButton = AddButton(GoogleName, [](SignInChoices& s) { s.OnGoogleClicked(); });
    _facebookButton = AddButton(FacebookName, [](SignInChoices& s) { s.OnFacebookClicked(); });
    _appleButton = AddButton(AppleName, [](SignInChoices& s) { s.OnAppleClicked(); });
}

// Only the buttons come back here. _guestSignInOnItsWay stays set, so pressing Guest after a
// time-out waits for the first answer instead of sending a second request.
void SignInChoices::TimeoutFallback() { SetChoicesInteractable(true); }

void SignInChoices::SetChoicesInteractable(bool interactable) {
    SignInSteps::SetInteractable(_mailButton.Get(), interactable);
    SignInSteps::SetInteractable(_guestButton.Get(), interactable);
    SetButtonsInteractable(interactable);
}

void SignInChoices::OnGuestClicked() {
    if (!_accountHandler) return;
    ShowLoading(true);
    // Until the answer, no other way in: each guest sign-in would make an account.
    SetChoicesInteractable(false);
    if (_guestSignInOnItsWay) {
        platform::Log::Info(gameObject()->name() + ": a guest sign-in is on its way; waiting for its answer");
        return;
    }
    _guestSignInOnItsWay = true;
    platform::Ref<SignInChoices> self(this);
    // Assigned before GuestLogin is called, so that even an answer arriving during the call finds
    // its handler.
    _accountHandler->OnGuestLoginResponse = [self](bool success, const std::string& message, const std::string&) {
        if (!self) return;
        self->_guestSignInOnItsWay = false;
        if (!success) {
            self->HideLoading();
            self->ShowError(message, ErrorTypes::BackendValidation, false);
            self->SetChoicesInteractable(true);
            return;
        }
        HomeState::RefreshChibiRuvi = true;
        // MarkGuestForMerge and the e-mail sign-up form consult this record later to tell a guest
        // from a registered user.
        if (self->_accountTypeData) self->_accountTypeData->AccountType = AccountTypeData::Guest;
        self->_accountHandler->SetUserDevice();
        // Without profile data the id becomes "0", so the report still goes out.
        const std::string userId = self->_profileData ? std::to_string(self->_profileData->user_id) : "0";
        const bool signup = self->IsSignupScreen();
        SignInSteps::Report(*self->_accountHandler, userId, self->_platformSettings.BuildVersion,
                            signup ? ABTestMessage::sign_up : ABTestMessage::logged_in);
        // On success the choices stay off, since the screen is being left; Signup turns them on
        // again in its Show.
        self->HideLoading();
        if (signup)
            self->GoToScreen(::ScreenName::LanguageSelection, ::ScreenName::Signup);
        else
            self->GoToScreen(::ScreenName::Home, ::ScreenName::Login);
    };
    _accountHandler->GuestLogin();
    if (_analytics) _analytics->LogEvent("guest_button_click");
    platform::Services::SessionRecording().SendEvent("guest button click");
}

// Has to run before the sign-in request, while the account type still describes the old user. For
// anyone but a guest the stored value is left untouched.
void SignInChoices::MarkGuestForMerge() {
    if (_accountTypeData && _accountTypeData->IsGuest()) platform::PlayerPrefs::SetInt(Strings::GuestLoged, 1);
}

void SignInChoices::OnFacebookClicked() { SocialSignIn(false); }
void SignInChoices::OnAppleClicked() { SocialSignIn(true); }

void SignInChoices::SocialSignIn(bool apple) {
    if (!_accountHandler) return;
    // Leaves before loading is shown or an event logged, and keeps the dereference of the manager
    // further down from meeting null.
    if (apple && !_appleAuthManager) {
        platform::Log::Warning("Sign in with Apple is not offered on this device");
        SetButtonsInteractable(true);
        return;
    }
    const bool signup = IsSignupScreen();
    if (signup) MarkGuestForMerge();
    // The name is put together from screen and provider: Apple on the sign-up screen gives
    // "button_click_signup_apple", Facebook on the login screen "button_click_login_facebook".
    if (_analytics)
        _analytics->LogEvent(std::string("button_click_") + (signup ? "signup" : "login") + (apple ? "_apple" : "_facebook"));
    if (signup && !apple) SetButtonsInteractable(false);
    ShowLoading(false);
    platform::Ref<SignInChoices> self(this);
    _accountHandler->OnLoginResponse = [self](bool success, const std::string& message, const std::string&) {
        if (self) self->AfterSocialSignIn(success, message);
    };
    // One callback serves both providers. A cancel is the user's choice and not an error, so no
    // message is shown.
    auto cancelled = [self] {
        if (!self) return;
        self->HideLoading();
        self->SetButtonsInteractable(true);
    };
    _accountHandler->OnFacebookCanceled = cancelled;
    _accountHandler->OnAppleCanceled = cancelled;
    if (apple)
        _accountHandler->AppleLogin(*_appleAuthManager, _platformSettings, nullptr, signup);
    else
        _accountHandler->FBLogin(_platformSettings, nullptr, signup);
}

void SignInChoices::AfterSocialSignIn(bool success, const std::string& message) {
    HideLoading();
    if (!success) {
        ShowError(message, ErrorTypes::BackendValidation, false);
        SetButtonsInteractable(true);
        return;
    }
    HomeState::RefreshChibiRuvi = true;
    _accountHandler->SetUserDevice();
    if (IsSignupScreen()) {
        GoToScreen(::ScreenName::LanguageSelection, ::ScreenName::Signup);
        return;
    }
    // Only the login path marks onboarding as seen, under a key that belongs to this e-mail; a
    // sign-up has returned above and goes on to the language page with the mark unset.
    const std::string email = _profileData ? _profileData->email : std::string();
    platform::PlayerPrefs::SetInt(Strings::UserKey(Strings::OnBoardingSeen, email), 1);
    GoToScreen(::ScreenName::Home, ::ScreenName::Login);
}

void SignInChoices::ShowShortLoading() {
    ShowLoading(false);
    // Loading goes away after one second whether or not the sign-in has answered, so it does not
    // depend on a callback.
    StartCoroutine(Co_HideLoadingAfter(GoogleLoadingSeconds));
}

platform::Coroutine SignInChoices::Co_HideLoadingAfter(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    HideLoading();
}
