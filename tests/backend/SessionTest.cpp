/*
 * Checks what happens to a user's session data when a sign-in answer arrives, along with the
 * birthday check and the texts ConnectorBase derives from error answers. The Session tests feed
 * parsed JSON to FillAccountData and then look at the shared records, the plain preferences, the
 * secure store and the requests that reached the server. Values such as the token, the stored
 * frequency and the clock have to be set before the call that reads them. Requests are sent
 * asynchronously, so Settle runs before they are counted.
 */
#include "BackendFixture.h"

#include "platform/base/Clock.h"
#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/JsonNode.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SecureStore.h"

#include <nlohmann/json.hpp>

#include <chrono>

using platform::JsonNode;
using platform::PlayerPrefs;

class Session : public BackendFixture {
protected:
    void SetToday(int year, unsigned month, unsigned day) {
        using namespace std::chrono;
        // With no offset and the time at noon, the local date is exactly the given day.
        platform::Clock::SetUtcOffset(minutes(0));
        // The year type is written in full because the parameter of the same name hides it.
        platform::Clock::SetFixed(sys_days{std::chrono::year{year} / month / day} + hours(12));
    }
};

TEST_F(Session, FillAccountDataCopiesTheUserIntoTheRecordsAndPreferences) {
    // The answer below has no token, so the value found in the secure store at the end can come
    // only from here. It must be set before FillAccountData runs.
    _http->Token = "tok-1";
    SetToday(2026, 3, 1);
    // The answer mixes numbers and quoted numbers on purpose of coverage: show_challenge_icons
    // arrives as "1" and is read as the number 1, while height and weight remain text.
    _goals->FillAccountData(JsonNode::Parse(R"({"user":{
        "user_id":5,"firstname":"Ana","lastname":"Ruiz","email":"ana@example.org","phone":"123","username":"ana",
        "keepmeup":1,"show_challenge_icons":"1","notification":0,"birthdate":"1990-03-01","profilepic":"p.jpg",
        "height":"170","weight":"60","gender":"female","created_at":"c","updated_at":"u","unit_type":"metric",
        "account_type":3}})"));

    const ProfileData& p = *_profile;
    EXPECT_EQ(p.user_id, 5);
    EXPECT_EQ(p.firstname, "Ana");
    EXPECT_EQ(p.lastname, "Ruiz");
    EXPECT_EQ(p.email, "ana@example.org");
    EXPECT_EQ(p.phone, "123");
    EXPECT_EQ(p.username, "ana");
    EXPECT_EQ(p.keepmeup, 1);
    EXPECT_EQ(p.show_challenge_icons, 1);
    EXPECT_EQ(p.notification, 0);
    EXPECT_EQ(p.birthdate, "1990-03-01");
    // Month and day of the birthdate match the date set above; the differing year does not matter.
    EXPECT_TRUE(p.birthdateToday);
    EXPECT_EQ(p.profilepic, "p.jpg");
    EXPECT_EQ(p.height, "170");
    EXPECT_EQ(p.weight, "60");
    EXPECT_EQ(p.gender, "female");
    EXPECT_EQ(p.created_at, "c");
    EXPECT_EQ(p.updated_at, "u");
    // The answer has no such key, and a missing text is read as empty.
    EXPECT_EQ(p.birthdate_format, "");
    EXPECT_EQ(p.unit_type, "metric");
    EXPECT_TRUE(_accountType->IsGuest());

    EXPECT_EQ(PlayerPrefs::GetString("Donelogin"), "yes");
    EXPECT_EQ(PlayerPrefs::GetString("email_id"), "ana@example.org");
    EXPECT_EQ(PlayerPrefs::GetInt("user_id"), 5);
    EXPECT_EQ(platform::SecureStore::Get("LOG_AUTH_KEY"), "tok-1");
    EXPECT_FALSE(PlayerPrefs::HasKey("LOG_AUTH_KEY")) << "the token never goes to the plain preferences";
}

TEST_F(Session, AnswerWithoutUserKeepsTheProfileButStoresTheToken) {
    _profile->email = "kept@example.org";
    _profile->user_id = 8;
    _accountType->AccountType = 1;
    _http->Token = "tok-2";
    // The user is absent, null, or text instead of an object. In each case the records keep their
    // earlier values, while the token is still stored from _http->Token.
    for (const char* answer : {R"({"token":"tok-2"})", R"({"user":null})", R"({"user":"nobody"})"}) {
        SCOPED_TRACE(answer);
        _goals->FillAccountData(JsonNode::Parse(answer));
        EXPECT_EQ(_profile->email, "kept@example.org");
        EXPECT_EQ(_profile->user_id, 8);
        EXPECT_EQ(_accountType->AccountType, 1);
        EXPECT_EQ(platform::SecureStore::Get("LOG_AUTH_KEY"), "tok-2");
    }
}

TEST_F(Session, OnboardingFrequencyBecomesAGoalUpdateAfterSignIn) {
    RouteJson("POST", "/api/goals/update", R"({"message":"ok"})");
    // The stored choice 1 becomes stretch_status 1 and brings its own plan with it, 15 for
    // time_by_day and 3 for days_per_week.
    PlayerPrefs::SetInt("HowOften", 1);
    _goals->FillAccountData(JsonNode::Parse(R"({"user":{"user_id":5,"email":"a@b.c"}})"));
    Settle();
    EXPECT_FALSE(PlayerPrefs::HasKey("HowOften"));
    auto updates = Received("POST", "/api/goals/update");
    ASSERT_EQ(updates.size(), 1u);
    auto body = nlohmann::json::parse(updates[0].Body);
    EXPECT_EQ(body["stretch_status"], 1);
    EXPECT_EQ(body["time_by_day"], 15);
    EXPECT_EQ(body["days_per_week"], 3);

    // The first call removed the stored choice, so a second sign-in has nothing to send. The
    // request list still holds the first update, hence a size of 1 rather than 0.
    _goals->FillAccountData(JsonNode::Parse(R"({"user":{"user_id":5}})"));
    Settle();
    EXPECT_EQ(Received("POST", "/api/goals/update").size(), 1u) << "only once per questionnaire";
}

TEST_F(Session, OnboardingFrequencyOutsideTheChoicesIsDroppedNotSent) {
    RouteJson("POST", "/api/goals/update", R"({"message":"ok"})");
    // The accepted choices run from 0 to 3, so -1 and 4 lie just outside either end.
    for (int stored : {-1, 4, 99}) {
        SCOPED_TRACE(stored);
        // A marker value that shows whether a refused choice overwrote the goal. The stored key is
        // removed even so, and is therefore not tried again at the next sign-in.
        _goal->stretch_status = 2;
        PlayerPrefs::SetInt("HowOften", stored);
        _goals->FillAccountData(JsonNode::Parse(R"({"user":{"user_id":5,"email":"a@b.c"}})"));
        Settle();
        EXPECT_FALSE(PlayerPrefs::HasKey("HowOften"));
        EXPECT_EQ(_goal->stretch_status, 2);
    }
    EXPECT_TRUE(Received("POST", "/api/goals/update").empty());
    // The edges of the choices are sent.
    for (int stored : {0, 3}) {
        PlayerPrefs::SetInt("HowOften", stored);
        _goals->FillAccountData(JsonNode::Parse(R"({"user":{"user_id":5,"email":"a@b.c"}})"));
        Settle();
        auto updates = Received("POST", "/api/goals/update");
        ASSERT_FALSE(updates.empty());
        // Updates add up over the loop, so the last one belongs to the current choice.
        EXPECT_EQ(nlohmann::json::parse(updates.back().Body)["stretch_status"], stored);
    }
}

TEST_F(Session, BirthdayOnTwentyNinthFebruaryIsOnlyThatDay) {
    // shownKept tells whether the "already shown" preference survives the check. It is removed
    // when a usable birthdate falls on another day, which lets the birthday be shown again next
    // time. It stays on the birthday itself and also when the birthdate cannot be used, as with an
    // empty text, the year 1900 or a day that does not exist.
    struct Case {
        const char* birthdate;
        int year;
        unsigned month, day;
        bool today;
        bool shownKept;
    };
    const Case cases[] = {
        {"2000-02-29", 2024, 2, 29, true, true},
        {"2000-02-29", 2023, 2, 28, false, false},
        {"2000-02-29", 2023, 3, 1, false, false},
        {"2/29/2000", 2028, 2, 29, true, true},
        {"1900-02-28", 2023, 2, 28, false, true}, // 1900: not set
        {"not a date", 2023, 2, 28, false, true},
        {"", 2023, 2, 28, false, true},
        {"2001-02-29", 2024, 2, 29, false, true}, // no such day
    };
    _profile->email = "ana@example.org";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birthdate) + " on " + std::to_string(c.month) + "/" + std::to_string(c.day));
        // The key ends in the profile's email. It is set again for each case because the check may
        // have removed it.
        PlayerPrefs::SetInt("BirthdateShownana@example.org", 1);
        SetToday(c.year, c.month, c.day);
        _profile->birthdate = c.birthdate;
        EXPECT_EQ(_goals->CheckForBirthday(), c.today);
        EXPECT_EQ(PlayerPrefs::HasKey("BirthdateShownana@example.org"), c.shownKept);
    }
}

TEST_F(Session, BirthdayFollowsTheLocalDate) {
    using namespace std::chrono;
    _profile->birthdate = "1990-03-01";
    // 23:00 plus the two hours of offset is 01:00 on 1 March, since 2026 has no 29 February. A
    // check against the UTC date would miss this birthday.
    platform::Clock::SetFixed(sys_days{year{2026} / 2 / 28} + hours(23)); // 28 February in UTC
    platform::Clock::SetUtcOffset(hours(2));                                // already 1 March here
    EXPECT_TRUE(_goals->CheckForBirthday());
}

TEST(ConnectorTexts, IsValidTokenSpotsTokenErrorsCaseSensitively) {
    struct Case {
        const char* error;
        bool valid;
    };
    // The error codes are found anywhere in the text, as the second case shows, but only in lower
    // case. An empty text or another code counts as valid, so true means that no token error was
    // reported, not that the token was checked.
    const Case cases[] = {
        {"token_expired", false},
        {"Unauthenticated: token_expired now", false},
        {"token_invalid", false},
        {"Token_Expired", true},
        {"TOKEN_INVALID", true},
        {"", true},
        {"001", true},
    };
    for (const Case& c : cases) EXPECT_EQ(ConnectorBase::IsValidToken(c.error), c.valid) << c.error;
}

TEST(ConnectorTexts, FormatMessageFlattensValidationAnswers) {
    const JsonNode answer = JsonNode::Parse(
        R"({"list":["a","b"],"text":"plain","nothing":null,"word":"null","nested":{"email":["taken"]},"n":5})");
    struct Case {
        const char* key;
        const char* expected;
    };
    // Lists are joined with commas, and a nested object loses its quotes and square brackets, so
    // {"email":["taken"]} becomes {email:taken}. Null, a missing key and the word "null" all give
    // an empty text.
    const Case cases[] = {
        {"list", "a,b"}, {"text", "plain"}, {"nothing", ""}, {"missing", ""},
        {"word", ""},    {"nested", "{email:taken}"}, {"n", "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConnectorBase::FormatMessage(answer[c.key]), c.expected) << c.key;
}

TEST(ConnectorTexts, FormatMessageOfAnEmptyAnswerEndsTheHandling) {
    // An empty body differs from an object that lacks the key: the missing key above gives an
    // empty text, while here the expression throws.
    const JsonNode empty = JsonNode::Parse("");
    EXPECT_THROW(ConnectorBase::FormatMessage(empty["error"]), platform::JsonHandlingEnded);
}
