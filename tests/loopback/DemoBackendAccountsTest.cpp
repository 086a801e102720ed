/*
 * Checks the accounts of the demo back end through the requests the app makes: sign-up, sign-in,
 * tokens, guests, passwords and restarts. The fixture runs the back end on a loopback server with
 * its state in a fresh folder and a clock that moves when a test calls Advance, so expiry is
 * tested without waiting. Refusals are told apart by the error code in the body, and a missing or
 * refused token by status 401. Several tests build on their own earlier requests, so the order of
 * calls and of table rows is part of what they check.
 */
#include "loopback/DemoStore.h"
#include "DemoBackendFixture.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace {

class DemoAccounts : public DemoBackendFixture {};

TEST_F(DemoAccounts, SignInAnswersTheCodesTheScreensKnow) {
    ASSERT_EQ(ErrorOf(Post("/api/signup", {{"email", "ana@demo.invalid"}, {"password", "stretch123"}})), "");
    ASSERT_EQ(ErrorOf(Post("/api/signup", {{"email", "bo@demo.invalid"}, {"password", "bo-pass"}})), "");
    // Asking for the confirmation mail again confirms the address at once in the demo back end.
    // That is why bo can sign in below while ana, who did not ask, gets 001.
    Post("/api/resend_verify_email", {{"email", "bo@demo.invalid"}});
    struct Case {
        const char* email;
        const char* password;
        bool signup;
        const char* error; // "" signs in
    } cases[] = {
        {"nobody@demo.invalid", "stretch123", false, "008"},
        {"", "", false, "008"},
        {"ana@demo.invalid", "wrong", false, "002"},
        {"ana@demo.invalid", "", false, "002"},
        {"ana@demo.invalid", "stretch123", false, "001"}, // not confirmed yet
        {"ana@demo.invalid", "stretch123", true, ""},     // the sign-in right after the sign-up
        {"bo@demo.invalid", "bo-pass", false, ""},
        {"BO@demo.invalid", "bo-pass", false, ""}, // addresses compare without case
        {"bo@demo.invalid", "BO-PASS", false, "002"},
    };
    for (const auto& c : cases) {
        auto reply = Post("/api/login", {{"email", c.email}, {"password", c.password}, {"signup", c.signup}});
        EXPECT_EQ(ErrorOf(reply), c.error) << c.email << " / " << c.password;
        // A token must come with a sign-in and must be missing from a refusal, so both directions
        // are checked in one comparison.
        EXPECT_EQ(TokenOf(reply).empty(), std::string(c.error) != "") << c.email;
        if (std::string(c.error).empty()) {
            EXPECT_EQ(reply.Body["user"]["account_type"], 1);
        }
    }
}

TEST_F(DemoAccounts, SignUpRefusesWhatCannotBecomeAnAccount) {
    ASSERT_EQ(ErrorOf(Post("/api/signup", {{"email", "ana@demo.invalid"}, {"password", "stretch123"}})), "");
    struct Case {
        const char* email;
        const char* password;
        const char* error;
    } cases[] = {
        {"ana@demo.invalid", "other", "009"},
        {"Ana@Demo.invalid", "other", "009"},
        {"not-an-address", "stretch123", "003"},
        {"a@b", "stretch123", "003"},
        {"two@@demo.invalid", "stretch123", "003"},
        {"new@demo.invalid", "", "010"},
        {"new@demo.invalid", "stretch123", ""},
    };
    for (const auto& c : cases) {
        auto reply = Post("/api/signup", {{"email", c.email}, {"password", c.password}});
        EXPECT_EQ(ErrorOf(reply), c.error) << c.email;
        if (std::string(c.error).empty()) {
            EXPECT_GT(reply.Body["user"]["user_id"].get<int>(), 0);
        }
    }
}

TEST_F(DemoAccounts, TheStateFileIsOwnerOnlyAndHoldsNoPasswordNorToken) {
    const std::string token = SignedUp("ana@demo.invalid", "secret-stretch");
    const auto file = _folder->Path() / loopback::DemoStore::FileName;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The server and the back end are let go before the file is read, so that anything the store
    // writes on closing is in the bytes as well.
    _server.reset();
    _backend.reset();
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Finding the address first shows that these bytes hold the account in readable form. Without
    // it the two searches below would also pass on an empty file.
    EXPECT_NE(bytes.find("ana@demo.invalid"), std::string::npos);
    EXPECT_EQ(bytes.find("secret-stretch"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
    // This is the prefix of an Argon2id hash in its usual text form, which carries the salt and
    // the cost settings along with the hash.
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos) << "a salted slow hash";
}

TEST_F(DemoAccounts, EveryAuthenticatedRequestChecksItsToken) {
    const std::string token = SignedUp("ana@demo.invalid");
    // The token reversed has the same length and the same characters, so a check of its form alone
    // could not tell it from the real one.
    const std::string forged = std::string(token.rbegin(), token.rend());
    struct Case {
        const char* method;
        const char* path;
        std::string token;
        int status;
    } cases[] = {
        {"GET", "/api/users/getmyprofile", token, 200},
        {"GET", "/api/users/getmyprofile", "", 401},
        {"GET", "/api/users/getmyprofile", forged, 401},
        {"POST", "/api/favorites/list", "", 401},
        {"GET", "/api/goals/get", forged, 401},
        // The fixed answers sit behind the same check.
        {"GET", "/api/notifications/get", forged, 401},
        {"GET", "/api/notifications/get", token, 200},
    };
    for (const auto& c : cases) {
        // An empty token makes the fixture leave out the Authorization header, so those rows test
        // a missing header and not an empty one.
        auto reply = std::string(c.method) == "GET" ? Get(c.path, c.token) : Post(c.path, json::object(), c.token);
        EXPECT_EQ(reply.Status, c.status) << c.method << " " << c.path << " with " << (c.token.empty() ? "no token" : c.token == token ? "its token" : "a forged one");
    }
}

TEST_F(DemoAccounts, AnOldTokenIsRefreshedIntoANewOneAndLogoutEndsIt) {
    const std::string token = SignedUp("ana@demo.invalid");
    // One hour past the lifetime, so the token has run out but is still known to the back end.
    Advance(loopback::DemoBackend::TokenLifetime + std::chrono::hours{1});
    auto expired = Get("/api/users/getmyprofile", token);
    EXPECT_NE(expired.Status, 401) << "a 401 would sign the app out instead of refreshing";
    EXPECT_EQ(ErrorOf(expired), "token_expired");

    // An expired token is still accepted here, for one refresh. The refresh replaces it: from then
    // on the old token answers 401 like an unknown one, and a second refresh with it is refused.
    auto refreshed = Post("/api/token/refresh", {{"timezone", "UTC"}}, token);
    const std::string fresh = TokenOf(refreshed);
    ASSERT_FALSE(fresh.empty());
    EXPECT_NE(fresh, token);
    EXPECT_EQ(refreshed.Body["user"]["email"], "ana@demo.invalid");
    EXPECT_EQ(Get("/api/users/getmyprofile", fresh).Status, 200);
    EXPECT_EQ(Get("/api/users/getmyprofile", token).Status, 401) << "the refreshed token is given up";
    EXPECT_EQ(ErrorOf(Post("/api/token/refresh", {{"timezone", "UTC"}}, token)), "token_invalid");

    // Ends the new token although its lifetime has hardly begun.
    EXPECT_EQ(Post("/api/logout", {{"device_id", ""}}, fresh).Status, 200);
    EXPECT_EQ(Get("/api/users/getmyprofile", fresh).Status, 401);
}

TEST_F(DemoAccounts, GuestsAreAccountsOfTheirOwnAndBecomeRegisteredOnes) {
    // An empty device id does not identify a device, so two such logins make two accounts. With
    // "device-7" the same account comes back.
    auto first = Post("/api/guest_login", {{"device_id", ""}});
    auto second = Post("/api/guest_login", {{"device_id", ""}});
    ASSERT_FALSE(TokenOf(first).empty());
    EXPECT_EQ(first.Body["user"]["account_type"], 3);
    EXPECT_NE(first.Body["user"]["user_id"], second.Body["user"]["user_id"]);
    auto sameDevice = [&] { return Post("/api/guest_login", {{"device_id", "device-7"}}).Body["user"]["user_id"]; };
    const json guestId = sameDevice();
    EXPECT_EQ(sameDevice(), guestId) << "a device is the same guest again";

    // No token is sent, so the guest is found by its device id. The account changes from type 3 to
    // type 1 and keeps its user_id, and with it whatever is stored under that id.
    auto upgraded = Post("/api/guest_update", {{"email", "guest@demo.invalid"}, {"password", "p4ss"}, {"device_id", "device-7"},
                                               {"firstname", "Gus"}, {"lastname", "T"}});
    EXPECT_EQ(ErrorOf(upgraded), "");
    EXPECT_EQ(upgraded.Body["user"]["user_id"], guestId) << "the guest keeps its account, now with an address";
    EXPECT_EQ(upgraded.Body["user"]["account_type"], 1);
    EXPECT_EQ(upgraded.Body["user"]["firstname"], "Gus");
    // The address now belongs to a registered account, so a second upgrade to it is refused with
    // the same code as a sign-up.
    EXPECT_EQ(ErrorOf(Post("/api/guest_update", {{"email", "guest@demo.invalid"}, {"password", "x"}})), "009");
}

TEST_F(DemoAccounts, PasswordsChangeAndResetWithTheirCodes) {
    const std::string token = SignedUp("ana@demo.invalid", "old-pass");
    // A refused change must leave the password alone; the next line still gives old-pass as the
    // old one.
    EXPECT_EQ(ErrorOf(Post("/api/users/changepassword", {{"old_password", "wrong"}, {"new_password", "x"}}, token)), "1202");
    EXPECT_EQ(ErrorOf(Post("/api/users/changepassword", {{"old_password", "old-pass"}, {"new_password", "new-pass"}}, token)), "");
    EXPECT_EQ(ErrorOf(Post("/api/login", {{"email", "ana@demo.invalid"}, {"password", "old-pass"}})), "002");
    EXPECT_EQ(ErrorOf(Post("/api/login", {{"email", "ana@demo.invalid"}, {"password", "new-pass"}})), "");

    EXPECT_EQ(ErrorOf(Post("/api/forgot", {{"email", "nobody@demo.invalid"}})), "015");
    EXPECT_EQ(ErrorOf(Post("/api/forgot", {{"email", "ana@demo.invalid"}})), "");
    EXPECT_EQ(ErrorOf(Post("/api/securecode", {{"email", "ana@demo.invalid"}, {"securecode", "000000"}})), "011");
    // The code is read straight from the store's table. The request for the unknown address was
    // refused, so ana's is the one that counts here.
    const auto row = _backend->Store().Row("SELECT code FROM secure_codes");
    const std::string code = row["code"];
    EXPECT_EQ(ErrorOf(Post("/api/securecode", {{"email", "ana@demo.invalid"}, {"securecode", code}})), "");
    // The code was accepted a moment ago, but having passed that check does not keep it alive. Two
    // hours later the reset with the same code is refused.
    Advance(std::chrono::hours{2});
    EXPECT_EQ(ErrorOf(Post("/api/reset", {{"email", "ana@demo.invalid"}, {"password", "p"}, {"confirmpassword", "p"}, {"securecode", code}})), "004");
}

TEST_F(DemoAccounts, ARestartKeepsTheAccountsAndTheirSignIns) {
    const std::string token = SignedUp("ana@demo.invalid");
    // The new back end opens the same folder. The old token still works, so sign-ins are part of
    // the stored state and not held in memory alone; the requests below ask for the new server's
    // port themselves.
    StartBackend();
    EXPECT_EQ(Get("/api/users/getmyprofile", token).Body["user"]["firstname"], "Ana");
    EXPECT_EQ(ErrorOf(Post("/api/login", {{"email", "ana@demo.invalid"}, {"password", "stretch123"}})), "");
}

} // namespace
