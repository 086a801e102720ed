/*
 * Tests ProfileHandler against a loopback server: loading the profile, saving it as a multipart
 * form, and the small switches. Loading and saving report through callbacks recorded by the
 * fixture, with a separate slot for a save that changes the e-mail address. The two treat a 401
 * differently: a load logs out, a save goes by the body alone. A token error in the body makes
 * either one refresh the token and repeat the request, and only the repeat's answer is told.
 * Routes are set before the call, and results are read after Settle.
 */
#include "BackendFixture.h"

#include "platform/base/Log.h"
#include "backend/ProfileHandler.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/model/Strings.h"

#include <optional>

namespace {

const char* const UserAnswer =
    R"({"message":"ok","user":{"user_id":42,"firstname":"Ana","lastname":"Lee","email":"ana@example.com","birthdate":"1990-05-06","unit_type":"metric","account_type":1}})";

// Answers with a token error to the expired token, else with the given body.
loopback::Server::Handler ExpiredTokenThen(std::string body) {
    // The body is captured by value because the server calls the handler after this function has
    // returned.
    return [body](const loopback::RecordedRequest& request) {
        if (request.Header("Authorization") == "Bearer old-token")
            return loopback::Answer::Json(R"({"error":"token_expired","message":"expired"})");
        return loopback::Answer::Json(body);
    };
}

std::string BoundaryOf(const loopback::RecordedRequest& request) {
    const std::string prefix = "multipart/form-data; boundary=";
    const std::string type = request.Header("Content-Type");
    // Searching with rfind from position 0 matches only at the very start. Any other content type
    // gives an empty string, which the size check in the layout test would catch.
    return type.rfind(prefix, 0) == 0 ? type.substr(prefix.size()) : std::string();
}

struct EmailChangedCall {
    bool success = false;
    std::string message, code, error;
};

} // namespace

class ProfileHandlerTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        _container.BindSingle<ProfileHandler>();
        _profiles = _container.Resolve<ProfileHandler>();
        _profiles->OnProfileResponse = Record(_calls);
        // Unlike the load callback, the update callback also carries an error code, which lands in
        // the third field of SlotCall. Both write to _calls, so a test must know which request it
        // sent.
        _profiles->OnUpdateProfileResponse = RecordAdd(_calls);
        // Kept in an optional, so that a callback that never came differs from one that came with
        // empty texts.
        _profiles->OnUpdateProfileResponseEmailChanged = [this](bool ok, const std::string& message,
                                                                const std::string& code, const std::string& error) {
            _emailChanged = EmailChangedCall{ok, message, code, error};
        };
        // Ready for every test, but used only when an answer carries a token error.
        RouteJson("POST", "/api/token/refresh", R"({"token":"new-token","user":{"user_id":42,"email":"ana@example.com"}})");
    }
    // Saves with just a first name and, if given, a picture. All other texts are empty and so add
    // no part to the form.
    void Save(const std::string& firstName = "Ana", const std::string& image = "", const std::string& imageName = "") {
        _profiles->UpdateProfile(firstName, "", "", "", "", "", "", "", image, imageName, "");
    }

    std::shared_ptr<ProfileHandler> _profiles;
    std::vector<SlotCall> _calls;
    std::optional<EmailChangedCall> _emailChanged;
};

// Covers the request, the callback, the profile record and the stored login mark.
TEST_F(ProfileHandlerTest, ProfileLoadFillsTheProfileAndTellsSuccess) {
    RouteJson("GET", "/api/users/getmyprofile", UserAnswer);
    _profiles->GetMyProfile();
    Settle();

    const auto sent = Received("GET", "/api/users/getmyprofile");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer old-token");
    EXPECT_EQ(sent[0].Header("Accept"), "application/json");
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    // The answer's message is ok, yet a successful load hands on an empty text.
    EXPECT_EQ(_calls[0].message, "");
    EXPECT_EQ(_profile->user_id, 42);
    EXPECT_EQ(_profile->lastname, "Lee");
    // A loaded profile also records the login as done in the player preferences.
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::DoneLogin), "yes");
}

TEST_F(ProfileHandlerTest, MegabyteNamesKeepTheirFirstThousandBytesAndNeverSplitACharacter) {
    // "é" takes two bytes: the thousandth byte falls inside one, so 999 are kept.
    const std::string accented = "a" + [] { std::string s; for (int i = 0; i < 600000; ++i) s += "\xC3\xA9"; return s; }();
    // 1 << 20 is 1048576 bytes. Keeping 1000 leaves out 1047576, the two figures expected in the
    // log line below.
    const std::string megabyte(1 << 20, 'n');
    RouteJson("GET", "/api/users/getmyprofile",
              R"({"user":{"user_id":42,"email":"ana@example.com","firstname":")" + accented + R"(","lastname":")" +
                  megabyte + R"(","username":")" + megabyte + R"(","phone":"+1 555"}})");
    // Must exist before the request is sent, so that it sees the line written while the answer is
    // read.
    platform::LogCapture log;
    _profiles->GetMyProfile();
    Settle();
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    // The single leading a shifts the two-byte characters: 1 + 499 * 2 = 999, and a 500th would
    // end at byte 1001. The plain names below have no such gap and keep all 1000.
    EXPECT_EQ(_profile->firstname, accented.substr(0, 999));
    EXPECT_EQ(_profile->lastname, std::string(1000, 'n'));
    EXPECT_EQ(_profile->username, std::string(1000, 'n'));
    // Texts under the limit come through unchanged, in the same answer as the cut ones.
    EXPECT_EQ(_profile->phone, "+1 555");
    EXPECT_EQ(_profile->email, "ana@example.com");
    EXPECT_TRUE(log.Contains("the answer's last name has 1048576 bytes; the first 1000 are kept and 1047576 left out"));
}

TEST_F(ProfileHandlerTest, ProfileLoadFailuresReachTheSlotExceptALogout) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        // The message expected in the callback; without a value the load must log out and tell
        // nothing.
        std::optional<std::string> told;
    };
    const Case cases[] = {
        {"error", loopback::Answer::Json(R"({"error":"001","message":"No such user"})"), std::string("No such user")},
        {"no connection", loopback::Answer::CloseBeforeStatus(), std::string(ConnectorBase::ConnectionFailedMessage)},
        {"unauthorized", loopback::Answer::Unauthorized(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _calls.clear();
        // The logout count runs on through the table, so each case compares with the value it
        // started from.
        const int logoutsBefore = _logouts;
        Server().Route("GET", "/api/users/getmyprofile", c.answer);
        _profiles->GetMyProfile();
        Settle();
        if (c.told) {
            ASSERT_EQ(_calls.size(), 1u);
            EXPECT_FALSE(_calls[0].success);
            EXPECT_EQ(_calls[0].message, *c.told);
        } else {
            EXPECT_TRUE(_calls.empty());
            EXPECT_EQ(_logouts, logoutsBefore + 1);
        }
    }
}

TEST_F(ProfileHandlerTest, ProfileLoadWithATokenErrorTellsOnlyTheRepeatsAnswer) {
    // The expired token gets an error with the message expired. That text must not reach the
    // callback: the server sees two requests, but only one call is recorded, and it is a success.
    Server().Route("GET", "/api/users/getmyprofile", ExpiredTokenThen(UserAnswer));
    _profiles->GetMyProfile();
    Settle();

    const auto sent = Received("GET", "/api/users/getmyprofile");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Header("Authorization"), "Bearer new-token");
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
}

TEST_F(ProfileHandlerTest, SaveSendsTheMultipartBodyExactlyAsLaidOut) {
    RouteJson("POST", "/api/users/update", UserAnswer);
    // The length 14 is given because of the zero byte after the first four bytes. The zero and the
    // line break would show up any handling of the picture as text.
    const std::string picture("\xFF\xD8\xFF\xE0\0\x10JFIF\r\n\xFF\xD9", 14);
    // The second and seventh arguments are empty, and the expected body below has no part for
    // them. The file name is a full path with quotes in it, and must be sent as me 1.jpg.
    _profiles->UpdateProfile("Ana", "", "ana_l", "ana@example.com", "1990-05-06", "170", "", "female", picture,
                             "/storage/emulated/0/DCIM/me \"1\".jpg", "metric");
    Settle();

    const auto sent = Received("POST", "/api/users/update");
    ASSERT_EQ(sent.size(), 1u);
    const loopback::RecordedRequest& request = sent[0];
    const std::string boundary = BoundaryOf(request);
    // Ten hyphens and 32 hex digits make 42. It is asserted because the expected body is built
    // from this boundary.
    ASSERT_EQ(boundary.size(), 42u) << request.Header("Content-Type");
    EXPECT_EQ(boundary.substr(0, 10), "----------");
    EXPECT_EQ(request.HeaderCount("Content-Type"), 1u) << "no default JSON content type";
    EXPECT_EQ(request.Header("User-Agent"), "Someone");
    EXPECT_EQ(request.Header("Accept"), "application/json");
    EXPECT_EQ(request.Header("Authorization"), "Bearer old-token");

    const std::string b = "--" + boundary;
    // Gives one text part without its final line break, so the breaks between parts are written
    // out below and each shows in the expected text.
    auto text = [&](const char* name, const char* value) {
        return b + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value;
    };
    const std::string expected = text("firstname", "Ana") + "\r\n" + text("username", "ana_l") + "\r\n" +
                                 text("email", "ana@example.com") + "\r\n" + text("birthdate", "1990-05-06") + "\r\n" +
                                 text("height", "170") + "\r\n" + text("gender", "female") + "\r\n" + b +
                                 "\r\nContent-Disposition: form-data; name=\"profilepic\"; filename=\"me 1.jpg\";\r\n"
                                 "Content-Type: image/jpeg\r\n\r\n" +
                                 picture + "\r\n" + text("unit_type", "metric") + "\r\n" + b + "--\r\n";
    // Comparing the whole body pins the order of the parts too, with the picture after the gender
    // and before the units.
    EXPECT_EQ(request.Body, expected);
    // The length counts bytes, including the zero byte in the picture.
    EXPECT_EQ(request.Header("Content-Length"), std::to_string(expected.size()));
}

TEST_F(ProfileHandlerTest, SaveOfNothingSendsTheClosingLineAlone) {
    RouteJson("POST", "/api/users/update", UserAnswer);
    // With the first name empty as well, not one part is left, yet the request is still sent.
    Save("");
    Settle();
    const auto sent = Received("POST", "/api/users/update");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Body, "\r\n--" + BoundaryOf(sent[0]) + "--\r\n");
}

TEST_F(ProfileHandlerTest, SaveAnswerReachesTheRightSlotWhateverItsStatus) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        // Each row fills either this or emailChanged, never both: one save must reach exactly one
        // of the two slots.
        std::optional<SlotCall> update;
        std::optional<EmailChangedCall> emailChanged;
    };
    const std::string timeout = ConnectorBase::ConnectionFailedMessage;
    // Only the number 1 in update_email counts as a changed address; the text "1" and true lead to
    // the ordinary slot. A successful ordinary save is told with an empty message, whatever the
    // answer says, while an error hands on its message and code.
    const Case cases[] = {
        {"saved", loopback::Answer::Json(UserAnswer), SlotCall{true, "", ""}, std::nullopt},
        {"e-mail changed", loopback::Answer::Json(R"({"message":"verify","code":"77","update_email":1,"user":{}})"),
         std::nullopt, EmailChangedCall{true, "verify", "77", ""}},
        {"e-mail flag as text", loopback::Answer::Json(R"({"message":"m","update_email":"1","user":{}})"),
         SlotCall{true, "", ""}, std::nullopt},
        {"e-mail flag as true", loopback::Answer::Json(R"({"message":"m","update_email":true,"user":{}})"),
         SlotCall{true, "", ""}, std::nullopt},
        {"error", loopback::Answer::Json(R"({"error":"1202","message":"Taken"})", 422), SlotCall{false, "Taken", "1202"},
         std::nullopt},
        {"unauthorized status is not examined", loopback::Answer::Json(R"({"message":"m","user":{}})", 401),
         SlotCall{true, "", ""}, std::nullopt},
        {"error page", loopback::Answer::ServerErrorPage(), SlotCall{false, timeout, ""}, std::nullopt},
        {"no connection", loopback::Answer::CloseBeforeStatus(), SlotCall{false, timeout, ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _calls.clear();
        // Clears what the previous case left, since a stale value would pass for a call in this
        // one.
        _emailChanged.reset();
        const int logoutsBefore = _logouts;
        Server().Route("POST", "/api/users/update", c.answer);

        Save();
        Settle();

        // Holds for the 401 row too: its body has no error, so it counts as saved and signs nobody
        // out.
        EXPECT_EQ(_logouts, logoutsBefore);
        if (c.update) {
            ASSERT_EQ(_calls.size(), 1u);
            EXPECT_EQ(_calls[0].success, c.update->success);
            EXPECT_EQ(_calls[0].message, c.update->message);
            EXPECT_EQ(_calls[0].error, c.update->error);
        } else {
            EXPECT_TRUE(_calls.empty());
        }
        // Fails both when the call is missing and when it was not expected, and guards the
        // dereferences below.
        ASSERT_EQ(_emailChanged.has_value(), c.emailChanged.has_value());
        if (c.emailChanged) {
            EXPECT_EQ(_emailChanged->success, c.emailChanged->success);
            EXPECT_EQ(_emailChanged->message, c.emailChanged->message);
            EXPECT_EQ(_emailChanged->code, c.emailChanged->code);
            EXPECT_EQ(_emailChanged->error, c.emailChanged->error);
        }
    }
}

TEST_F(ProfileHandlerTest, SaveWithATokenErrorRepeatsTheSameFormWithTheNewToken) {
    Server().Route("POST", "/api/users/update", ExpiredTokenThen(UserAnswer));
    // A picture is included so that the repeat has to carry the file part again and not just the
    // texts.
    Save("Ana", "JPEG", "me.jpg");
    Settle();

    const auto sent = Received("POST", "/api/users/update");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Header("Authorization"), "Bearer new-token");
    // Takes the boundary out of the body before comparing, so the check holds even if the repeat
    // draws a new one. The search resumes at the place of the last removal, where the following
    // text has moved up.
    auto withoutBoundary = [](const loopback::RecordedRequest& request) {
        std::string body = request.Body;
        const std::string boundary = BoundaryOf(request);
        for (std::size_t at = body.find(boundary); at != std::string::npos; at = body.find(boundary, at))
            body.erase(at, boundary.size());
        return body;
    };
    EXPECT_EQ(withoutBoundary(sent[1]), withoutBoundary(sent[0]));
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
}

// Each switch posts a record with a single number. The handler tells nobody how it went, so only
// the request and the logout count can be checked.
TEST_F(ProfileHandlerTest, SwitchesSendTheirOneFieldRecords) {
    struct Case {
        const char* path;
        std::function<void(ProfileHandler&)> send;
        const char* body;
    };
    const Case cases[] = {
        {"/api/users/keepmeup", [](ProfileHandler& p) { p.UpdateKeepMeUpdated(1); }, R"({"keepmeup":1})"},
        {"/api/users/show_challenge_icons", [](ProfileHandler& p) { p.UpdateShowChallengeIconsUpdated(0); },
         R"({"show_challenge_icons":0})"},
        {"/api/users/notification", [](ProfileHandler& p) { p.UpdateNotifications(0); }, R"({"notification":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The 401 with an error is the harshest answer for this check: it must cause neither a
        // logout nor a second request.
        RouteJson("POST", c.path, R"({"error":"x"})", 401);
        const int logoutsBefore = _logouts;
        c.send(*_profiles);
        Settle();
        const auto sent = Received("POST", c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Body, c.body);
        EXPECT_EQ(sent[0].Header("Authorization"), "Bearer old-token");
        EXPECT_EQ(_logouts, logoutsBefore) << "the answer is dropped";
    }
}
