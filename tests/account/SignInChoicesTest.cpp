/*
 * Checks the ways into an account other than typing a password: Google through the browser,
 * Facebook, Apple and guest, together with challenge invitations that arrive as links. Device
 * services are replaced by headless ones that a test scripts before it taps a button, while the
 * loopback server answers the requests that follow. The screen where a sign-in starts matters
 * throughout: from Signup it can lead to onboarding, from Login to Home. Tests then compare the
 * token, stored keys, request counts and landing screen.
 */
#include "AccountSceneFixture.h"

#include "home/model/HomeState.h"
#include "platform/services/HeadlessAppleSignIn.h"
#include "platform/services/HeadlessBrowser.h"
#include "platform/services/HeadlessDeepLinks.h"
#include "platform/services/HeadlessFacebookSignIn.h"
#include "platform/services/Services.h"
#include "shell/screens/Loading.h"

#include <nlohmann/json.hpp>

using namespace accountscene;

namespace {

class SignInChoicesScreens : public AccountSceneFixture {
protected:
    void SetUp() override {
        // The base comes first because the routes below need its server. They are defaults: a test
        // that routes the same path again, as the signed-in invitation does, gets its own answer.
        AccountSceneFixture::SetUp();
        Server().Route("POST", "/api/challenge/confirm_new_challenge",
                       loopback::Answer::Json(R"({"message":"Challenge accepted"})"));
        Server().Route("POST", "/api/login/provider_id", SignInAnswer("fb-token", 1004, "fb@example.com", 1));
    }
    void OpenSignedOut() {
        OpenMainScene();
        // Set between opening the scene and running its frames, so that the start-up second
        // already counts the remote config as settled.
        HomeState::RemoteConfigSettled = true;
        RunSeconds(1.0f);
        ASSERT_EQ(Current(), ScreenName::Signup);
    }
    static void Link(const std::string& url) {
        // Injecting stands for the device opening the app with this link; Settle then lets the
        // requests it causes finish.
        platform::Services::Headless<platform::HeadlessDeepLinks>()->Inject(url);
        Settle();
    }
    static std::string Token() { return Get<HttpData>()->Token; }
    static void Tap(ScreenName screen, const std::string& button) {
        // Builds a path such as Signup/Facebook, so a button that exists on both Signup and Login
        // is taken from the right screen.
        auto* view = Canvas()->FindChild(ScreenNames::Name(screen) + "/" + button);
        ASSERT_NE(view, nullptr) << button;
        // Runs the click listeners directly, then gives frames for a screen change and waits for
        // the answers.
        view->GetComponent<platform::Button>()->onClick.Invoke();
        RunSeconds(0.5f);
        Settle();
    }
};

TEST_F(SignInChoicesScreens, BrowserTokenWithoutAPendingGoogleSignInIsRefused) {
    OpenSignedOut();
    // No Google button was tapped first, so no sign-in is waiting for a token. The zero profile
    // requests below show that the link is turned down before the server is asked anything.
    Link("stretchcoach://signin?tk=forged-token");
    EXPECT_TRUE(Token().empty());
    EXPECT_EQ(Requests("GET", "/api/users/getmyprofile"), 0);
    EXPECT_FALSE(Get<AccountHandler>()->IsLoggedIn());
    EXPECT_EQ(Current(), ScreenName::Signup);
}

TEST_F(SignInChoicesScreens, GoogleSignUpEndsOnTheOnboardingPagesForAGoogleAddress) {
    // The address in the profile picks the landing screen: with gmail.com the new user goes
    // through onboarding, while the example.com address in the next test goes to Home.
    Server().Route("GET", "/api/users/getmyprofile", ProfileAnswer("ana@gmail.com"));
    OpenSignedOut();
    Tap(ScreenName::Signup, SignInChoices::GoogleName);
    // Remembers which screen started the sign-in while the user is away in the browser. It must be
    // gone at the end, as checked below, so that a later link finds nothing pending.
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::GoogleScreen), "signup");
    ASSERT_FALSE(platform::Services::Headless<platform::HeadlessBrowser>()->OpenedUrls().empty());
    Link("stretchcoach://signin?tk=google-token");
    Settle();
    EXPECT_TRUE(Get<AccountHandler>()->GoogleDeepLinkActivated);
    EXPECT_EQ(Token(), "google-token");
    // The fallback turns a missing entry into a failed comparison instead of a read from an empty
    // optional.
    EXPECT_EQ(platform::SecureStore::Get(Strings::Token).value_or(""), "google-token");
    EXPECT_EQ(Current(), ScreenName::LanguageSelection);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::GoogleScreen));
    EXPECT_TRUE(_analytics->Has("signup_google"));
}

TEST_F(SignInChoicesScreens, GoogleSignUpWithAnotherAddressLandsOnHomeWithOnboardingSeen) {
    Server().Route("GET", "/api/users/getmyprofile", ProfileAnswer("ana@example.com"));
    OpenSignedOut();
    Tap(ScreenName::Signup, SignInChoices::GoogleName);
    Link("stretchcoach://signin?tk=google-token");
    Settle();
    EXPECT_EQ(Current(), ScreenName::Home);
    // The mark is kept under a key made from the address, so it holds for this user and not for
    // the whole device.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::UserKey(Strings::OnBoardingSeen, "ana@example.com")), 1);
}

TEST_F(SignInChoicesScreens, RefusedProfileDropsTheBrowserToken) {
    // The token arrives properly, but the profile request made with it fails, so both the copy in
    // memory and the stored one must go.
    Server().Route("GET", "/api/users/getmyprofile", ErrorAnswer("500", "No such user"));
    OpenSignedOut();
    Tap(ScreenName::Signup, SignInChoices::GoogleName);
    Link("stretchcoach://signin?tk=google-token");
    Settle();
    EXPECT_TRUE(Token().empty());
    EXPECT_FALSE(platform::SecureStore::Has(Strings::Token));
    EXPECT_EQ(Current(), ScreenName::Signup);
}

TEST_F(SignInChoicesScreens, StoredBrowserTokenIsTakenOnTheNextFrameAndDeleted) {
    OpenSignedOut();
    // Starting from Login makes Home the expected landing screen.
    Navigate(ScreenName::Login, ScreenName::Signup);
    Tap(ScreenName::Login, SignInChoices::GoogleName);
    // The token comes through the secure store instead of a link. It is written after the tap,
    // when a Google sign-in is already pending.
    platform::SecureStore::Set(Strings::FirebaseDeepToken, "stored-google-token");
    Step();
    // Looked at after a single frame and before Settle, so the entry is deleted when it is taken,
    // not once the sign-in has ended.
    EXPECT_FALSE(platform::SecureStore::Has(Strings::FirebaseDeepToken));
    Settle();
    EXPECT_EQ(Token(), "stored-google-token");
    EXPECT_EQ(Current(), ScreenName::Home);
    // This flag tells the two ways apart: it is set after a link, as in the sign-up test above,
    // and stays false for a stored token.
    EXPECT_FALSE(Get<AccountHandler>()->GoogleDeepLinkActivated);
}

struct InvitationCase {
    const char* name;
    const char* url;
    std::optional<std::string> stored; // none: the link is dropped
};

TEST_F(SignInChoicesScreens, InvitationWhileSignedOutKeepsOnlyItsCodeAndSender) {
    // The escaped row shows why the code is stored in escaped form: a%26b%3Dc means a&b=c, and
    // written plainly it would read back as code a plus a second key b.
    const InvitationCase cases[] = {
        {"code and sender", "app://c?code=AB12&user_from=7", "code=AB12&user_from=7"},
        {"other keys are dropped", "app://c?code=AB12&user_from=7&redirect=http%3A%2F%2Fevil", "code=AB12&user_from=7"},
        {"a code and a token: an invitation only", "app://c?code=AB12&tk=abc", "code=AB12"},
        {"an empty code", "app://c?code=&user_from=7", std::nullopt},
        {"a code that needs escaping", "app://c?code=a%26b%3Dc", "code=a%26b%3Dc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OpenSignedOut();
        Link(c.url);
        // A dropped link must leave no key at all; an empty stored text would not be the same. The
        // sender alone is not kept either, as the empty-code row shows.
        if (c.stored)
            EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::CreateChallenge), *c.stored);
        else
            EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::CreateChallenge));
        // Also covers the row that has both a code and a token: the token in it is ignored.
        EXPECT_TRUE(Token().empty());
        EXPECT_EQ(Requests("POST", "/api/challenge/confirm_new_challenge"), 0);
    }
}

TEST_F(SignInChoicesScreens, InvitationWhileSignedInIsConfirmedAndHandedToHome) {
    // Stored before the scene opens, so the app starts signed in and the link is handled at once
    // instead of being kept.
    StoreSignIn();
    Server().Route("POST", "/api/challenge/confirm_new_challenge", ErrorAnswer("130", "expired"));
    OpenMainScene();
    RunSeconds(1.0f);
    Link("app://c?code=AB12&user_from=7&extra=1");
    Settle();
    auto requests = Server().RequestsTo("POST", "/api/challenge/confirm_new_challenge");
    ASSERT_EQ(requests.size(), 1u);
    auto body = nlohmann::json::parse(requests[0].Body);
    EXPECT_EQ(body["code"], "AB12");
    // The link's user_from becomes challenger in the request, sent as text, and the extra key is
    // not stored for later either.
    EXPECT_EQ(body["challenger"], "7");
    auto& deep = Get<NotificationHandler>()->ChallengeDeepData;
    ASSERT_TRUE(deep.has_value());
    // Saved is true even though the server refused; the refusal is told by the error code beside
    // it, so a reader has to look at both.
    EXPECT_TRUE(deep->ChallengeSaved);
    EXPECT_EQ(deep->ChallengeError, "130");
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::CreateChallenge));
}

// Pairs a starting screen with its landing screen; the Facebook test uses it as well.
struct GuestCase {
    ScreenName screen;
    ScreenName lands;
};

TEST_F(SignInChoicesScreens, GuestAccountLandsByTheScreenItWasStartedOn) {
    for (auto c : {GuestCase{ScreenName::Signup, ScreenName::LanguageSelection}, GuestCase{ScreenName::Login, ScreenName::Home}}) {
        SCOPED_TRACE(ScreenNames::Name(c.screen));
        TearDown();
        SetUp();
        OpenSignedOut();
        // Signup is where the scene opens, so this matters for the Login row; for Signup it
        // navigates to the screen already shown.
        Navigate(c.screen, ScreenName::Signup);
        Tap(c.screen, SignInChoices::GuestName);
        EXPECT_EQ(Current(), c.lands);
        EXPECT_TRUE(Get<AccountTypeData>()->IsGuest());
        EXPECT_TRUE(HomeState::RefreshChibiRuvi);
        EXPECT_EQ(Token(), "guest-token");
        EXPECT_EQ(Requests("POST", "/api/users/setUserDevice"), 1);
        auto reports = Server().RequestsTo("POST", "/api/abtest");
        // Asserted before the first element is read, which would not exist if no report had been
        // sent.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(reports[0].Body)["message"],
                  c.screen == ScreenName::Signup ? "sign_up=true" : "logged_in");
    }
}

TEST_F(SignInChoicesScreens, RefusedGuestAccountShowsTheMessageAndStays) {
    Server().Route("POST", "/api/guest_login", ErrorAnswer("500", "Guests are paused"));
    OpenSignedOut();
    Tap(ScreenName::Signup, SignInChoices::GuestName);
    EXPECT_EQ(Current(), ScreenName::Signup);
    EXPECT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
    EXPECT_EQ(Error()->Message(), "Guests are paused");
    // The server's own message has to reach the popup, not a general text.
    ExpectRefusalPopup("Guests are paused");
    // Its close button closes it and leaves the screen usable.
    ASSERT_TRUE(Error()->CloseButton()->Click());
    RunSeconds(0.5f);
    EXPECT_FALSE(Error()->IsUp());
}

TEST_F(SignInChoicesScreens, GuestSigningUpWithFacebookIsMergedAfterTheAnswer) {
    auto* facebook = platform::Services::Headless<platform::HeadlessFacebookSignIn>();
    // Scripted before the tap, because the headless service gives this outcome when the button
    // asks for it.
    facebook->ScriptLogin(platform::HeadlessFacebookSignIn::LoginOutcome::Success, {"fb-token", "fb-user"});
    facebook->SetProfile("Ana", "Lee", "fb@example.com");
    OpenSignedOut();
    // Makes the user a guest before the sign-in, which is what leads to the single merge request
    // checked below.
    Get<AccountTypeData>()->AccountType = AccountTypeData::Guest;
    Tap(ScreenName::Signup, SignInChoices::FacebookName);
    Settle();
    EXPECT_EQ(Current(), ScreenName::LanguageSelection);
    EXPECT_EQ(Requests("POST", "/api/merge_email"), 1);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::GuestLoged));
}

TEST_F(SignInChoicesScreens, FacebookLandsOnHomeFromLoginAndOnTheOnboardingFromSignup) {
    for (auto c : {GuestCase{ScreenName::Signup, ScreenName::LanguageSelection}, GuestCase{ScreenName::Login, ScreenName::Home}}) {
        SCOPED_TRACE(ScreenNames::Name(c.screen));
        TearDown();
        SetUp();
        // Fetched and scripted again in each round, as SetUp has just rebuilt the fixture.
        auto* facebook = platform::Services::Headless<platform::HeadlessFacebookSignIn>();
        facebook->ScriptLogin(platform::HeadlessFacebookSignIn::LoginOutcome::Success, {"fb-token", "fb-user"});
        facebook->SetProfile("Ana", "Lee", "fb@example.com");
        OpenSignedOut();
        Navigate(c.screen, ScreenName::Signup);
        Tap(c.screen, SignInChoices::FacebookName);
        Settle();
        EXPECT_EQ(Current(), c.lands);
        EXPECT_EQ(Token(), "fb-token");
        // The key must exist for Login and be absent for Signup, where the onboarding is still
        // ahead of the user.
        EXPECT_EQ(platform::PlayerPrefs::HasKey(Strings::UserKey(Strings::OnBoardingSeen, "fb@example.com")),
                  c.screen == ScreenName::Login);
        EXPECT_EQ(Requests("POST", "/api/users/setUserDevice"), 1);
    }
}

// The sign-up screen's Sign in with Apple manager takes the device's answers in the screen's frames.
TEST_F(SignInChoicesScreens, AnAppleSignUpIsAnsweredInTheSignupScreensFrames) {
    auto* apple = platform::Services::Headless<platform::HeadlessAppleSignIn>();
    platform::AppleSignInResult result;
    result.Succeeded = true;
    result.Kind = platform::AppleCredentialKind::AppleId;
    const std::string token = "apple-token";
    // The identity token is a sequence of bytes and not a string, so the characters are copied
    // over one by one.
    result.IdentityToken.assign(token.begin(), token.end());
    result.Email = "apple@example.com";
    apple->ScriptResult(result);
    Server().Route("POST", "/api/apple", SignInAnswer("apple-token", 1005, "apple@example.com", 1));
    OpenSignedOut();
    auto* signup = ScreenOf<Signup>(ScreenName::Signup);
    ASSERT_NE(signup->AppleManager(), nullptr);

    // A disabled screen gets no frames, which separates the two steps: the device answers, but the
    // answer waits in the manager and no request goes out until the screen is enabled again.
    signup->SetEnabled(false);
    signup->OnAppleClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(apple->SignIns(), 1);
    EXPECT_EQ(signup->AppleManager()->PendingAnswers(), 1u) << "waits for the screen's frame";
    EXPECT_EQ(Requests("POST", "/api/apple"), 0);
    signup->SetEnabled(true);
    RunSeconds(0.5f);
    Settle();
    EXPECT_EQ(Requests("POST", "/api/apple"), 1);
    EXPECT_EQ(Current(), ScreenName::LanguageSelection);
}

TEST_F(SignInChoicesScreens, WithoutSignInWithAppleTheSignupScreenHasNoAppleChoice) {
    auto* apple = platform::Services::Headless<platform::HeadlessAppleSignIn>();
    // Must come before the scene opens, since the screen has its manager, or none, by the time it
    // is shown.
    apple->SetSupported(false);
    OpenSignedOut();
    auto* signup = ScreenOf<Signup>(ScreenName::Signup);
    EXPECT_EQ(signup->AppleManager(), nullptr);
    EXPECT_FALSE(signup->gameObject()->FindChild(SignInChoices::AppleName)->activeSelf());
    // Called directly because the button is hidden. It must do nothing, and above all not raise
    // the loading screen, as no answer would come to take it down.
    signup->OnAppleClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(apple->SignIns(), 0);
    EXPECT_FALSE(signup->LoadingScreen->gameObject()->activeSelf());
}

TEST_F(SignInChoicesScreens, CancelledFacebookSignInGivesTheButtonsBack) {
    platform::Services::Headless<platform::HeadlessFacebookSignIn>()->ScriptLogin(
        platform::HeadlessFacebookSignIn::LoginOutcome::Cancelled);
    OpenSignedOut();
    auto* signup = ScreenOf<Signup>(ScreenName::Signup);
    Tap(ScreenName::Signup, SignInChoices::FacebookName);
    Settle();
    EXPECT_EQ(Current(), ScreenName::Signup);
    // After a cancel there is no landing screen to hide a leftover, so the loading screen must be
    // down and the button usable for another try.
    EXPECT_FALSE(signup->LoadingScreen->gameObject()->activeSelf());
    EXPECT_TRUE(Canvas()->FindChild("Signup/Facebook")->GetComponent<platform::Button>()->interactable());
}

TEST_F(SignInChoicesScreens, SignupCarriesTheAddressOnlyFromLoginOrPasswordRecovery) {
    OpenSignedOut();
    Navigate(ScreenName::Signup, ScreenName::Login, "ana@example.com");
    EXPECT_EQ(ScreenOf<Signup>(ScreenName::Signup)->_tempMail, "ana@example.com");
    // The same address is passed from Home and must not be taken; the empty result also shows that
    // the value kept from the Login visit is cleared.
    Navigate(ScreenName::Signup, ScreenName::Home, "ana@example.com");
    EXPECT_EQ(ScreenOf<Signup>(ScreenName::Signup)->_tempMail, "");
}

} // namespace
