/*
 * Two jobs meet here: the login screen's own buttons, and the links and browser tokens that finish
 * a sign-in or carry an invitation. A token comes either from a link's "tk" value or from the
 * secure store polled in Update, and both ways lead to DeepLinkSignIn. Once the account handler
 * accepts the token, the profile is requested, and its answer continues in OnDeepLinkProfile,
 * which picks the next screen. The stored GoogleScreen key tells through all these steps whether
 * the attempt began on sign-up or on login.
 */
#include "account/Login.h"

#include "account/AccountSettings.h"
#include "account/SignInSteps.h"
#include "backend/AccountHandler.h"
#include "backend/ChallengesHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "backend/ProfileHandler.h"
#include "home/model/HomeState.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/IDeepLinks.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"
#include "platform/services/Services.h"
#include "platform/base/Url.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/Strings.h"

using platform::PlayerPrefs;

namespace {

// The size test comes first because the subtraction is unsigned: with a 3-character text and a
// 5-character end it would wrap round to a huge offset.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Changes ASCII letters only, so the result does not depend on the device's locale; other bytes
// stay as they are.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

void Login::Construct(platform::DiContainer& container) {
    SignInChoices::Construct(container);
    // The handler may be missing; invitation links are then ignored for a signed-in user.
    _challengesHandler = container.TryResolve<ChallengesHandler>();
}

void Login::Awake() {
    SignInChoices::Awake();
    if (!gameObject()->FindChild("Title")) ViewBuilder::Title("Login/Title", gameObject());
    // The cast holds because the button belongs to this screen, so the SignInChoices passed in is
    // a Login.
    if (!_signupButton)
        _signupButton = AddButton(SignupName, [](SignInChoices& s) { static_cast<Login&>(s).OnSignupClicked(); });
}

void Login::OnEnable() {
    SignInChoices::OnEnable();
    platform::Ref<Login> self(this);
    // The callback holds a Ref, tested before use, so a link that arrives after the screen is
    // destroyed does nothing.
    _deepLinkSubscription = platform::Services::DeepLinks().Subscribe([self](const platform::DeepLink& link) {
        if (self) self->Instance_LinkActivated(link);
    });
}

void Login::OnDisable() {
    SignInChoices::OnDisable();
    if (_deepLinkSubscription != 0) platform::Services::DeepLinks().Unsubscribe(_deepLinkSubscription);
    // Zero stands for "not subscribed", so a second disable does not unsubscribe the same id
    // again.
    _deepLinkSubscription = 0;
}

void Login::Show(const GoToScreenSignal& gotoScreenSignal) {
    SignInChoices::Show(gotoScreenSignal);
    // The base handles the signal first, whatever screen it names; the steps below are for this
    // screen alone.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_appleButton) _appleButton->gameObject()->SetActive(false);
    SetChoicesInteractable(true);
    if (_analytics) _analytics->LogEvent("login_screen");
}

// Covers just the Facebook and Apple buttons; the sign-up button is not touched here.
void Login::SetButtonsInteractable(bool interactable) {
    SignInSteps::SetInteractable(_facebookButton.Get(), interactable);
    SignInSteps::SetInteractable(_appleButton.Get(), interactable);
}

void Login::OnMailClicked() {
    if (_analytics) _analytics->LogEvent("button_click_mail");
    GoToScreen(::ScreenName::SignInWithEmail, ::ScreenName::Login);
}

void Login::OnGoogleClicked() {
    ShowShortLoading();
    if (_accountHandler) _accountHandler->GoogleLogin(GoogleScreenLogin);
}

void Login::OnSignupClicked() { GoToScreen(::ScreenName::Signup, ::ScreenName::Login); }

void Login::Update() {
    SignInChoices::Update();
    // Checked on every update, because the token is left in the store and not announced by a call
    // to this class.
    if (!platform::SecureStore::Has(Strings::FirebaseDeepToken)) return;
    // Taken out first: a refused token is not tried again every frame.
    const std::string token = platform::SecureStore::Get(Strings::FirebaseDeepToken).value_or("");
    platform::SecureStore::Delete(Strings::FirebaseDeepToken);
    DeepLinkSignIn(token);
}

// Builds the query afresh from two known values, so other parameters of the link never reach the
// back end. For example code=ab12, user_from=7 and lang=en give "code=ab12&user_from=7". A missing
// sender is simply left out.
std::string Login::InvitationQuery(const platform::DeepLink& link) {
    const auto code = link.Query.find("code");
    if (code == link.Query.end() || code->second.empty()) return {};
    std::string query = "code=" + platform::Url::Encode(code->second);
    const auto from = link.Query.find("user_from");
    if (from != link.Query.end()) query += "&user_from=" + platform::Url::Encode(from->second);
    return query;
}

void Login::Instance_LinkActivated(const platform::DeepLink& link) {
    // An invitation takes precedence: a link with both "code" and "tk" never gets as far as the
    // token, even when its code is empty.
    if (link.Query.count("code")) {
        const std::string query = InvitationQuery(link);
        if (query.empty()) {
            platform::Log::Warning("An invitation link without a code was dropped");
            return;
        }
        if (!SignInSteps::SignedIn()) {
            // Kept under a single key, so a second invitation opened before signing in replaces
            // the first.
            PlayerPrefs::SetString(Strings::CreateChallenge, query);
            return;
        }
        if (!_challengesHandler) return;
        // Held weakly, since the callback stays in the challenges handler and should not keep the
        // notification handler alive.
        std::weak_ptr<NotificationHandler> notifications = _notificationHandler;
        _challengesHandler->OnConfirmChallengeResponse = [notifications](bool success, const std::string& message,
                                                                         const std::string& error) {
            // A success with any other message leaves no notice. An accepted challenge and every
            // failure are passed on through ChallengeDeepData.
            if (success && message != "ChallengeList/ChallengeAccepted") return;
            if (auto handler = notifications.lock())
                handler->ChallengeDeepData = NotificationHandler::ChallengeDeep{message, true, error};
        };
        _challengesHandler->ConfirmNewChallenge(query);
        return;
    }
    const auto token = link.Query.find("tk");
    if (token != link.Query.end()) DeepLinkSignIn(token->second);
}

// Everything after the LoginWithDeepLink test relies on the token having been accepted; a refused
// one changes nothing further here. The profile answer arrives later, so the last steps are in
// OnDeepLinkProfile.
void Login::DeepLinkSignIn(const std::string& token) {
    if (!_accountHandler) return;
    const std::string screen = PlayerPrefs::GetString(Strings::GoogleScreen);
    if (!_accountHandler->LoginWithDeepLink(token)) return;
    const bool signup = screen == AccountHandler::SignupScreen;
    _accountHandler->SetSignUp(signup);
    if (signup) _accountHandler->GoogleDeepLinkActivated = true;
    if (_notificationHandler) _notificationHandler->CancelRunButNotSignedIn();
    HomeState::RefreshChibiRuvi = true;
    _accountHandler->SetUserDevice();
    _accountHandler->UpdateFirebaseToken(_notificationData ? _notificationData->FirebaseToken : std::string());
    if (!_profileHandler) {
        // Without a profile handler no answer would ever come, so the attempt ends as a failed
        // one, which also takes the loading view down.
        OnDeepLinkProfile(false);
        return;
    }
    platform::Ref<Login> self(this);
    // Set before the request, so that even an immediate answer finds its callback.
    _profileHandler->OnProfileResponse = [self](bool success, const std::string&) {
        if (self) self->OnDeepLinkProfile(success);
    };
    _profileHandler->GetMyProfile();
}

// Uses the account handler without a test, because DeepLinkSignIn, its only caller, has already
// returned if there is none.
void Login::OnDeepLinkProfile(bool success) {
    _accountHandler->ConfirmDeepLinkSignIn(success);
    const std::string email = _profileData ? _profileData->email : std::string();
    const bool hasScreen = PlayerPrefs::HasKey(Strings::GoogleScreen);
    const std::string screen = PlayerPrefs::GetString(Strings::GoogleScreen);
    const std::string& domain = AccountSettings::GoogleMailDomain();
    const bool googleAccount = success && hasScreen && !domain.empty() && EndsWith(Lower(email), "@" + Lower(domain));
    if (googleAccount) {
        // The stored screen name forms the event name, so "login" is logged as "login_google".
        if (_analytics) _analytics->LogEvent(screen + "_google");
        const std::string userId = _profileData ? std::to_string(_profileData->user_id) : "0";
        SignInSteps::Report(*_accountHandler, userId, _platformSettings.BuildVersion,
                            screen == AccountHandler::SignupScreen ? ABTestMessage::sign_up : ABTestMessage::logged_in);
    }
    if (success && PlayerPrefs::HasKey(Strings::GuestLoged)) {
        // Removed before the merge is started, so the same guest session is not merged a second
        // time.
        PlayerPrefs::DeleteKey(Strings::GuestLoged);
        _accountHandler->GuestMerge(email);
    }
    // Comes before the failure exit, so a failed profile does not leave the user behind the
    // loading view.
    HideLoading();
    if (!success) return;
    if (googleAccount && screen == AccountHandler::SignupScreen) {
        GoToScreen(::ScreenName::LanguageSelection, ::ScreenName::Signup);
    } else {
        // Every sign-in that is not a new Google sign-up counts as a returning user: onboarding is
        // marked as seen for this e-mail before Home opens.
        PlayerPrefs::SetInt(Strings::UserKey(Strings::OnBoardingSeen, email), 1);
        GoToScreen(::ScreenName::Home, ::ScreenName::Login);
    }
    PlayerPrefs::DeleteKey(Strings::GoogleScreen);
}
