/*
 * Runs the account connector against a loopback server and headless device services, and checks
 * the requests it sends, the callbacks it runs and the state it leaves behind. The fixture binds
 * the connector, points its callback slots at recorders and routes plain answers for the side
 * requests a sign-in sends. A test routes an answer, calls the connector, lets Settle work off
 * network and main thread, then reads the received requests, the recorded calls and the stores.
 * Cases of a table share one connector, one session token and one set of stores, so a loop sets up
 * again what an earlier case may have changed. Where order matters, an AnswerGate holds an answer
 * back until the test releases it.
 */
#include "BackendFixture.h"

#include "backend/ABTestingData.h"
#include "backend/AccountHandler.h"
#include "backend/AppNotificationData.h"
#include "backend/LeaderboardsData.h"
#include "backend/DashboardData.h"
#include "backend/ChallengeData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/NotificationData.h"
#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/HeadlessAppleSignIn.h"
#include "platform/services/HeadlessBrowser.h"
#include "platform/runtime/FramePump.h"
#include "platform/services/HeadlessFacebookSignIn.h"
#include "platform/base/MainThread.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"
#include "platform/services/Services.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/model/SessionHelper.h"
#include "shell/model/Strings.h"
#include "support/AnswerGate.h"
#include "support/PumpUntil.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using platform::PlayerPrefs;
using platform::SecureStore;

namespace {

const char* const SignedInAnswer =
    R"({"token":"new-token","user":{"user_id":42,"firstname":"Ana","lastname":"Lee","email":"ana@x.com","account_type":1}})";

// Parses with ordered_json because it keeps the keys as they stand in the text; the plain json
// type sorts them, and a changed field order would then go unnoticed. A body that is not valid
// JSON throws, which fails the test.
std::vector<std::string> KeysInOrder(const std::string& body) {
    std::vector<std::string> keys;
    const auto object = nlohmann::ordered_json::parse(body);
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// What the connector's analytics receive, in order, with the moment each slot was told.
class Journal : public IAnalyticsEvents {
public:
    // The fixture's callback recorder adds "told" to this same list, so one comparison shows
    // whether an event went out before or after the slot was called.
    std::vector<std::string> Lines;
    void LogEvent(const std::string& name) override { Lines.push_back("event " + name); }
    // The parameter and its value are dropped, so both overloads leave the same line and a test
    // can check just the name and the order.
    void LogEvent(const std::string& name, const std::string&, int) override { Lines.push_back("event " + name); }
};

// Record for the two slots that also hand over a user text. The recorder fills it by position, so
// the order success, message, error, user must stay in step with the callback's arguments.
struct UserCall {
    bool success = false;
    std::string message, error, user;
};

} // namespace

// Builds on the backend fixture's container, server and data records, and adds a connector whose
// callbacks are all observable. The recorders capture this, so they are valid for as long as the
// fixture object lives, which is one test.
class AccountHandlerTest : public BackendFixture {
protected:
    // The order counts: the base SetUp comes before any use of the container, the bindings come
    // before the Resolve calls that need them, and the slots are set once the connector exists.
    void SetUp() override {
        BackendFixture::SetUp();
        // A fixed id lets the tests compare whole request bodies; the same "device-1" appears in
        // the expected texts.
        DeviceIdHelper::SetSource([] { return std::string("device-1"); });
        _container.BindSingle<NotificationData>();
        _container.BindSingle<ABTestingData>();
        _container.BindSingle<ChallengeData>();
        _container.BindSingle<DashboardData>();
        _container.BindSingle<LeaderboardsData>();
        _container.BindSingle<AppNotificationData>();
        // Bound as an existing instance, not as a type, so that the test reads the very journal
        // the connector writes to.
        _container.BindInstance<IAnalyticsEvents>(_journal);
        _container.BindSingle<AccountHandler>();
        _account = _container.Resolve<AccountHandler>();
        _abTesting = _container.Resolve<ABTestingData>();
        // Goes out as the push token in the sign-in bodies, so a test can tell from "push-1" that
        // it was read from this record.
        _container.Resolve<NotificationData>()->FirebaseToken = "push-1";

        // One recorder serves seven slots. A test therefore sees in _calls that something was told
        // and how often, but not which slot told it; a size of 1 also means that none of the other
        // six was called.
        auto result = [this](bool success, const std::string& message, const std::string& error) {
            _calls.push_back({success, message, error});
            _journal->Lines.push_back("told");
        };
        _account->OnLoginResponse = result;
        _account->OnGuestLoginResponse = result;
        _account->OnForgotPasswordResponse = result;
        _account->OnVerifyCodeResponse = result;
        _account->OnResetPasswordResponse = result;
        _account->OnChangePasswordResponse = result;
        _account->OnSetUserDeviceResponse = result;
        // The slots for guest upgrade and sign-up have a fourth argument, so they get a list of
        // their own. A test for these two has to look in _userCalls, since _calls stays empty for
        // them.
        auto user = [this](bool success, const std::string& message, const std::string& error, const std::string& u) {
            _userCalls.push_back({success, message, error, u});
        };
        _account->OnGuestUpdateResponse = user;
        _account->OnSignupResponse = user;
        // Facebook and Apple share the counter, so a test that uses both has to know which of them
        // it has just run.
        _account->OnFacebookCanceled = [this] { ++_cancels; };
        _account->OnAppleCanceled = [this] { ++_cancels; };
        // A sign-in can send a guest merge, an A/B report and a device report beside its own
        // request. Routing them here gives these side requests a plain success; a test that cares
        // about one of them routes its path again.
        RouteJson("POST", "/api/merge_email", "{}");
        RouteJson("POST", "/api/abtest", "{}");
        RouteJson("POST", "/api/users/setUserDevice", "{}");
    }

    // The network and the device services' callbacks, until neither has anything left.
    void Settle() {
        // Draining happens inside the condition because a callback run on the main thread may
        // start another request, and an answer may queue another callback. Both queues have to be
        // empty in the same pass before the wait ends. The ASSERT leaves just this helper when the
        // wait fails; the calling test goes on.
        ASSERT_TRUE(testsupport::PumpUntil([] {
            platform::MainThread::Drain();
            return !platform::FramePumps::AnyPending() && !platform::MainThread::HasPending();
        }));
    }
    // Without a matching request the result is a null JSON value. Reading a key from it gives null
    // again, so the comparison in the test fails in the normal way instead of throwing.
    nlohmann::json LastBody(const std::string& method, const std::string& path) {
        auto requests = Received(method, path);
        return requests.empty() ? nlohmann::json() : nlohmann::json::parse(requests.back().Body);
    }
    // A complete sign-in shows in three places at once: the token in memory, the flag "yes" in the
    // preferences and the token in the secure store. The fourth check keeps the token out of the
    // preferences, which are not the place for it.
    void ExpectSignedIn(const std::string& token) {
        EXPECT_EQ(_http->Token, token);
        EXPECT_EQ(PlayerPrefs::GetString(Strings::DoneLogin), "yes");
        EXPECT_EQ(SecureStore::Get(Strings::Token).value_or(""), token);
        EXPECT_FALSE(PlayerPrefs::HasKey(Strings::Token)) << "the token never goes to the preferences";
    }
    // Looks at the two stores and deliberately not at the token in memory, so it also fits the
    // moments when a session is held in memory but not yet stored.
    void ExpectNothingStored() {
        EXPECT_FALSE(PlayerPrefs::HasKey(Strings::DoneLogin));
        EXPECT_FALSE(SecureStore::Has(Strings::Token));
        EXPECT_FALSE(PlayerPrefs::HasKey(Strings::Token));
    }

    // Created with the fixture object, before SetUp runs, because SetUp binds it into the
    // container.
    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
    std::shared_ptr<AccountHandler> _account;
    std::shared_ptr<ABTestingData> _abTesting;
    std::vector<SlotCall> _calls;
    std::vector<UserCall> _userCalls;
    // Counts cancelled provider sign-ins; a loop that expects exactly one per round sets it back
    // to 0 first.
    int _cancels = 0;
};

// Every request: address, method, headers and body keys as the back end receives them.
TEST_F(AccountHandlerTest, EachRequestReachesTheBackEndAsSpecified) {
    // A case gives either exactBody, compared byte for byte, or keys, compared in order without
    // their values. With both empty the body is checked only for a GET, which must have none.
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* method;
        const char* path;
        bool authorized;
        std::vector<std::string> keys; // empty: no body
        std::string exactBody;
    };
    // Asked from the same service at run time, since the zone depends on the machine the test runs
    // on; a fixed text would pass on some machines and fail on others.
    const std::string zone = platform::Services::TimeZone().ZoneIdOrOffset();
    // The near-identical bodies differ on purpose. The e-mail sign-in sends device_type 2 and
    // language_id 0, while the guest sign-in sends device_type 0, language_id 1 and empty
    // credentials. The last argument of the guest upgrade, 1, comes out as "keepmeup":1. The A/B
    // report says "testA" because Signup_text has not been set in this test.
    const Case cases[] = {
        {"e-mail sign-in", [&] { _account->Login("a@x.com", "pw", true); }, "POST", "/api/login", false, {},
         R"({"email":"a@x.com","password":"pw","token_firebase":"push-1","device_id":"device-1","device_type":2,"timezone":")" +
             zone + R"(","signup":true,"language_id":0})"},
        {"guest sign-in", [&] { _account->GuestLogin(); }, "POST", "/api/guest_login", false, {},
         R"({"email":"","password":"","token_firebase":"push-1","device_id":"device-1","device_type":0,"timezone":")" +
             zone + R"(","signup":false,"language_id":1})"},
        {"guest upgrade", [&] { _account->GuestUpdate("An", "Li", "a@x.com", "pw", 1); }, "POST", "/api/guest_update",
         false, {},
         R"({"email":"a@x.com","password":"pw","token_firebase":"push-1","device_id":"device-1","device_type":0,"keepmeup":1,"timezone":")" +
             zone + R"(","firstname":"An","lastname":"Li","language":1})"},
        {"sign-up", [&] { _account->Signup("An", "Li", "a@x.com", "pw", 0); }, "POST", "/api/signup", false,
         {"email", "password", "token_firebase", "device_id", "device_type", "keepmeup", "timezone", "firstname",
          "lastname", "language"}, ""},
        {"device report", [&] { _account->SetUserDevice(); }, "POST", "/api/users/setUserDevice", true, {},
         R"({"device_type":2})"},
        {"push token", [&] { _account->UpdateFirebaseToken("push-2"); }, "POST", "/api/users/update_firebase_token",
         true, {}, R"({"token_firebase":"push-2"})"},
        {"A/B report", [&] { _account->SendDeviceId("7", "device-1", "100", ABTestMessage::opened); }, "POST",
         "/api/abtest", true, {},
         R"({"user_id":"7","version":"100","variant":"testA","message":"opened","device_id":"device-1","device_type":2})"},
        {"guest merge", [&] { _account->GuestMerge("a@x.com"); }, "POST", "/api/merge_email", false, {},
         R"({"email":"a@x.com","device_id":"device-1"})"},
        {"forgot password", [&] { _account->ForgotPassword("a@x.com"); }, "POST", "/api/forgot", false, {},
         R"({"email":"a@x.com"})"},
        {"secure code", [&] { _account->VerifyCode("a@x.com", "1234"); }, "POST", "/api/securecode", false, {},
         R"({"email":"a@x.com","securecode":"1234"})"},
        {"password reset", [&] { _account->ResetPassword("a@x.com", "n1", "n2", "1234"); }, "POST", "/api/reset",
         false, {}, R"({"email":"a@x.com","password":"n1","confirmpassword":"n2","securecode":"1234"})"},
        {"password change", [&] { _account->ChangePassword("o", "n"); }, "POST", "/api/users/changepassword", true, {},
         R"({"old_password":"o","new_password":"n"})"},
        {"verification mail", [&] {
             // ResendVerifyEmail takes no address; it reads the stored one, so the preference has
             // to be written before the call. A distinct address shows that the body came from
             // there.
             PlayerPrefs::SetString(Strings::EmailLogin, "stored@x.com");
             _account->ResendVerifyEmail();
         }, "POST", "/api/resend_verify_email", true, {},
         R"({"email":"stored@x.com"})"},
        {"deletion", [&] { _account->DeleteLogoutUser("a@x.com", 42); }, "POST", "/api/delete_logout_user", true, {},
         R"({"email":"a@x.com","user_id":42})"},
        {"e-mail check", [&] { _account->ValidateEmail("a@x.com"); }, "GET", "/api/vailidate_email", true, {}, ""},
        {"logout", [&] { _account->Logout(); }, "POST", "/api/logout", true, {}, R"({"device_id":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case because a request before it, such as a sign-in or the logout,
        // can change the session's token.
        _http->Token = "old-token";
        // A case that did not yield its one request is skipped, so the remaining rows of the table
        // are still checked.
        auto sent = SentOnce(c.send, c.method, c.path);
        if (!sent) continue;
        const auto& request = *sent;
        EXPECT_EQ(request.Header("Accept"), "application/json");
        ExpectBearer(request, c.authorized);
        // Both field order and number format are part of this comparison: a value sent as "2"
        // instead of 2 fails here.
        if (!c.exactBody.empty()) {
            EXPECT_EQ(request.Body, c.exactBody);
        }
        if (!c.keys.empty()) {
            EXPECT_EQ(KeysInOrder(request.Body), c.keys);
        }
        if (std::string(c.method) == "GET") {
            EXPECT_EQ(request.Body, "");
        }
    }
}

TEST_F(AccountHandlerTest, EmailCheckEncodesTheAddressAndReadsTheResult) {
    RouteJson("GET", "/api/vailidate_email", R"({"result":{"valid":true,"suggestion":"a@gmail.com"}})");
    std::vector<std::pair<bool, std::string>> told;
    _account->OnValidateEmailResponse = [&](bool valid, const std::string& suggestion) { told.emplace_back(valid, suggestion); };

    // The address contains characters that have a meaning of their own in a query. Unencoded, the
    // & would start a second parameter and the + could be read as a space, so another address
    // would be checked.
    _account->ValidateEmail("a+b&c=d e@x.com");
    Settle();

    auto requests = Received("GET", "/api/vailidate_email");
    ASSERT_EQ(requests.size(), 1u);
    // Traced through the encoding: + becomes %2B, & becomes %26, = becomes %3D, the space becomes
    // %20 and @ becomes %40. The = after "email" is the separator and stays as it is.
    EXPECT_EQ(requests[0].Query, "email=a%2Bb%26c%3Dd%20e%40x.com");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].first);
    EXPECT_EQ(told[0].second, "a@gmail.com");
}

// After a successful sign-in: the token, the profile, the stored sign-in (token in the secure store).
TEST_F(AccountHandlerTest, SignInSuccessFillsTheRecordsAndStoresTheSignIn) {
    struct Case {
        const char* name;
        const char* path;
        std::function<void()> send;
        // The complete journal expected for the case. The guest sign-in logs no event, so its
        // journal holds just the line from the slot.
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"e-mail", "/api/login", [&] { _account->Login("ana@x.com", "pw", false); }, {"event login", "told"}},
        {"guest", "/api/guest_login", [&] { _account->GuestLogin(); }, {"told"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both stores, the token, the profile and the recorders are emptied, because the two cases
        // expect the same final values. Without this the guest case could pass on what the e-mail
        // case had left.
        PlayerPrefs::DeleteAll();
        SecureStore::DeleteAll();
        _http->Token = "old-token";
        *_profile = ProfileData{};
        _journal->Lines.clear();
        _calls.clear();
        RouteJson("POST", c.path, SignedInAnswer);
        auto* analytics = platform::Services::Headless<platform::HeadlessAnalytics>();
        ASSERT_NE(analytics, nullptr);
        // Cleared right before sending, so that the count at the end covers this sign-in alone.
        analytics->Events().Clear();

        c.send();
        Settle();

        ASSERT_EQ(_calls.size(), 1u);
        EXPECT_TRUE(_calls[0].success);
        EXPECT_EQ(_journal->Lines, c.journal) << "events go out before the slot is told";
        // The old token was "old-token", so this also shows that the session was replaced and not
        // just kept.
        ExpectSignedIn("new-token");
        EXPECT_EQ(_profile->user_id, 42);
        EXPECT_EQ(_profile->email, "ana@x.com");
        EXPECT_EQ(_accountType->AccountType, 1);
        EXPECT_EQ(PlayerPrefs::GetString(Strings::EmailLogin), "ana@x.com");
        EXPECT_EQ(PlayerPrefs::GetInt(Strings::UserId), 42);
        // A journal of two lines means one event plus "told", so one event is expected from the
        // device analytics as well; a journal of one line means none. The e-mail sign-in thus
        // reports to two receivers.
        EXPECT_EQ(analytics->Events().Events().size(), c.journal.size() == 2 ? 1u : 0u) << "the engine's \"login\"";
    }
}

// A failed sign-in or sign-up keeps the session it had: the token, the profile and the stored sign-in.
TEST_F(AccountHandlerTest, SignInAndSignUpFailuresKeepTheSessionAndCarryTheirCodes) {
    // What the server does and what the slot should then be told. A message that arrives as an
    // array is joined with commas: ["Not","verified"] is told as "Not,verified".
    struct Answer {
        const char* name;
        loopback::Answer answer;
        std::string message; // as told
        std::string error;
    };
    struct Request {
        const char* name;
        const char* path;
        std::function<void()> send;
        bool formatted; // the message goes through FormatMessage
        // Chooses the recorder to read: _userCalls for guest upgrade and sign-up, _calls for the
        // two sign-ins.
        bool userSlot;
    };
    // The first answer holds an error and a token together: the error decides, and "t" must not
    // become the session's token. The second has no error but also no token, which still counts as
    // a failure. In the third the server closes the connection, so the message comes from the
    // connector and the code is empty.
    const Answer answers[] = {
        {"error with a token", loopback::Answer::Json(R"({"error":"001","message":["Not","verified"],"token":"t"})"),
         "Not,verified", "001"},
        {"neither error nor token", loopback::Answer::Json(R"({"message":"No"})"), "No", ""},
        {"no connection", loopback::Answer::CloseBeforeStatus(), ConnectorBase::ConnectionFailedMessage, ""},
    };
    const Request requests[] = {
        {"e-mail", "/api/login", [&] { _account->Login("a@x.com", "pw", false); }, true, false},
        {"guest", "/api/guest_login", [&] { _account->GuestLogin(); }, true, false},
        {"guest upgrade", "/api/guest_update", [&] { _account->GuestUpdate("A", "B", "a@x.com", "pw", 0); }, true, true},
        {"sign-up", "/api/signup", [&] { _account->Signup("A", "B", "a@x.com", "pw", 0); }, false, true},
    };
    // Every request is tried with every answer except one pair, which makes 4 x 3 - 1 = 11 rounds.
    for (const Request& request : requests) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(request.name) + ", " + answer.name);
            // The sign-up treats this answer differently: it does not format the message and it
            // takes a token even beside an error. The common expectations would not hold for it.
            if (!request.formatted && std::string(answer.name) == "error with a token") continue; // sign-up below
            _calls.clear();
            _userCalls.clear();
            _http->Token = "old-token";
            // Differs from the address in the requests, so a profile filled too early from the
            // form data would show up.
            _profile->email = "kept@x.com";
            Server().Route("POST", request.path, answer.answer);

            request.send();
            Settle();

            // at(0) throws when the slot was not called, which ends the test with a clear failure;
            // operator[] on an empty vector would be undefined behaviour.
            const bool success = request.userSlot ? _userCalls.at(0).success : _calls.at(0).success;
            const std::string message = request.userSlot ? _userCalls.at(0).message : _calls.at(0).message;
            const std::string error = request.userSlot ? _userCalls.at(0).error : _calls.at(0).error;
            EXPECT_FALSE(success);
            EXPECT_EQ(message, answer.message);
            EXPECT_EQ(error, answer.error);
            EXPECT_EQ(_http->Token, "old-token");
            EXPECT_EQ(_profile->email, "kept@x.com");
            EXPECT_FALSE(PlayerPrefs::HasKey(Strings::DoneLogin));
        }
    }
    // The sign-up tells its raw message and code; only a non-empty token replaces the session's.
    _userCalls.clear();
    // The message is an array and the sign-up does not join it, so an empty text is told while the
    // code "009" still comes through. The token is present but empty, which must leave "old-token"
    // in place.
    RouteJson("POST", "/api/signup", R"({"error":"009","message":["Taken"],"token":""})");
    _account->Signup("A", "B", "a@x.com", "pw", 0);
    Settle();
    ASSERT_EQ(_userCalls.size(), 1u);
    EXPECT_EQ(_userCalls[0].message, "");
    EXPECT_EQ(_userCalls[0].error, "009");
    EXPECT_EQ(_http->Token, "old-token");
    // The count comes from three formatted requests with one error answer each, plus the sign-up
    // just above: 3 + 1 = 4. Answers without an error code and closed connections add nothing.
    EXPECT_EQ(Received("POST", "/api/log").size(), 4u) << "each answered error is reported";
}

// The two requests end differently although both bring a token. The sign-up takes the token and
// leaves the profile alone; the guest upgrade takes the token, fills the profile and stores the
// sign-in.
TEST_F(AccountHandlerTest, SignUpAndGuestUpgradeTakeTheNewToken) {
    RouteJson("POST", "/api/signup", R"({"token":"signup-token","message":"Welcome","user":{"user_id":77}})");
    _account->Signup("A", "B", "new@x.com", "pw", 1);
    // Checked before Settle on purpose: at this point no answer has been worked off, so the
    // address must have been stored by the call itself.
    EXPECT_EQ(PlayerPrefs::GetString(Strings::EmailLogin), "new@x.com") << "stored before sending";
    Settle();
    ASSERT_EQ(_userCalls.size(), 1u);
    EXPECT_TRUE(_userCalls[0].success);
    EXPECT_EQ(_userCalls[0].message, "Welcome");
    // The sign-up hands over the user's id as text, so the number 77 arrives as "77". The guest
    // upgrade below gets a user object too but tells an empty text.
    EXPECT_EQ(_userCalls[0].user, "77");
    EXPECT_EQ(_http->Token, "signup-token");
    EXPECT_EQ(_profile->user_id, 0) << "the sign-up screen signs in next";
    EXPECT_EQ(_journal->Lines, std::vector<std::string>{"event sign_up"});

    // Only the calls are cleared; the journal has been checked already and is not read again in
    // this test.
    _userCalls.clear();
    RouteJson("POST", "/api/guest_update", SignedInAnswer);
    _account->GuestUpdate("Ana", "Lee", "ana@x.com", "pw", 0);
    Settle();
    ASSERT_EQ(_userCalls.size(), 1u);
    EXPECT_TRUE(_userCalls[0].success);
    EXPECT_EQ(_userCalls[0].user, "") << "an object user gives no text";
    ExpectSignedIn("new-token");
    EXPECT_EQ(_profile->user_id, 42);
}

// Goes through three states of one connector: flag "no" with a token present, flag "yes" with a
// token present, and flag "yes" without a stored token.
TEST_F(AccountHandlerTest, StoredSignInIsRestoredOnlyWhenDoneLoginSaysYes) {
    PlayerPrefs::SetString(Strings::DoneLogin, "no");
    // The token and the address are there from the start, so the flag is the one thing that can
    // stop the restore. In that case token and profile in memory must stay untouched.
    ASSERT_TRUE(SecureStore::Set(Strings::Token, "stored-token"));
    PlayerPrefs::SetString(Strings::EmailLogin, "s@x.com");
    EXPECT_FALSE(_account->IsLoggedIn());
    EXPECT_EQ(_http->Token, "old-token");
    EXPECT_EQ(_profile->email, "");

    PlayerPrefs::SetString(Strings::DoneLogin, "yes");
    PlayerPrefs::SetInt(Strings::UserId, 9);
    // Written under its literal text, which ties the test to the key under which the value lies on
    // the device.
    PlayerPrefs::SetInt("keep_me_update_subscription", 1);
    // IsLoggedIn is more than a question: when the flag says "yes" it also loads the token and the
    // profile fields into memory, as the next checks show.
    EXPECT_TRUE(_account->IsLoggedIn());
    EXPECT_EQ(_http->Token, "stored-token");
    EXPECT_EQ(_profile->email, "s@x.com");
    EXPECT_EQ(_profile->user_id, 9);
    EXPECT_EQ(_profile->keepmeup, 1);

    SecureStore::Delete(Strings::Token);
    // A value that is in neither store, so the check below can tell a kept token from a restored
    // one.
    _http->Token = "in-memory";
    EXPECT_TRUE(_account->IsLoggedIn());
    EXPECT_EQ(_http->Token, "in-memory") << "no stored token leaves the one in memory";
}

// Follows the whole chain: log in with the provider, query the profile, post the provider record,
// merge the waiting guest and send the A/B report.
TEST_F(AccountHandlerTest, FacebookSignInPostsTheProviderRecordAndMergesAWaitingGuest) {
    auto* facebook = platform::Services::Headless<platform::HeadlessFacebookSignIn>();
    ASSERT_NE(facebook, nullptr);
    facebook->ScriptLogin(platform::HeadlessFacebookSignIn::LoginOutcome::Success, {"fb-token", "fb-user"});
    facebook->SetProfile("Ana", "Lee", "ana@x.com");
    RouteJson("POST", "/api/login/provider_id", SignedInAnswer);
    // Set under the literal key, while the check below asks through Strings::GuestLoged. The merge
    // therefore happens only as long as the constant still has this text, the one already stored
    // on devices.
    PlayerPrefs::SetInt("guest-loged", 1);
    // Decides the variant of the report: with true it is "testB", with false it would be "testA".
    _abTesting->Signup_text = true;
    PlatformSettings settings;
    settings.BuildVersion = 321;

    // The last argument marks the sign-in as a sign-up, and the report then says "sign_up=true".
    // The Apple test passes false and gets "logged_in".
    _account->FBLogin(settings, nullptr, true);
    Settle();

    EXPECT_EQ(facebook->RequestedPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    // The profile fields have to be asked for in a query of their own, because the login result
    // carries just the token and the user id.
    EXPECT_EQ(facebook->Queries(), std::vector<std::string>{"me?fields=first_name,last_name,email"});
    auto provider = LastBody("POST", "/api/login/provider_id");
    EXPECT_EQ(provider["provider"], "facebook");
    EXPECT_EQ(provider["provider_id"], "fb-user");
    EXPECT_EQ(provider["provider_token"], "fb-token");
    EXPECT_EQ(provider["firstname"], "Ana");
    EXPECT_EQ(provider["email"], "ana@x.com");
    EXPECT_EQ(provider["token_firebase"], "push-1");
    EXPECT_EQ(_http->FBToken, "fb-token");
    EXPECT_EQ(_http->FBUserId, "fb-user");
    // The session does hold "old-token" here, but this request goes without it. The Apple sign-in,
    // by contrast, sends the bearer.
    EXPECT_FALSE(Received("POST", "/api/login/provider_id")[0].HasHeader("Authorization"));

    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    ExpectSignedIn("new-token");
    // The flag is the memory of a guest still to be merged; left in place, the next sign-in would
    // merge again.
    EXPECT_FALSE(PlayerPrefs::HasKey(Strings::GuestLoged)) << "the merge runs once";
    EXPECT_EQ(LastBody("POST", "/api/merge_email")["email"], "ana@x.com");
    // The user id 42 comes from the answer to the sign-in, so the report has to be built after the
    // profile was filled. Build number and user id are numbers in memory and go out as text.
    auto report = LastBody("POST", "/api/abtest");
    EXPECT_EQ(report["message"], "sign_up=true");
    EXPECT_EQ(report["variant"], "testB");
    EXPECT_EQ(report["version"], "321");
    EXPECT_EQ(report["user_id"], "42");
}

// The three outcomes have different causes but one consequence for the caller: the cancel callback
// runs once and the sign-in slot stays silent.
TEST_F(AccountHandlerTest, FacebookLogInThatDoesNotCompleteRunsOnFacebookCanceled) {
    auto* facebook = platform::Services::Headless<platform::HeadlessFacebookSignIn>();
    using Outcome = platform::HeadlessFacebookSignIn::LoginOutcome;
    for (Outcome outcome : {Outcome::Cancelled, Outcome::NotCompleted, Outcome::Error}) {
        // Set back for each outcome; otherwise the second round would see 2.
        _cancels = 0;
        facebook->ScriptLogin(outcome);
        _account->FBLogin(PlatformSettings{}, nullptr, false);
        Settle();
        EXPECT_EQ(_cancels, 1);
    }
    // Checked once after the loop, so it covers all three outcomes: without a provider token there
    // is nothing to send.
    EXPECT_TRUE(Received("POST", "/api/login/provider_id").empty());
    EXPECT_TRUE(_calls.empty());
}

TEST_F(AccountHandlerTest, AppleSignInSendsTheCredentialAndMergesTheGuestByTheBestKnownEmail) {
    struct Case {
        const char* name;
        std::string credentialEmail;
        // With an address in the credential the merge can go out before the answer. Without one it
        // has to wait for the answer, which brings the account's own address.
        bool mergedRightAfterSending;
    };
    const Case cases[] = {
        {"credential with e-mail", "ana@privaterelay.x", true},
        {"credential without e-mail", "", false},
    };
    // The Apple sign-in reports the device first, and that answer would add a line to _calls. With
    // this slot empty, a size of 1 means the sign-in alone. It also shows that an empty slot is
    // accepted.
    _account->OnSetUserDeviceResponse = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts below are per case, and the server would otherwise still list the first
        // case's requests.
        Server().ClearRequests();
        _calls.clear();
        _http->Token = "old-token";
        // Set for each case, since the merge of the case before removed it.
        PlayerPrefs::SetInt(Strings::GuestLoged, 1);
        platform::HeadlessAppleSignIn apple;
        platform::AppleSignInResult result;
        result.Succeeded = true;
        result.Kind = platform::AppleCredentialKind::AppleId;
        // The token arrives as bytes and is sent as text: these four become "id-t" in the body.
        result.IdentityToken = {'i', 'd', '-', 't'};
        result.Email = c.credentialEmail;
        result.FullName = platform::PersonName{"Ana", "", "Lee"};
        apple.ScriptResult(result);
        // Held until the test releases it, so the order of the merge shows.
        testsupport::AnswerGate appleAnswer;
        Server().Route("POST", "/api/apple", appleAnswer.Hold(loopback::Answer::Json(SignedInAnswer)));

        _account->AppleLogin(apple, PlatformSettings{}, nullptr, false);
        // Held() == 1 proves that the credential has reached the server and is still unanswered.
        // If an early merge is expected, the wait goes on until that has arrived too; reading the
        // count sooner could find 0 by mere timing.
        ASSERT_TRUE(testsupport::PumpUntil([&] {
            platform::MainThread::Drain();
            return appleAnswer.Held() == 1 &&
                   (!c.mergedRightAfterSending || !Received("POST", "/api/merge_email").empty());
        }));
        EXPECT_EQ(Received("POST", "/api/merge_email").size(), c.mergedRightAfterSending ? 1u : 0u) << "before the answer";
        // From here the answer can be worked off, and in the case without an address this is what
        // sets the merge going.
        appleAnswer.Release();
        Settle();

        EXPECT_TRUE(apple.RequestedEmail());
        EXPECT_TRUE(apple.RequestedFullName());
        EXPECT_EQ(Received("POST", "/api/users/setUserDevice").size(), 1u);
        auto sent = Received("POST", "/api/apple");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Header("Authorization"), "Bearer old-token");
        auto body = nlohmann::ordered_json::parse(sent[0].Body);
        EXPECT_EQ(body["id_token"], "id-t");
        // The empty part between the names leaves no second space: "Ana", "" and "Lee" give "Ana
        // Lee".
        EXPECT_EQ(body["name"], "Ana Lee");
        EXPECT_EQ(body["email"], c.credentialEmail);
        EXPECT_EQ(body["firebase_token"], "push-1");
        auto merges = Received("POST", "/api/merge_email");
        ASSERT_EQ(merges.size(), 1u) << "exactly one merge";
        EXPECT_EQ(nlohmann::json::parse(merges[0].Body)["email"],
                  c.mergedRightAfterSending ? c.credentialEmail : std::string("ana@x.com"));
        EXPECT_FALSE(PlayerPrefs::HasKey(Strings::GuestLoged));
        ASSERT_EQ(_calls.size(), 1u);
        EXPECT_TRUE(_calls[0].success);
        EXPECT_EQ(LastBody("POST", "/api/abtest")["message"], "logged_in");
        ExpectSignedIn("new-token");
    }
}

TEST_F(AccountHandlerTest, AppleFailureAndSocialAnswersWithoutTokenFailAndKeepTheSession) {
    platform::HeadlessAppleSignIn apple; // answers with a cancelled sign-in by default
    _account->AppleLogin(apple, PlatformSettings{}, nullptr, false);
    Settle();
    // Cancelling at the provider ends before the back end is involved, so the cancel callback is
    // the one sign of it.
    EXPECT_EQ(_cancels, 1);
    EXPECT_TRUE(Received("POST", "/api/apple").empty());

    auto* facebook = platform::Services::Headless<platform::HeadlessFacebookSignIn>();
    facebook->ScriptLogin(platform::HeadlessFacebookSignIn::LoginOutcome::Success);
    // Set once for both failing rounds, to show at the end that neither of them used it up.
    PlayerPrefs::SetInt(Strings::GuestLoged, 1);
    struct Case {
        loopback::Answer answer;
        std::string message, error;
    };
    // One failure is answered with a code, the other is a lost connection. Both must reach the
    // slot and both must leave session and stores alone.
    const Case cases[] = {
        {loopback::Answer::Json(R"({"error":"005","message":"Blocked"})"), "Blocked", "005"},
        {loopback::Answer::CloseBeforeStatus(), ConnectorBase::ConnectionFailedMessage, ""},
    };
    for (const Case& c : cases) {
        _calls.clear();
        Server().Route("POST", "/api/login/provider_id", c.answer);
        _account->FBLogin(PlatformSettings{}, nullptr, false);
        Settle();
        ASSERT_EQ(_calls.size(), 1u);
        EXPECT_FALSE(_calls[0].success);
        EXPECT_EQ(_calls[0].message, c.message);
        EXPECT_EQ(_calls[0].error, c.error);
        EXPECT_EQ(_http->Token, "old-token");
        ExpectNothingStored();
    }
    EXPECT_TRUE(PlayerPrefs::HasKey(Strings::GuestLoged)) << "the guest waits for a sign-in that succeeds";
    EXPECT_TRUE(Received("POST", "/api/merge_email").empty());
    // The answered error "005" is reported; the lost connection is not, so two failures give one
    // report.
    EXPECT_EQ(Received("POST", "/api/log").size(), 1u);
}

// The browser's token is taken only while a Google sign-in started here is pending, and kept in
// memory until the profile answer confirms it.
TEST_F(AccountHandlerTest, DeepLinkTokenNeedsAPendingGoogleSignInAndItsProfileAnswer) {
    // GoogleLogin has not been called yet, so nothing is pending and the token is refused without
    // touching the session.
    EXPECT_FALSE(_account->LoginWithDeepLink("forged-token"));
    EXPECT_EQ(_http->Token, "old-token");
    ExpectNothingStored();

    // Opens the browser and makes the sign-in pending; only from here on is a token from a link
    // accepted. The argument is kept in the preferences because the browser takes the user out of
    // the app in between.
    _account->GoogleLogin("signup");
    EXPECT_EQ(PlayerPrefs::GetString("GoogleScreen"), "signup");
    auto* browser = platform::Services::Headless<platform::HeadlessBrowser>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->OpenedUrls(), std::vector<std::string>{BaseUrl() + "api/google/redirect?provider=google"});

    // An empty token is refused but does not end the pending sign-in, as the accepted token on the
    // next line shows.
    EXPECT_FALSE(_account->LoginWithDeepLink(""));
    ASSERT_TRUE(_account->LoginWithDeepLink("google-token"));
    EXPECT_EQ(_http->Token, "google-token");
    // Already used for requests but not yet stored: if the app ended here, the next start would
    // not find this sign-in.
    ExpectNothingStored();

    // A failure puts the former session's token back, so that one has to be remembered while the
    // link's token is tried out. The sign-in stays pending, and the next attempt works without
    // another GoogleLogin.
    _account->ConfirmDeepLinkSignIn(false);
    EXPECT_EQ(_http->Token, "old-token") << "a failed profile answer drops the link's token";
    ExpectNothingStored();

    ASSERT_TRUE(_account->LoginWithDeepLink("google-token"));
    // Success is the step that writes the token and the flag to the stores and closes the pending
    // state.
    _account->ConfirmDeepLinkSignIn(true);
    ExpectSignedIn("google-token");
    EXPECT_FALSE(_account->DeepLinkSignInPending());
}

TEST_F(AccountHandlerTest, LogoutReturnsEveryPerUserRecordAndDropsWhatWaitsForARefresh) {
    // Makes this connector's logout the process-wide one. Without it, the check that a 401 to the
    // logout does not start another logout would prove little.
    _account->Initialize();
    struct Case {
        const char* name;
        loopback::Answer answer;
        // What the slot is told. An answered error gives false, while a 401 and a lost connection
        // count as success. The local sign-out is the same in all four cases.
        bool success;
    };
    const Case cases[] = {
        {"accepted", loopback::Answer::Json("{}"), true},
        {"error", loopback::Answer::Json(R"({"error":"x","message":"m"})"), false},
        {"unauthorized", loopback::Answer::Json(R"({"error":"unauthorized"})", 401), true},
        {"no connection", loopback::Answer::CloseBeforeStatus(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().ClearRequests();
        // Each record gets a value that differs from its empty state, because a field left at its
        // default could not show whether the logout reset it. This is repeated per case, as the
        // logout before has emptied them.
        _http->Token = "old-token";
        _http->FBToken = "fb";
        _profile->user_id = 42;
        _profile->email = "ana@x.com";
        _profile->height = "180";
        _accountType->AccountType = AccountTypeData::Guest;
        _goal->time_by_day = 55;
        _badges->WonBadges = {BadgeWithId(1)};
        _favorites->FavoritesList = std::vector<FavoritesItem>{FavoriteWithId(2)};
        auto challenges = _container.Resolve<ChallengeData>();
        auto dashboard = _container.Resolve<DashboardData>();
        auto leaderboards = _container.Resolve<LeaderboardsData>();
        auto inbox = _container.Resolve<AppNotificationData>();
        inbox->Items = std::vector<AppNotificationItem>(2);
        challenges->TotalCount = 3;
        challenges->SelectedEmailOrPhone = "bo@x.com";
        dashboard->ConsecutiveDays = 9;
        leaderboards->UserCategory = "Gold";
        leaderboards->NewPosition = 4;
        SessionHelper::BoxesAnimationPlayed = true;
        PlayerPrefs::SetString(Strings::DoneLogin, "yes");
        ASSERT_TRUE(SecureStore::Set(Strings::Token, "old-token"));
        PlayerPrefs::SetString(Strings::EmailLogin, "ana@x.com");
        PlayerPrefs::SetInt(Strings::UserId, 42);
        // Belongs to the address, not to the session, and is the counterpart to the keys that must
        // go.
        PlayerPrefs::SetInt(Strings::UserKey(Strings::OnBoardingSeen, "ana@x.com"), 1);
        // A goal query that met an expired token and waits for the refresh.
        RouteJson("GET", "/api/goals/get", R"({"error":"token_expired"})");
        testsupport::AnswerGate refresh;
        Server().Route("POST", "/api/token/refresh", refresh.Hold(loopback::Answer::Json(R"({"token":"late-token"})")));
        _goals->Get();
        // Both conditions are needed: the query must be parked and the refresh must have reached
        // the server. Logging out earlier would not test a refresh that is still on its way.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return ConnectorBase::WaitingRequestCount() == 1 && refresh.Held() == 1; }));
        // Has two uses: if it runs, the test fails, and because it is not empty, the later check
        // can see that the logout cleared it.
        ConnectorBase::ContinueAction = [] { ADD_FAILURE() << "nothing runs after a logout"; };
        std::vector<SlotCall> told;
        _account->OnLogoutResponse = [&](bool success, const std::string& message) { told.push_back({success, message, ""}); };
        Server().Route("POST", "/api/logout", c.answer);

        _account->Logout();
        // The refresh answers only once the logout has been told.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return !told.empty(); }));
        // Now "late-token" arrives for a user who is gone. It must neither become the session's
        // token nor set off the parked query.
        refresh.Release();
        Settle();

        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].success, c.success);
        EXPECT_EQ(ConnectorBase::WaitingRequestCount(), 0u);
        EXPECT_FALSE(ConnectorBase::ContinueAction);
        // The one request is the original that met the expired token; a repeat after the refresh
        // would make it two.
        EXPECT_EQ(Received("GET", "/api/goals/get").size(), 1u) << "the waiting query is never repeated";
        EXPECT_EQ(_http->Token, "");
        EXPECT_EQ(_http->FBToken, "fb") << "only the user's own sign-out forgets the Facebook session";
        EXPECT_EQ(_profile->user_id, 0);
        EXPECT_EQ(_profile->email, "");
        EXPECT_EQ(_profile->height, "");
        EXPECT_EQ(_accountType->AccountType, 0);
        // Compared with a freshly built record instead of a number, so the test still holds when
        // the default changes.
        EXPECT_EQ(_goal->time_by_day, GoalData{}.time_by_day);
        EXPECT_TRUE(_badges->WonBadges.empty());
        EXPECT_FALSE(_favorites->FavoritesList.has_value());
        EXPECT_EQ(challenges->TotalCount, 0);
        EXPECT_EQ(challenges->SelectedEmailOrPhone, "");
        EXPECT_EQ(dashboard->ConsecutiveDays, 0);
        EXPECT_EQ(leaderboards->UserCategory, "");
        EXPECT_EQ(leaderboards->NewPosition, 0);
        EXPECT_FALSE(inbox->Items.has_value()) << "the last user's notices go";
        EXPECT_TRUE(SessionHelper::BoxesAnimationPlayed) << "only the user's own sign-out replays the boxes";
        ExpectNothingStored();
        EXPECT_FALSE(PlayerPrefs::HasKey(Strings::EmailLogin));
        EXPECT_FALSE(PlayerPrefs::HasKey(Strings::UserId));
        EXPECT_TRUE(PlayerPrefs::HasKey(Strings::UserKey(Strings::OnBoardingSeen, "ana@x.com"))) << "per-user keys stay";
        auto logouts = Received("POST", "/api/logout");
        ASSERT_FALSE(logouts.empty());
        // The token in memory is empty by now, yet the request carried it: it has to be taken into
        // the request before the sign-out clears it, or the server could not tell whose session
        // ends.
        EXPECT_EQ(logouts[0].Header("Authorization"), "Bearer old-token");
        EXPECT_EQ(logouts.size(), 1u) << "one logout request, and a 401 to it does not log out again";
    }
}

// A forced logout (a 401 answer) signs out but leaves the Facebook ids and the category boxes' flag;
// the sign-out of the settings and profile screens also leaves Facebook and resets both.
TEST_F(AccountHandlerTest, OnlyTheUsersOwnSignOutLeavesFacebookAndReplaysTheBoxes) {
    _account->Initialize(); // the process-wide logout is this connector's
    auto* facebook = platform::Services::Headless<platform::HeadlessFacebookSignIn>();
    ASSERT_NE(facebook, nullptr);
    facebook->ScriptLogin(platform::HeadlessFacebookSignIn::LoginOutcome::Success, {"fb-token", "fb-user"});
    facebook->SetProfile("Ana", "Lee", "ana@x.com");
    RouteJson("POST", "/api/login/provider_id", SignedInAnswer);
    _account->FBLogin(PlatformSettings{}, nullptr, false);
    Settle();
    // Preconditions for the rest: without a live Facebook session the checks that it was left
    // alone would pass for no reason.
    ASSERT_TRUE(facebook->IsLoggedIn());
    ASSERT_EQ(_http->FBUserId, "fb-user");
    SessionHelper::BoxesAnimationPlayed = true;
    RouteJson("POST", "/api/logout", "{}");

    // A request answered 401 runs the process-wide logout.
    RouteJson("GET", "/api/goals/get", R"({"error":"unauthorized"})", 401);
    _goals->Get();
    Settle();
    // One logout was sent, and the checks that follow describe the forced kind: the session's
    // token is gone, while the Facebook ids, the flag and the provider session are still there.
    ASSERT_EQ(Received("POST", "/api/logout").size(), 1u);
    EXPECT_EQ(_http->Token, "");
    EXPECT_EQ(_http->FBUserId, "fb-user");
    EXPECT_EQ(_http->FBToken, "fb-token");
    EXPECT_TRUE(SessionHelper::BoxesAnimationPlayed);
    EXPECT_EQ(facebook->LogOuts(), 0);

    // Runs on a connector that is already signed out. It still sends its request, which makes the
    // second one, and does the part the forced logout left undone.
    _account->SignOut();
    Settle();
    EXPECT_EQ(Received("POST", "/api/logout").size(), 2u);
    EXPECT_EQ(_http->FBUserId, "");
    EXPECT_EQ(_http->FBToken, "");
    EXPECT_FALSE(SessionHelper::BoxesAnimationPlayed);
    EXPECT_EQ(facebook->LogOuts(), 1);
    EXPECT_FALSE(facebook->IsLoggedIn());
    ExpectNothingStored();
}

// The 401 rule per request: the marked ones log out untold, the others tell their slot of the body.
TEST_F(AccountHandlerTest, UnauthorizedLogsOutOnlyWhereTheRuleSaysSo) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        std::function<void()> send;
        // Expected effect on the fixture's counter. Initialize is not called in this test, so the
        // connector does not install its own logout and the counter is what shows the rule.
        bool logsOut;
        // A handler with the status check ends untold, whether or not it signs anyone out.
        bool checksStatus;
    };
    PlayerPrefs::SetString(Strings::GoogleScreen, "login");
    auto* facebook = platform::Services::Headless<platform::HeadlessFacebookSignIn>();
    platform::HeadlessAppleSignIn apple;
    platform::AppleSignInResult credential;
    credential.Succeeded = true;
    credential.Kind = platform::AppleCredentialKind::AppleId;
    apple.ScriptResult(credential);
    // Not reset in the loop because it must stay 0 throughout: the e-mail check has a slot of its
    // own, and _calls alone would not show that it was told.
    int emailChecks = 0;
    _account->OnValidateEmailResponse = [&](bool, const std::string&) { ++emailChecks; };
    // The two flags are separate because of the password reset: it checks the status and therefore
    // ends untold, yet signs nobody out. In the other rows they agree.
    const Case cases[] = {
        // Sent without a token: nobody to sign out.
        {"password reset", "POST", "/api/reset", [&] { _account->ResetPassword("a", "b", "b", "c"); }, false, true},
        {"password change", "POST", "/api/users/changepassword", [&] { _account->ChangePassword("a", "b"); }, true, true},
        {"push token", "POST", "/api/users/update_firebase_token", [&] { _account->UpdateFirebaseToken("p"); }, true, true},
        {"A/B report", "POST", "/api/abtest", [&] { _account->SendDeviceId("1", "d", "1", "opened"); }, true, true},
        {"e-mail check", "GET", "/api/vailidate_email", [&] { _account->ValidateEmail("a@x.com"); }, true, true},
        {"Apple sign-in", "POST", "/api/apple", [&] { _account->AppleLogin(apple, PlatformSettings{}, nullptr, false); },
         true, true},
        {"Facebook sign-in", "POST", "/api/login/provider_id", [&] {
             // Scripted inside the case, right before the log-in it belongs to, so that the
             // provider step succeeds and the 401 comes from the back end.
             facebook->ScriptLogin(platform::HeadlessFacebookSignIn::LoginOutcome::Success);
             _account->FBLogin(PlatformSettings{}, nullptr, false);
         }, false, false},
        {"e-mail sign-in", "POST", "/api/login", [&] { _account->Login("a", "b", false); }, false, false},
        {"guest sign-in", "POST", "/api/guest_login", [&] { _account->GuestLogin(); }, false, false},
        {"forgot password", "POST", "/api/forgot", [&] { _account->ForgotPassword("a"); }, false, false},
        {"secure code", "POST", "/api/securecode", [&] { _account->VerifyCode("a", "1"); }, false, false},
        {"device report", "POST", "/api/users/setUserDevice", [&] { _account->SetUserDevice(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _logouts = 0;
        _calls.clear();
        RouteJson("POST", "/api/users/setUserDevice", "{}"); // the Apple sign-in reports the device first
        // The answer has a 401 status and an error in its body. A handler that checks the status
        // stops at the first; one that does not goes on to read the body and tells "unauthorized".
        Server().Route(c.method, c.path, loopback::Answer::Json(R"({"error":"unauthorized","message":"m"})", 401));
        c.send();
        Settle();
        EXPECT_EQ(_logouts, c.logsOut ? 1 : 0);
        if (c.checksStatus) {
            // The Apple sign-in reports the device before it sends the credential; that answer alone is told.
            EXPECT_EQ(_calls.size(), std::string(c.name) == "Apple sign-in" ? 1u : 0u);
            EXPECT_EQ(emailChecks, 0);
        } else if (std::string(c.name) != "A/B report") {
            ASSERT_EQ(_calls.size(), 1u);
            EXPECT_FALSE(_calls[0].success);
            EXPECT_EQ(_calls[0].error, "unauthorized");
        }
    }
}

TEST_F(AccountHandlerTest, PlainRequestsTellTheirOutcome) {
    struct Case {
        const char* name;
        const char* path;
        std::function<void()> send;
        loopback::Answer answer;
        SlotCall told;
        // Whether the failure is also sent to the log address. This is a rule per request and
        // cannot be derived from the answer: an unknown e-mail is reported, a wrong secure code is
        // not.
        bool reported;
    };
    // The lost connection is spelled out here as the text the screens receive, with an empty code.
    // A success tells the server's message if there is one ("ok") and an empty text otherwise. The
    // array ["Wrong","code"] is told as "Wrong,code".
    const Case cases[] = {
        {"forgot: unknown e-mail", "/api/forgot", [&] { _account->ForgotPassword("a"); },
         loopback::Answer::Json(R"({"error":"014","message":"Unknown"})"), {false, "Unknown", "014"}, true},
        {"forgot: no connection", "/api/forgot", [&] { _account->ForgotPassword("a"); },
         loopback::Answer::CloseBeforeStatus(), {false, "ErrorPopup/ConnectionTimeout", ""}, false},
        {"forgot: sent", "/api/forgot", [&] { _account->ForgotPassword("a"); }, loopback::Answer::Json("{}"),
         {true, "", ""}, false},
        {"code: wrong", "/api/securecode", [&] { _account->VerifyCode("a", "1"); },
         loopback::Answer::Json(R"({"error":"004","message":["Wrong","code"]})"), {false, "Wrong,code", "004"}, false},
        {"code: right", "/api/securecode", [&] { _account->VerifyCode("a", "1"); },
         loopback::Answer::Json(R"({"message":"ok"})"), {true, "ok", ""}, false},
        {"reset: no connection", "/api/reset", [&] { _account->ResetPassword("a", "b", "b", "c"); },
         loopback::Answer::CloseBeforeStatus(), {false, "ErrorPopup/ConnectionTimeout", ""}, false},
        {"change: other error", "/api/users/changepassword", [&] { _account->ChangePassword("a", "b"); },
         loopback::Answer::Json(R"({"error":"1202","message":"Wrong"})"), {false, "Wrong", "1202"}, true},
        {"device: done", "/api/users/setUserDevice", [&] { _account->SetUserDevice(); }, loopback::Answer::Json("{}"),
         {true, "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The report count below is per case, so the reports of the cases before must not be
        // included.
        Server().ClearRequests();
        _calls.clear();
        Server().Route("POST", c.path, c.answer);
        c.send();
        Settle();
        ASSERT_EQ(_calls.size(), 1u);
        EXPECT_EQ(_calls[0].success, c.told.success);
        EXPECT_EQ(_calls[0].message, c.told.message);
        EXPECT_EQ(_calls[0].error, c.told.error);
        EXPECT_EQ(Received("POST", "/api/log").size(), c.reported ? 1u : 0u);
    }
}

// The deletion tells its outcome; signing out afterwards is the help screen's business.
TEST_F(AccountHandlerTest, AccountDeletionTellsItsOutcomeAndLeavesTheSignIn) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        bool success;
        std::string message;
        bool reported;
    };
    // On success the server's "Bye" is not passed on; an empty message is told. The 401 is treated
    // like any other answered error: its body is told and reported, and no logout follows.
    const Case cases[] = {
        {"deleted", loopback::Answer::Json(R"({"message":"Bye"})"), true, "", false},
        {"refused", loopback::Answer::Json(R"({"error":"020","message":"Not yours"})"), false, "Not yours", true},
        {"unauthorized body", loopback::Answer::Json(R"({"error":"unauthorized","message":"m"})", 401), false, "m", true},
        {"no connection", loopback::Answer::CloseBeforeStatus(), false, ConnectorBase::ConnectionFailedMessage, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().ClearRequests();
        _logouts = 0;
        _http->Token = "old-token";
        std::vector<SlotCall> told;
        // This slot has no argument for the error code, so the recorder leaves that field empty
        // and the test does not check it.
        _account->OnDeleteLogoutUserResponse = [&](bool success, const std::string& message) {
            told.push_back({success, message, ""});
        };
        Server().Route("POST", "/api/delete_logout_user", c.answer);
        _account->DeleteLogoutUser("a@x.com", 42);
        Settle();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].success, c.success);
        EXPECT_EQ(told[0].message, c.message);
        EXPECT_EQ(Received("POST", "/api/log").size(), c.reported ? 1u : 0u);
        EXPECT_EQ(_logouts, 0) << "no status check";
        EXPECT_EQ(_http->Token, "old-token");
    }
}

TEST_F(AccountHandlerTest, PasswordChangeMeetingAnExpiredTokenRefreshesAndRepeatsOnce) {
    // The answer depends on the token in the request: the old one is told that it has expired, any
    // other succeeds. A repeat sent with the old token would thus fail again instead of passing by
    // accident.
    Server().Route("POST", "/api/users/changepassword", [](const loopback::RecordedRequest& request) {
        if (request.Header("Authorization") == "Bearer old-token")
            return loopback::Answer::Json(R"({"error":"token_expired"})");
        return loopback::Answer::Json("{}");
    });
    RouteJson("POST", "/api/token/refresh", R"({"token":"new-token","user":{"user_id":5}})");

    _account->ChangePassword("o", "n");
    Settle();

    auto sent = Received("POST", "/api/users/changepassword");
    // The first send meets "token_expired", the refresh brings "new-token", and the same body goes
    // out once more with it. The caller sees none of this and is told one success.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Header("Authorization"), "Bearer new-token");
    EXPECT_EQ(sent[1].Body, sent[0].Body);
    ASSERT_EQ(_calls.size(), 1u) << "only the repeat's answer is told";
    EXPECT_TRUE(_calls[0].success);
}

TEST_F(AccountHandlerTest, AbReportCarriesItsVariantAndMessage) {
    struct Case {
        std::string message;
        bool signupText;
        const char* variant;
        const char* sent;
    };
    // The variant follows Signup_text except for the popup message, which gives "pro" even with
    // the flag set. "sign_up" is completed to "sign_up=true", and a message that already has this
    // form is not extended again.
    const Case cases[] = {
        {"opened", false, "testA", "opened"},
        {"opened", true, "testB", "opened"},
        {"sign_up", false, "testA", "sign_up=true"},
        {"sign_up=true", false, "testA", "sign_up=true"},
        {"popup=4", true, "pro", "popup=4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        _abTesting->Signup_text = c.signupText;
        _account->SendDeviceId("1", "d", "9", c.message);
        // LastBody takes the newest request and the list is not cleared between cases, so each
        // report has to arrive before it is read.
        Settle();
        auto body = LastBody("POST", "/api/abtest");
        EXPECT_EQ(body["variant"], c.variant);
        EXPECT_EQ(body["message"], c.sent);
    }
}

TEST_F(AccountHandlerTest, PushTokenAnswerEndsTheFirstScreensResendOnlyWhenDelivered) {
    // An empty action would already count as cleared; this one does nothing but makes it visible
    // whether the connector removed it.
    ConnectorBase::ContinueAction = [] {};
    Server().Route("POST", "/api/users/update_firebase_token", loopback::Answer::CloseBeforeStatus());
    _account->UpdateFirebaseToken("p");
    Settle();
    // The token did not reach the server, so the action has to stay for another try.
    EXPECT_TRUE(ConnectorBase::ContinueAction);

    RouteJson("POST", "/api/users/update_firebase_token", "{}");
    _account->UpdateFirebaseToken("p");
    Settle();
    EXPECT_FALSE(ConnectorBase::ContinueAction);
}

// One logout at a time: five requests answering 401 together, one sent while that logout is on its
// way and one sent before it whose 401 arrives after it all share a single POST api/logout.
TEST_F(AccountHandlerTest, UnauthorizedAnswersShareOneLogout) {
    _account->Initialize();
    _http->Token = "old-token";
    // The delay keeps the logout under way long enough for another request to be sent and answered
    // with a 401 in the meantime.
    Server().Route("POST", "/api/logout", loopback::Answer::Slow(loopback::Answer::Json("{}"), 300));
    Server().Route("POST", "/api/reset", loopback::Answer::Json(R"({"error":"unauthorized"})", 401));
    Server().Route("GET", "/api/vailidate_email",
                   loopback::Answer::Slow(loopback::Answer::Json(R"({"error":"unauthorized"})", 401), 900));
    Server().Route("POST", "/api/users/changepassword", loopback::Answer::Json(R"({"error":"unauthorized"})", 401));
    _account->ValidateEmail("a@x.com");
    for (int i = 0; i < 5; ++i) _account->ResetPassword("a@x.com", "p", "p", "1");

    // The next call is meant for the time between sending the logout and its answer, so the test
    // waits for this state instead of a fixed time.
    ASSERT_TRUE(testsupport::PumpUntil([] { return ConnectorBase::IsLogoutUnderWay(); }));
    _account->ChangePassword("a", "b"); // sent signed out, answered while the logout is on its way
    Settle();

    // The mark has to be taken back once the logout is answered; left standing, it would suppress
    // the next real logout.
    EXPECT_FALSE(ConnectorBase::IsLogoutUnderWay());
    EXPECT_EQ(Received("GET", "/api/vailidate_email").size(), 1u);
    EXPECT_EQ(Received("POST", "/api/users/changepassword").size(), 1u);
    EXPECT_EQ(Received("POST", "/api/logout").size(), 1u);
    EXPECT_EQ(_http->Token, "");
}

// Only a 401 that ends a sign-in sends a logout: not one to a request that carried no token, nor one
// that arrives once signed out (the requests sent after a logout carry none).
TEST_F(AccountHandlerTest, UnauthorizedWithoutASignInToEndSendsNoLogout) {
    struct Case {
        const char* name;
        std::string token;
        std::function<void()> send;
        std::size_t logouts;
    };
    // The first two rows have the same session and differ in the request: the e-mail check carries
    // the token, the password reset does not. The third sends the same e-mail check without a
    // session. One of the three gives a logout.
    const Case cases[] = {
        {"signed in, with the token", "old-token", [&] { _account->ValidateEmail("a@x.com"); }, 1},
        {"signed in, a request without token", "old-token", [&] { _account->ResetPassword("a", "p", "p", "1"); }, 0},
        {"signed out", "", [&] { _account->ValidateEmail("a@x.com"); }, 0},
    };
    _account->Initialize();
    Server().Route("POST", "/api/logout", loopback::Answer::Json("{}"));
    Server().Route("POST", "/api/reset", loopback::Answer::Json(R"({"error":"unauthorized"})", 401));
    Server().Route("GET", "/api/vailidate_email", loopback::Answer::Json(R"({"error":"unauthorized"})", 401));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().ClearRequests();
        // Set for each row, as the logout in the first one empties it.
        _http->Token = c.token;
        c.send();
        Settle();
        EXPECT_EQ(Received("POST", "/api/logout").size(), c.logouts);
    }

    // Signed out by the first 401, every later request goes without a token and sends no logout.
    Server().ClearRequests();
    _http->Token = "old-token";
    _account->ValidateEmail("a@x.com");
    // This wait is essential: the four requests after it would otherwise be sent while the token
    // was still there, and the case of being signed out already would not be tested.
    Settle();
    for (int i = 0; i < 4; ++i) _account->ValidateEmail("a@x.com");
    Settle();
    // One request with the token and four without make 5, all answered 401, and just the first of
    // them led to a logout.
    EXPECT_EQ(Received("GET", "/api/vailidate_email").size(), 5u);
    EXPECT_EQ(Received("POST", "/api/logout").size(), 1u);
}

TEST_F(AccountHandlerTest, StartUpInstallsTheLogoutAndStartsFacebook) {
    auto* facebook = platform::Services::Headless<platform::HeadlessFacebookSignIn>();
    _account->Initialize();
    Settle();
    EXPECT_TRUE(facebook->IsInitialized());
    // Starting up has to activate the provider once, no more.
    EXPECT_EQ(facebook->Activations(), 1);
    EXPECT_TRUE(facebook->NativeShareDialog());

    RouteJson("POST", "/api/logout", "{}");
    _http->Token = "old-token";
    // Called through the process-wide hook and not on _account: the logout request that follows
    // proves that Initialize connected the two.
    ConnectorBase::RunLogoutAction();
    Settle();
    EXPECT_EQ(Received("POST", "/api/logout").size(), 1u);
    EXPECT_EQ(_http->Token, "");
}
