/*
 * Carries the account's traffic with the back end, from sign-in and sign-up through passwords to
 * logout, and reports outcomes through callbacks that may be unset. A sign-in answer is first
 * searched for a token, which goes into the shared HttpData; the profile is filled next, and the
 * screen is told last. Facebook and Apple go through their own dialogs and meet in one shared
 * answer handler, while Google returns as a deep link that is tried first and confirmed later.
 * Construct has to run first: it resolves the shared records and builds the list of resets with
 * which a logout empties them.
 */
#include "backend/AccountHandler.h"

#include "backend/ABTestingData.h"
#include "backend/AccountRecords.h"
#include "backend/AccountTypeData.h"
#include "backend/AppNotificationData.h"
#include "backend/BadgesData.h"
#include "backend/ChallengeData.h"
#include "backend/DashboardData.h"
#include "backend/FavoritesData.h"
#include "backend/GoalData.h"
#include "backend/HttpData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/LeaderboardsData.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "platform/wiring/DiContainer.h"
#include "platform/services/IAppleSignIn.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"
#include "platform/services/Services.h"
#include "platform/base/Url.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/model/Languages.h"
#include "shell/model/SessionHelper.h"
#include "shell/model/Strings.h"

#include <exception>

using platform::Log;
using platform::PlayerPrefs;
using platform::SecureStore;

namespace {

// OnFacebookProfile reads the answer by these field names, so the two have to change together.
const char* const FacebookProfileQuery = "me?fields=first_name,last_name,email";

// The record back to its state when made, keeping the object every holder shares.
template <class T>
void KeepResettable(platform::DiContainer& container, std::vector<std::function<void()>>& resets) {
    // A record that is not bound is skipped. The lambda holds its own shared pointer, so the
    // record lives at least as long as the list of resets.
    if (auto record = container.TryResolve<T>()) resets.push_back([record] { *record = T{}; });
}

// A missing token and one that is not a string both give an empty string, so callers have one test
// for "no token".
std::string NonEmptyToken(const Answer& answer) {
    const platform::JsonNode token = answer.Root["token"];
    return token.IsString() ? token.AsString() : std::string();
}

} // namespace

void AccountHandler::Construct(platform::DiContainer& container) {
    // The base goes first: the resets below copy its record pointers, and would copy null ones if
    // they were made before it had resolved them.
    ConnectorBase::Construct(container);
    _notificationData = container.Resolve<NotificationData>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
    _sharedAbTestingData = container.Resolve<ABTestingData>();
    // A social sign-in may replace this pointer with the caller's record; _sharedAbTestingData
    // keeps the bound one to fall back on.
    _abTestingData = _sharedAbTestingData;
    // The per-user records held by the base, then the others that are bound.
    _perUserResets.push_back([profile = _profileData] { *profile = ProfileData{}; });
    _perUserResets.push_back([accountType = _accountTypeData] { *accountType = AccountTypeData{}; });
    _perUserResets.push_back([goal = _goalData] { *goal = GoalData{}; });
    KeepResettable<BadgesData>(container, _perUserResets);
    KeepResettable<FavoritesData>(container, _perUserResets);
    KeepResettable<ChallengeData>(container, _perUserResets);
    KeepResettable<DashboardData>(container, _perUserResets);
    KeepResettable<DashbordLeaderboardData>(container, _perUserResets);
    KeepResettable<LeaderboardsData>(container, _perUserResets);
    // The inbox: the next user must never see the notices of the last one.
    KeepResettable<AppNotificationData>(container, _perUserResets);
}

// Makes Logout the action that other code can run when the back end no longer accepts the session,
// then gets Facebook ready.
void AccountHandler::Initialize() {
    LogoutAction = Guarded([this] { Logout(); });
    auto& facebook = platform::Services::FacebookSignIn();
    // Runs at once when Facebook is ready, else after its initialization. It tests again for
    // itself, since being called back does not prove that the initialization worked.
    auto activate = [] {
        auto& service = platform::Services::FacebookSignIn();
        if (!service.IsInitialized()) return;
        service.SetNativeShareDialog();
        service.ActivateApp();
    };
    if (facebook.IsInitialized())
        activate();
    else
        facebook.Initialize(Guarded(activate));
}

// A device id that cannot be had does not stop a sign-in: the request goes out with an empty one
// and a warning is logged.
std::string AccountHandler::DeviceId() {
    try {
        return DeviceIdHelper::GetDeviceId();
    } catch (const std::exception& error) {
        Log::Warning(std::string("Sent without a device id: ") + error.what());
        return {};
    }
}

// The slot is passed as a pointer to member and read only at the moment of telling, so a callback
// that was set or cleared while the request was under way counts as it is then.
void AccountHandler::Tell(ResultCallback AccountHandler::*slot, bool success, const std::string& message,
                          const std::string& error) {
    if (this->*slot) (this->*slot)(success, message, error);
}

// The analytics binding is optional; without it the event is dropped.
void AccountHandler::LogEvent(const std::string& name) {
    if (_analytics) _analytics->LogEvent(name);
}

// ---- stored sign-in ----

bool AccountHandler::IsLoggedIn() {
    // More than a question: on "yes" it also copies the stored sign-in into the shared records,
    // which is how a session survives a restart. The DoneLogin mark alone decides the result.
    // Without it the records are left untouched.
    if (!PlayerPrefs::HasKey(Strings::DoneLogin) || PlayerPrefs::GetString(Strings::DoneLogin) != "yes") return false;
    if (PlayerPrefs::HasKey(Strings::KeepMeUpdated)) _profileData->keepmeup = PlayerPrefs::GetInt(Strings::KeepMeUpdated);
    if (PlayerPrefs::HasKey(Strings::EmailLogin)) _profileData->email = PlayerPrefs::GetString(Strings::EmailLogin);
    // A value that is not stored leaves the record's present one in place, here and in the lines
    // around it.
    if (auto token = SecureStore::Get(Strings::Token)) _httpData->Token = *token;
    if (PlayerPrefs::HasKey(Strings::UserId)) _profileData->user_id = PlayerPrefs::GetInt(Strings::UserId);
    return true;
}

// Writes what IsLoggedIn reads at the next start. The social answer and the confirmed deep link
// call it; the e-mail, guest and sign-up requests do not. A token refused by the secure store is
// only logged, and the running session goes on with the one in _httpData.
void AccountHandler::StoreSignIn(bool withEmail) {
    PlayerPrefs::SetString(Strings::DoneLogin, "yes");
    if (!SecureStore::Set(Strings::Token, _httpData->Token))
        Log::Warning("the sign-in could not be kept: the secure store refused the token");
    if (withEmail) PlayerPrefs::SetString(Strings::EmailLogin, _profileData->email);
}

// ---- e-mail and guest sign-in ----

void AccountHandler::Login(const std::string& email, const std::string& password, bool signup) {
    LoginSend send;
    send.email = email;
    send.password = password;
    send.token_firebase = _notificationData->FirebaseToken;
    send.device_id = DeviceId();
    send.device_type = DeviceIdHelper::GetDeviceType();
    send.timezone = SignInTimeZone();
    send.signup = signup;
    // The two sign-ins share one answer handler and differ in the slot that is told and in the
    // analytics, which only this one asks for.
    SendPost("api/login", platform::ToJson(send), AcceptHeaders(),
             [this](const Answer& answer) { OnSignInAnswer(answer, &AccountHandler::OnLoginResponse, true); });
}

// A guest has no e-mail or password to send; the device id, the time zone and the language
// describe them instead.
void AccountHandler::GuestLogin() {
    LoginSend send;
    send.device_id = DeviceId();
    send.timezone = SignInTimeZone();
    send.language_id = Languages::GetLanguageIndex();
    send.token_firebase = _notificationData->FirebaseToken;
    SendPost("api/guest_login", platform::ToJson(send), AcceptHeaders(),
             [this](const Answer& answer) { OnSignInAnswer(answer, &AccountHandler::OnGuestLoginResponse, false); });
}

// Sorts a sign-in answer into one of four cases: unreadable, error, no token, token. On false the
// failure has already been told, exactly once, and the old token is still in place, so the caller
// just returns. On true nothing has been told yet, and that is left to the caller.
bool AccountHandler::TakeSignInToken(const Answer& answer, const FailureTeller& failed) {
    if (answer.IsUnreadable()) {
        failed(ConnectionFailedMessage, "");
        return false;
    }
    const std::string message = FormatMessage(answer.Root["message"]);
    if (answer.HasError()) {
        const std::string error = answer.Error();
        SendLog(error);
        failed(message, error);
        return false;
    }
    const std::string token = NonEmptyToken(answer);
    // No error but no token either is still a failure. An answer that holds only the message
    // "Check your mail" is told as failed with that text and an empty error.
    if (token.empty()) {
        failed(message, "");
        return false;
    }
    _httpData->Token = token;
    return true;
}

void AccountHandler::OnSignInAnswer(const Answer& answer, ResultCallback AccountHandler::*slot, bool withAnalytics) {
    if (!TakeSignInToken(answer, FailureOf(this->*slot))) return;
    if (withAnalytics) {
        // An exception from analytics must not cost the user the sign-in: the profile and the
        // callback come after this block.
        try {
            platform::Services::Analytics().LogEvent("login");
        } catch (const std::exception& error) {
            Log::Warning(std::string("Analytics event not logged: ") + error.what());
        }
        LogEvent(platform::IPushMessaging::EventLogin);
    }
    // Filled before the callback runs, so that a screen reading the profile there finds the new
    // user.
    FillAccountData(answer.Root);
    Tell(slot, true, "", "");
}

// ---- sign-up and guest upgrade ----

SignupSend AccountHandler::SignupRecord(const std::string& firstName, const std::string& lastName,
                                        const std::string& email, const std::string& password, int subscribe) const {
    // Shared by Signup and GuestUpdate. The device type is left at its initial value, because only
    // Signup sends it.
    SignupSend send;
    send.email = email;
    send.password = password;
    send.token_firebase = _notificationData->FirebaseToken;
    send.device_id = DeviceId();
    send.keepmeup = subscribe;
    send.timezone = SignInTimeZone();
    send.firstname = firstName;
    send.lastname = lastName;
    send.language = Languages::GetLanguageIndex();
    return send;
}

void AccountHandler::GuestUpdate(const std::string& firstName, const std::string& lastName, const std::string& email,
                                 const std::string& password, int subscribe) {
    // The device id is all it says about the guest; the device type stays 0.
    const SignupSend send = SignupRecord(firstName, lastName, email, password, subscribe);
    SendPost("api/guest_update", platform::ToJson(send), AcceptHeaders(), [this](const Answer& answer) {
        // This callback takes the user as a fourth argument, so Tell, which passes three, does not
        // fit.
        auto tell = [this](bool success, const std::string& message, const std::string& error, const std::string& user) {
            if (OnGuestUpdateResponse) OnGuestUpdateResponse(success, message, error, user);
        };
        // TakeSignInToken calls the teller before it returns, so capturing the local tell by
        // reference is enough.
        if (!TakeSignInToken(answer, [&tell](const std::string& message, const std::string& error) {
                tell(false, message, error, "");
            }))
            return;
        FillAccountData(answer.Root);
        tell(true, "", "", answer.Root["user"].AsString());
    });
}

void AccountHandler::Signup(const std::string& firstName, const std::string& lastName, const std::string& email,
                            const std::string& password, int subscribe) {
    // The verification-mail resend reads it.
    PlayerPrefs::SetString(Strings::EmailLogin, email);
    // The address above is stored before the answer is known, so it also stays stored after a
    // failed sign-up.
    SignupSend send = SignupRecord(firstName, lastName, email, password, subscribe);
    send.device_type = DeviceIdHelper::GetDeviceType();
    SendPost("api/signup", platform::ToJson(send), AcceptHeaders(), [this](const Answer& answer) {
        auto tell = [this](bool success, const std::string& message, const std::string& error, const std::string& user) {
            if (OnSignupResponse) OnSignupResponse(success, message, error, user);
        };
        if (answer.IsUnreadable()) {
            tell(false, ConnectionFailedMessage, "", "");
            return;
        }
        const std::string message = answer.Message();
        const std::string error = answer.Error();
        if (answer.HasError()) SendLog(error);
        // A failed sign-up keeps whatever session there was.
        const std::string token = NonEmptyToken(answer);
        // The token alone decides here. An error that arrives beside a token is reported through
        // SendLog and handed to the callback, yet the sign-up counts as done; TakeSignInToken
        // would have turned it down.
        if (token.empty()) {
            tell(false, message, error, "");
            return;
        }
        _httpData->Token = token;
        LogEvent(platform::IPushMessaging::EventSignUp);
        // The profile is not filled on this path; the callback gets the new user's id as text.
        tell(true, message, error, answer.Root["user"]["user_id"].AsString());
    });
}

void AccountHandler::ValidateEmail(const std::string& email) {
    platform::HttpHeaders headers = AuthorizedHeaders();
    headers["Content-Type"] = "application/json";
    SendGet("api/vailidate_email" + platform::Url::Query().Add("email", email).ToString(), headers,
            [this](const Answer& answer) {
                // Comes first, because an answer that ends the session has no verdict for the
                // screen; the callback is not called then.
                if (LoggedOutOnUnauthorized(answer)) return;
                // Not reachable is no verdict on the address: the screen's watchdog takes over.
                if (answer.IsUnreadable()) return;
                const platform::JsonNode result = answer.Root["result"];
                if (OnValidateEmailResponse) OnValidateEmailResponse(result["valid"].AsBool(), result["suggestion"].AsString());
            });
}

// ---- Facebook ----

void AccountHandler::FBLogin(const PlatformSettings& platformSettings, std::shared_ptr<ABTestingData> abTestingData,
                             bool signup) {
    // Kept in members because OnSocialAnswer needs them several callbacks later, for the device
    // report. There is one set of them, shared by Facebook and Apple.
    _platformSettings = platformSettings;
    // A null record means the shared one, so the variant is then worked out from the bound
    // switches.
    _abTestingData = abTestingData ? std::move(abTestingData) : _sharedAbTestingData;
    _signUp = signup;
    platform::Services::FacebookSignIn().LogInWithReadPermissions(
        {"public_profile", "email"},
        WhileAlive(std::function<void(const platform::FacebookLoginResult&)>(
            [this](const platform::FacebookLoginResult& result) { OnFacebookLogin(result.Cancelled); })));
}

void AccountHandler::OnFacebookLogin(bool cancelled) {
    auto& facebook = platform::Services::FacebookSignIn();
    // A login that failed without being cancelled ends here too, because the service then reports
    // nobody logged in.
    if (cancelled || !facebook.IsLoggedIn()) {
        if (OnFacebookCanceled) OnFacebookCanceled();
        return;
    }
    const platform::FacebookAccessToken token = facebook.CurrentAccessToken();
    // These two outlive a plain Logout; SignOut is what clears them.
    _httpData->FBToken = token.TokenString;
    _httpData->FBUserId = token.UserId;
    // Kept for OnFacebookProfile, which runs after the profile query and sends it as the
    // provider's user id.
    _providerId = token.UserId;
    facebook.GraphGet(FacebookProfileQuery,
                      WhileAlive(std::function<void(const platform::FacebookGraphResult&)>(
                          [this](const platform::FacebookGraphResult& result) { OnFacebookProfile(result.RawResult); })));
}

void AccountHandler::OnFacebookProfile(const std::string& rawResult) {
    // An error of the query leaves the names and the e-mail empty; the back end decides.
    const platform::JsonNode profile = platform::JsonNode::Parse(rawResult);
    ProviderData send;
    send.provider = "facebook";
    send.provider_id = _providerId;
    send.provider_token = platform::Services::FacebookSignIn().CurrentAccessToken().TokenString;
    send.token_firebase = _notificationData->FirebaseToken;
    if (profile.IsObject()) {
        send.firstname = profile["first_name"].AsString();
        send.lastname = profile["last_name"].AsString();
        send.email = profile["email"].AsString();
    }
    send.device_id = DeviceId();
    send.device_type = DeviceIdHelper::GetDeviceType();
    send.timezone = SignInTimeZone();
    SendPost("api/login/provider_id", platform::ToJson(send), AcceptHeaders(),
             [this](const Answer& answer) { OnSocialAnswer(answer, SocialKind::Facebook); });
}

// ---- Apple ----

void AccountHandler::AppleLogin(platform::IAppleSignIn& appleAuthManager, const PlatformSettings& platformSettings,
                                std::shared_ptr<ABTestingData> abTestingData, bool signUp) {
    _platformSettings = platformSettings;
    _abTestingData = abTestingData ? std::move(abTestingData) : _sharedAbTestingData;
    _signUp = signUp;
    appleAuthManager.SignIn(true, true,
                            WhileAlive(std::function<void(const platform::AppleSignInResult&)>(
                                [this](const platform::AppleSignInResult& result) { OnAppleSignIn(result); })));
}

void AccountHandler::OnAppleSignIn(const platform::AppleSignInResult& result) {
    // Any failure is told as a cancel; its code and text go only to the log.
    if (!result.Succeeded) {
        Log::Warning("Sign in with Apple failed " + result.ErrorCode + " " + result.ErrorText);
        if (OnAppleCanceled) OnAppleCanceled();
        return;
    }
    if (result.Kind != platform::AppleCredentialKind::AppleId) return;
    SetUserDevice();
    // The identity token comes as bytes that hold text, so they are copied one for one.
    const std::string identityToken(result.IdentityToken.begin(), result.IdentityToken.end());
    // Apple gives the name and the e-mail only when the user first agrees to share them with the
    // app, so at later sign-ins both can be empty.
    const std::string name = result.FullName ? result.FullName->Formatted() : std::string();
    SendAppleToken(identityToken, name, result.Email);
    // The guest mark is used up by whoever merges first. With an address from Apple the merge
    // starts here, and OnSocialAnswer finds no mark. Without one the mark stays, and
    // OnSocialAnswer merges with the address from the back end's answer.
    if (PlayerPrefs::HasKey(Strings::GuestLoged) && !result.Email.empty()) {
        PlayerPrefs::DeleteKey(Strings::GuestLoged);
        GuestMerge(result.Email);
    }
}

void AccountHandler::SendAppleToken(const std::string& identityToken, const std::string& name, const std::string& email) {
    AppleSignInData send;
    send.id_token = identityToken;
    send.name = name;
    send.email = email;
    send.firebase_token = _notificationData->FirebaseToken;
    send.timezone = SignInTimeZone();
    // Sent with the headers of the present session, unlike the Facebook request, which is why
    // OnSocialAnswer looks for an unauthorized answer in the Apple case.
    SendPost("api/apple", platform::ToJson(send), AuthorizedHeaders(),
             [this](const Answer& answer) { OnSocialAnswer(answer, SocialKind::Apple); });
}

// ---- social sign-in answer ----

void AccountHandler::OnSocialAnswer(const Answer& answer, SocialKind kind) {
    // Only the Apple request carried the session's headers, so only its answer can end the
    // session. An unauthorized Facebook answer goes on and is treated like any other.
    if (kind == SocialKind::Apple && LoggedOutOnUnauthorized(answer)) return;
    if (answer.IsUnreadable()) {
        Tell(&AccountHandler::OnLoginResponse, false, ConnectionFailedMessage, "");
        return;
    }
    const std::string token = NonEmptyToken(answer);
    // As in Signup, the token decides: an error is looked at only when there is no token.
    if (token.empty()) {
        const std::string error = answer.Error();
        if (answer.HasError()) SendLog(error);
        Tell(&AccountHandler::OnLoginResponse, false, answer.Message(), error);
        return;
    }
    // The order matters from here on. The device report below is sent with the authorized headers,
    // which need the new token, and it takes the user id from the profile that FillAccountData has
    // just filled.
    _httpData->Token = token;
    FillAccountData(answer.Root);
    if (PlayerPrefs::HasKey(Strings::GuestLoged)) {
        // Removed before the merge is sent, so one guest session is merged once, whatever the
        // answer to it is.
        PlayerPrefs::DeleteKey(Strings::GuestLoged);
        GuestMerge(kind == SocialKind::Apple ? answer.Root["user"]["email"].AsString() : _profileData->email);
    }
    SendDeviceId(std::to_string(_profileData->user_id), DeviceId(), std::to_string(_platformSettings.BuildVersion),
                 _signUp ? ABTestMessage::sign_up : ABTestMessage::logged_in);
    // An answer flagged as a sign-up is not stored here; its token is held in _httpData for the
    // running session.
    if (!answer.Root["signup"].AsBool()) StoreSignIn(true);
    Tell(&AccountHandler::OnLoginResponse, true, "", "");
}

// ---- Google through the browser ----

void AccountHandler::GoogleLogin(const std::string& screen) {
    // Does two jobs: it remembers the screen, and its presence tells LoginWithDeepLink that a
    // Google sign-in was started here. It is a stored preference because the user leaves the app
    // for the browser meanwhile.
    PlayerPrefs::SetString(Strings::GoogleScreen, screen);
    platform::Services::Browser().OpenUrl(HttpData::URL + GoogleRedirectPath);
}

// Puts the link's token to use on trial, so that the profile can be requested with it. On true,
// ConfirmDeepLinkSignIn has to follow with the outcome; on false nothing has changed.
bool AccountHandler::LoginWithDeepLink(const std::string& token) {
    if (token.empty()) return false;
    if (!PlayerPrefs::HasKey(Strings::GoogleScreen)) {
        Log::Warning("A sign-in link arrived while no Google sign-in was started here; it is ignored");
        return false;
    }
    // Only the first of several unconfirmed links saves the old token. With session A, then link
    // B, then link C, a failed confirmation goes back to A and not to the unproven B.
    if (_deepLinkToken.empty()) _tokenBeforeDeepLink = _httpData->Token;
    _deepLinkToken = token;
    _httpData->Token = token;
    return true;
}

// Ends the trial begun by LoginWithDeepLink and does nothing when none is open, so it can be
// called after any loading of the profile.
void AccountHandler::ConfirmDeepLinkSignIn(bool profileLoaded) {
    if (_deepLinkToken.empty()) return;
    _deepLinkToken.clear();
    if (profileLoaded && !_httpData->Token.empty()) {
        // Stored without the e-mail, so an address kept from earlier is not overwritten.
        StoreSignIn(false);
    } else {
        // Back to the session from before the link, or to none if that token was empty.
        _httpData->Token = _tokenBeforeDeepLink;
    }
    _tokenBeforeDeepLink.clear();
}

// ---- guest merge and device reports ----

void AccountHandler::GuestMerge(const std::string& email) {
    ::GuestMerge send;
    // The record's type is written with a leading :: because inside the class the plain name means
    // this method. ResendVerifyEmail and SendDeviceId do the same.
    send.email = email;
    send.device_id = DeviceId();
    // The answer is only logged: the sign-in that started the merge does not depend on it.
    SendPost("api/merge_email", platform::ToJson(send), AcceptHeaders(), [](const Answer& answer) {
        Log::Info("guest merge answered with status " + std::to_string(answer.Status) +
                  (answer.HasError() ? " and an error" : ""));
    });
}

void AccountHandler::SetUserDevice() {
    UserDeviceData send;
    send.device_type = DeviceIdHelper::GetDeviceType();
    SendPost("api/users/setUserDevice", platform::ToJson(send), AuthorizedHeaders(),
             [this](const Answer& answer) { OnPlainAnswer(answer, &AccountHandler::OnSetUserDeviceResponse, true); });
}

void AccountHandler::UpdateFirebaseToken(const std::string& token) {
    UpdateTokenSend send;
    send.token_firebase = token;
    SendPost("api/users/update_firebase_token", platform::ToJson(send), AuthorizedHeaders(), [](const Answer& answer) {
        // This lambda does not capture the object, so the answer can be handled even when the
        // connector is gone; it therefore runs the logout action directly.
        if (answer.IsUnauthorized()) {
            RunLogoutAction();
            return;
        }
        // Delivered: the first screen's resend after a refresh has nothing left to do. Not delivered: it stays.
        if (!answer.IsUnreadable()) ContinueAction = nullptr;
    });
}

// Looks for "popup" anywhere in the message, and that outweighs the switch: "popup=1" gives "pro"
// even with signupText set, while "logged_in" with it set gives "testB".
std::string AccountHandler::Variant(const std::string& message, bool signupText) {
    if (message.find("popup") != std::string::npos) return "pro";
    return signupText ? "testB" : "testA";
}

void AccountHandler::SendDeviceId(const std::string& userId, const std::string& deviceId, const std::string& version,
                                  const std::string& message) {
    ::SendDeviceId send;
    send.user_id = userId;
    send.version = version;
    // Without an A/B record the switch counts as off.
    send.variant = Variant(message, _abTestingData && _abTestingData->Signup_text);
    // Only the bare sign-up event gets a value added: "sign_up" is sent as "sign_up=true", while
    // "logged_in" or a message that already has a value goes out unchanged.
    send.message = message == ToString(ABTestMessage::sign_up) ? message + "=true" : message;
    send.device_id = deviceId;
    send.device_type = DeviceIdHelper::GetDeviceType();
    platform::HttpHeaders headers = AuthorizedHeaders();
    headers["Content-Type"] = "application/json";
    SendPost("api/abtest", platform::ToJson(send), headers, [this](const Answer& answer) {
        // Nobody is told how the report went; the one answer that matters is an unauthorized one.
        LoggedOutOnUnauthorized(answer);
    });
}

void AccountHandler::SendDeviceId(const std::string& userId, const std::string& deviceId, const std::string& version,
                                  ABTestMessage message) {
    SendDeviceId(userId, deviceId, version, ToString(message));
}

// ---- passwords ----

void AccountHandler::OnPlainAnswer(const Answer& answer, ResultCallback AccountHandler::*slot, bool reportError) {
    // For answers whose only news is whether the request worked. The slot is told once in each
    // case, and on success with empty texts. An unauthorized answer gets no special treatment
    // here, so a caller that wants the logout tests for it first, as ResetPassword does.
    if (answer.IsUnreadable()) {
        Tell(slot, false, ConnectionFailedMessage, "");
        return;
    }
    if (answer.HasError()) {
        const std::string error = answer.Error();
        if (reportError) SendLog(error);
        Tell(slot, false, answer.Message(), error);
        return;
    }
    Tell(slot, true, "", "");
}

void AccountHandler::ForgotPassword(const std::string& email) {
    ForgotPasswordSend send;
    send.email = email;
    SendPost("api/forgot", platform::ToJson(send), AcceptHeaders(),
             [this](const Answer& answer) { OnPlainAnswer(answer, &AccountHandler::OnForgotPasswordResponse, true); });
}

void AccountHandler::VerifyCode(const std::string& email, const std::string& code) {
    VerifyCodeData send;
    send.email = email;
    send.securecode = code;
    SendPost("api/securecode", platform::ToJson(send), AcceptHeaders(), [this](const Answer& answer) {
        if (answer.IsUnreadable()) {
            Tell(&AccountHandler::OnVerifyCodeResponse, false, ConnectionFailedMessage, "");
            return;
        }
        // Does not use OnPlainAnswer, because that one drops the back end's message on success and
        // this callback receives it either way.
        Tell(&AccountHandler::OnVerifyCodeResponse, !answer.HasError(), FormatMessage(answer.Root["message"]),
             answer.Error());
    });
}

void AccountHandler::ResetPassword(const std::string& email, const std::string& password,
                                   const std::string& confirmPassword, const std::string& secureCode) {
    ResetPasswordSend send;
    send.email = email;
    send.password = password;
    send.confirmpassword = confirmPassword;
    send.securecode = secureCode;
    SendPost("api/reset", platform::ToJson(send), AcceptHeaders(), [this](const Answer& answer) {
        // Tested first: once the session has been ended, the reset callback is not called.
        if (LoggedOutOnUnauthorized(answer)) return;
        OnPlainAnswer(answer, &AccountHandler::OnResetPasswordResponse, true);
    });
}

void AccountHandler::ChangePassword(const std::string& oldPass, const std::string& newPass) {
    // The first sending; OnChangePasswordAnswer may send the same request again with
    // RepeatAttempt.
    SendChangePassword(oldPass, newPass, FirstAttempt());
}

void AccountHandler::SendChangePassword(const std::string& oldPass, const std::string& newPass, const Attempt& attempt) {
    ChangePasswordSend send;
    send.old_password = oldPass;
    send.new_password = newPass;
    // The lambda keeps its own copies of both passwords, because the request may have to be built
    // again long after the caller's strings are gone.
    SendPost("api/users/changepassword", platform::ToJson(send), AuthorizedHeaders(),
             [this, attempt, oldPass, newPass](const Answer& answer) {
                 OnChangePasswordAnswer(answer, attempt, oldPass, newPass);
             });
}

void AccountHandler::OnChangePasswordAnswer(const Answer& answer, const Attempt& attempt, const std::string& oldPass,
                                            const std::string& newPass) {
    if (LoggedOutOnUnauthorized(answer)) return;
    if (answer.IsUnreadable()) {
        Tell(&AccountHandler::OnChangePasswordResponse, false, ConnectionFailedMessage, "");
        return;
    }
    if (answer.HasError()) {
        const std::string error = answer.Error();
        SendLog(error);
        // When this gives true, the request waits for a new token and nothing is told yet: either
        // the first lambda sends it again, or the second one tells the failure. When it gives
        // false, the error is final and is told below. Telling it in both cases would call the
        // callback twice for one request.
        if (WaitForNewToken(
                error, attempt, [this, oldPass, newPass] { SendChangePassword(oldPass, newPass, RepeatAttempt()); },
                [this] { Tell(&AccountHandler::OnChangePasswordResponse, false, ConnectionFailedMessage, ""); }))
            return;
        Tell(&AccountHandler::OnChangePasswordResponse, false, answer.Message(), error);
        return;
    }
    Tell(&AccountHandler::OnChangePasswordResponse, true, "", "");
}

void AccountHandler::ResendVerifyEmail() {
    ::ResendVerifyEmail send;
    // Signup stored this address before sending its request, so it is there even though the
    // profile was not filled. ClearSignIn deletes it, so the resend belongs before a logout.
    send.email = PlayerPrefs::GetString(Strings::EmailLogin);
    SendPost("api/resend_verify_email", platform::ToJson(send), AuthorizedHeaders(), [](const Answer&) {});
}

// ---- logout and deletion ----

void AccountHandler::ClearSignIn() {
    // Requests that still wait for a new token belong to the user who is leaving, so they go
    // before the token and the records do.
    DropWaitingRequests();
    _httpData->Token.clear();
    // A deep link still on trial is dropped along with the token it would fall back to. Otherwise
    // a late ConfirmDeepLinkSignIn could bring back the session that is being ended here.
    _deepLinkToken.clear();
    _tokenBeforeDeepLink.clear();
    // Empties the records in place, so other holders of them see the empty state at once. Records
    // missing from the list built in Construct would keep the last user's data.
    for (const auto& reset : _perUserResets) reset();
    PlayerPrefs::DeleteKey(Strings::DoneLogin);
    SecureStore::Delete(Strings::Token);
    PlayerPrefs::DeleteKey(Strings::EmailLogin);
    PlayerPrefs::DeleteKey(Strings::UserId);
}

void AccountHandler::Logout() {
    LogoutSend send;
    // The headers carry the token that is being given up.
    const platform::HttpHeaders headers = AuthorizedHeaders();
    // Signed out on the device before the request is sent, so a back end that cannot be reached
    // does not hold the user in the session.
    ClearSignIn();
    // An unauthorized answer counts as success and is not passed to LoggedOutOnUnauthorized, as
    // that would start another logout from the answer to this one. Only a readable error from the
    // back end is told as a failure.
    SendPost("api/logout", platform::ToJson(send), headers, [this](const Answer& answer) {
        // Signed out already, whatever the back end says.
        const bool failed = !answer.IsUnauthorized() && !answer.IsUnreadable() && answer.HasError();
        if (failed) SendLog(answer.Error());
        if (OnLogoutResponse) OnLogoutResponse(!failed, "");
    });
}

// The full sign-out: it also ends the Facebook session and clears its ids, which Logout by itself
// leaves alone.
void AccountHandler::SignOut() {
    auto& facebook = platform::Services::FacebookSignIn();
    // Asked only when the service is initialized, since before that there is no login state to
    // end.
    if (facebook.IsInitialized() && facebook.IsLoggedIn()) facebook.LogOut();
    _httpData->FBUserId.clear();
    _httpData->FBToken.clear();
    SessionHelper::BoxesAnimationPlayed = false;
    Logout();
}

// Only asks for the deletion; the sign-in on the device stays until a logout clears it.
void AccountHandler::DeleteLogoutUser(const std::string& email, int userId) {
    DeleteAccount send;
    send.email = email;
    send.user_id = userId;
    // The headers need the session's token, so this has to be called before ClearSignIn empties
    // it.
    SendPost("api/delete_logout_user", platform::ToJson(send), AuthorizedHeaders(), [this](const Answer& answer) {
        Log::Info("account deletion answered with status " + std::to_string(answer.Status));
        auto tell = [this](bool success, const std::string& message) {
            if (OnDeleteLogoutUserResponse) OnDeleteLogoutUserResponse(success, message);
        };
        if (answer.IsUnreadable()) {
            tell(false, ConnectionFailedMessage);
            return;
        }
        if (answer.HasError()) {
            SendLog(answer.Error());
            tell(false, answer.Message());
            return;
        }
        tell(true, "");
    });
}
