/*
 * Drives MiscHandler against a loopback HTTP server and checks both ends of an exchange: the
 * request the server recorded, and what the answer did to callbacks, shared records and the logout
 * count. The fixture turns most callbacks into entries in vectors, so a test can count calls as
 * well as read their values. A test sets its routes first, then sends, then calls Settle, and only
 * after that reads results. The handler, NotificationData and RoutineData come from one container,
 * so the tests look at the same records the handler writes.
 */
#include "BackendFixture.h"

#include "backend/MiscHandler.h"
#include "backend/NotificationData.h"
#include "backend/RoutineData.h"
#include "platform/net/HttpClient.h"
#include "platform/services/ITimeZone.h"
#include "platform/services/Services.h"
#include "shell/model/INotificationBackend.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// Pins the offset so that the expected tip query does not depend on the machine running the test.
// It gives no zone id, which leaves the offset as all it has to offer.
class FixedZone : public platform::ITimeZone {
public:
    explicit FixedZone(int offsetSeconds) : _offset(offsetSeconds) {}
    std::optional<std::string> ZoneId() const override { return std::nullopt; }
    int UtcOffsetSeconds() const override { return _offset; }

private:
    int _offset;
};

// One call of OnHomePageDataResponse. The recording lambda fills it by position, so the fields
// must keep the callback's argument order: swapping won and tied here would still compile and
// silently mix up their values.
struct HomeCall {
    bool success;
    int days;
    std::string unique, routines, badge;
    int won, tied, active;
};

} // namespace

class MiscHandlerTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The records are bound as singles, so the Resolve calls below return the objects the
        // handler works on. With a separate copy per Resolve, the record checks would look at
        // objects nobody fills.
        _container.BindSingle<NotificationData>();
        _container.BindSingle<RoutineData>();
        _container.BindSingle<MiscHandler>();
        _misc = _container.Resolve<MiscHandler>();
        _notifications = _container.Resolve<NotificationData>();
        _routine = _container.Resolve<RoutineData>();
        // Four callbacks share this recorder, so an entry in _calls does not tell which request it
        // came from. Tests therefore send one such request at a time or expect the same from each.
        // The third field stays empty because these callbacks carry no error code.
        auto text = [this](bool success, const std::string& text) { _calls.push_back({success, text, ""}); };
        _misc->OnDailyTipResponse = text;
        _misc->OnFeedbackResponse = text;
        _misc->OnTermsResponse = text;
        _misc->OnPrivacyPolicyResponse = text;
        _misc->OnGetPointsResponse = [this](int total) { _points.push_back(total); };
        _misc->OnSendVersionResponse = [this](bool accepted) { _accepted.push_back(accepted); };
        // The parameter order here must match HomeCall's fields, which the braces below fill in
        // turn.
        _misc->OnHomePageDataResponse = [this](bool success, int days, const std::string& unique,
                                               const std::string& routines, const std::string& badge, int won, int tied,
                                               int active) {
            _home.push_back({success, days, unique, routines, badge, won, tied, active});
        };
    }

    std::shared_ptr<MiscHandler> _misc;
    std::shared_ptr<NotificationData> _notifications;
    std::shared_ptr<RoutineData> _routine;
    // Answers of the tip, feedback, terms and privacy requests in order of arrival. Tests that
    // loop over cases clear it before each pass.
    std::vector<SlotCall> _calls;
    std::vector<int> _points;
    std::vector<bool> _accepted;
    std::vector<HomeCall> _home;
};

// Every row sends one request and compares what the server recorded with the row's method, path,
// headers and body. What the answers do is left to the later tests.
TEST_F(MiscHandlerTest, EachRequestReachesTheBackEndAsSpecified) {
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* method;
        const char* path;
        // True when the request must carry an Accept header of application/json; false when it
        // must not.
        bool accept;
        // Whether the bearer token is expected. The rows with false here are the requests that can
        // be sent without a signed-in user.
        bool authorized;
        std::string body; // exact; "" for none
    };
    const Case cases[] = {
        {"daily tip", [&] { _misc->GetDailyTip(2); }, "GET", "/api/splash/get", false, false, ""},
        {"terms", [&] { _misc->GetTerms(); }, "GET", "/api/termsAndConditions", false, false, ""},
        {"privacy", [&] { _misc->GetPrivacyPolicy(); }, "GET", "/api/privacyPolicy", false, false, ""},
        {"feedback", [&] { _misc->Feedback("Great \"app\""); }, "POST", "/api/feedback", true, true,
         R"({"feedback":"Great \"app\""})"},
        {"reminder texts", [&] { _misc->GetNotificationsList(); }, "GET", "/api/notifications/get_local", true, false, ""},
        {"version", [&] { _misc->GetVersion(); }, "GET", "/api/get_version", true, false, ""},
        {"build report", [&] { _misc->SendVersion(57); }, "POST", "/api/users/save_app_version", true, true,
         R"({"app_version":57})"},
        {"friend points", [&] { _misc->GetFriendPoints(); }, "GET", "/api/points/get_friend_popup", true, true, ""},
        {"reminder switch", [&] { _misc->EnableNotifications(1); }, "POST", "/api/users/routine_notification", true,
         true, R"({"status":1})"},
        {"badge share", [&] { _misc->AddShareBadge(); }, "POST", "/api/badges/share", true, true,
         R"({"display_badge":true})"},
        {"home totals", [&] { _misc->GetHomePageData(); }, "GET", "/api/home_screen", true, true, ""},
        {"rate date", [&] { _misc->GetRateDate(); }, "GET", "/api/users/get_popup_date", true, true, ""},
        {"rate date set", [&] { _misc->SetRateDate(); }, "POST", "/api/users/set_popup_date", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sent = SentOnce(c.send, c.method, c.path);
        // A row whose request was not found is skipped, so the remaining rows still run. The
        // result has to be tested before it is dereferenced on the next line.
        if (!sent) continue;
        const auto& request = *sent;
        // Comparing two booleans checks both directions: a row with accept false fails if the
        // header does turn up.
        EXPECT_EQ(request.Header("Accept") == "application/json", c.accept) << "a request without its own table";
        ExpectBearer(request, c.authorized);
        EXPECT_EQ(request.Body, c.body);
    }
    // The date goes in the query, not in the body, which the table expects to be empty. Only its
    // shape is checked, so the test passes on any day, and regex_match must cover the whole query,
    // so an extra parameter would fail.
    auto rateDate = Received("POST", "/api/users/set_popup_date");
    ASSERT_EQ(rateDate.size(), 1u);
    EXPECT_TRUE(std::regex_match(rateDate[0].Query, std::regex(R"(date=\d{4}-\d{2}-\d{2})"))) << rateDate[0].Query;
}

TEST_F(MiscHandlerTest, StartUpSetsTheDefaultContentType) {
    // A wrong value is planted first, to show that Initialize overwrites an existing entry and
    // does not merely fill in a missing one.
    platform::HttpClient::DefaultHeaders().clear();
    platform::HttpClient::DefaultHeaders()["Content-Type"] = "text/plain";
    _misc->Initialize();
    EXPECT_EQ(platform::HttpClient::DefaultHeaders()["Content-Type"], "application/json");
}

TEST_F(MiscHandlerTest, DailyTipCarriesTheWholeOffsetHoursAndTellsFailures) {
    struct Zone {
        int offsetSeconds;
        const char* query;
    };
    // Both offsets have a fraction, to pin the rounding. 5 h 45 min is 20700 s, or 5.75 hours, and
    // is sent as 5; minus 3 h 30 min is -12600 s, or -3.5 hours, and is sent as -3. The fraction
    // is cut toward zero; rounding down would give -4.
    for (const Zone& zone : {Zone{5 * 3600 + 45 * 60, "timezone=5&language=3"}, Zone{-(3 * 3600 + 30 * 60), "timezone=-3&language=3"}}) {
        platform::Services::SetTimeZone(std::make_shared<FixedZone>(zone.offsetSeconds));
        // Without this the second pass would find the first pass's request too and count two
        // instead of one.
        Server().ClearRequests();
        _misc->GetDailyTip(3);
        Settle();
        ASSERT_EQ(Received("GET", "/api/splash/get").size(), 1u);
        EXPECT_EQ(Received("GET", "/api/splash/get")[0].Query, zone.query);
    }

    struct Case {
        const char* name;
        loopback::Answer answer;
        // What OnDailyTipResponse must be told; only success and message are compared.
        SlotCall told;
        // Whether the failure must also be posted to /api/log.
        bool reported;
    };
    // An errors key outweighs a saying in the same answer: the second case tells the message m,
    // not the tip x, and is the only one reported to the log. A lost connection and an error page
    // both become the connection failure text and are not reported.
    const Case cases[] = {
        {"tip", loopback::Answer::Json(R"({"saying":"Breathe."})"), {true, "Breathe.", ""}, false},
        {"errors beside a tip", loopback::Answer::Json(R"({"errors":"bad","saying":"x","message":"m"})"), {false, "m", ""},
         true},
        {"no connection", loopback::Answer::CloseBeforeStatus(), {false, ConnectorBase::ConnectionFailedMessage, ""}, false},
        {"error page", loopback::Answer::ServerErrorPage(), {false, ConnectorBase::ConnectionFailedMessage, ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the log posts as well, so a report from one case is not counted in the next.
        Server().ClearRequests();
        _calls.clear();
        Server().Route("GET", "/api/splash/get", c.answer);
        _misc->GetDailyTip(1);
        Settle();
        ASSERT_EQ(_calls.size(), 1u);
        EXPECT_EQ(_calls[0].success, c.told.success);
        EXPECT_EQ(_calls[0].message, c.told.message);
        EXPECT_EQ(Received("POST", "/api/log").size(), c.reported ? 1u : 0u);
    }
}

// The 401 rule: most requests log out untold; the daily tip logs out and tells a failed tip; the friend
// points and the build report answer instead.
TEST_F(MiscHandlerTest, UnauthorizedLogsOutOrAnswersAsEachRequestSays) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        std::function<void()> send;
        // Whether the 401 must raise the logout count by exactly one.
        bool logsOut;
    };
    // The tip, terms, privacy, reminder texts and version go without a token: their 401 signs nobody out.
    const Case cases[] = {
        {"daily tip", "GET", "/api/splash/get", [&] { _misc->GetDailyTip(1); }, false},
        {"feedback", "POST", "/api/feedback", [&] { _misc->Feedback("x"); }, true},
        {"terms", "GET", "/api/termsAndConditions", [&] { _misc->GetTerms(); }, false},
        {"privacy", "GET", "/api/privacyPolicy", [&] { _misc->GetPrivacyPolicy(); }, false},
        {"reminder texts", "GET", "/api/notifications/get_local", [&] { _misc->GetNotificationsList(); }, false},
        {"version", "GET", "/api/get_version", [&] { _misc->GetVersion(); }, false},
        {"rate date", "GET", "/api/users/get_popup_date", [&] { _misc->GetRateDate(); }, true},
        {"rate date set", "POST", "/api/users/set_popup_date", [&] { _misc->SetRateDate(); }, true},
        {"friend points", "GET", "/api/points/get_friend_popup", [&] { _misc->GetFriendPoints(); }, false},
        {"build report", "POST", "/api/users/save_app_version", [&] { _misc->SendVersion(1); }, false},
    };
    // These seeds differ from the 99 in the answer below, so a handler that read the body of a 401
    // into the record would be caught at the end.
    _routine->TotalFriendPoints = 12;
    _routine->RateDate = "2026-01-01";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _logouts = 0;
        _calls.clear();
        // The body looks usable on purpose: total_points is there, yet the status alone must
        // decide what happens.
        Server().Route(c.method, c.path, loopback::Answer::Json(R"({"error":"unauthorized","total_points":99})", 401));
        c.send();
        Settle();
        EXPECT_EQ(_logouts, c.logsOut ? 1 : 0);
        if (std::string(c.name) == "daily tip") {
            // The loading screen waits for the tip: a 401 is told as a failed tip, like no connection.
            ASSERT_EQ(_calls.size(), 1u);
            EXPECT_FALSE(_calls[0].success);
            EXPECT_EQ(_calls[0].message, ConnectorBase::ConnectionFailedMessage);
        } else {
            EXPECT_TRUE(_calls.empty());
        }
    }
    // Checked after the loop because one row each feeds these vectors. The friend points answer 0,
    // neither the stored 12 nor the 99 of the body, and the build report answers false. A single
    // entry also shows that no other row called them.
    EXPECT_EQ(_points, std::vector<int>{0});
    EXPECT_EQ(_accepted, std::vector<bool>{false});
    EXPECT_EQ(_routine->TotalFriendPoints, 12);
    EXPECT_EQ(_routine->RateDate, "2026-01-01");
}

// An answer nested far past the reader's bound, here under "error", is refused as not JSON: the request
// fails as an unreadable answer instead of the app running out of stack.
TEST_F(MiscHandlerTest, AnswerNestedTooDeepFailsAsUnreadable) {
    // The closing brace is left off because the text is used twice: closed alone for the feedback,
    // and wrapped in a saying for the tip. The 70000 opening and closing brackets balance, so both
    // answers are well formed and only their depth can get them refused.
    std::string deep = R"({"message":"m","error":)";
    for (int i = 0; i < 70000; ++i) deep += "[";
    deep += "1";
    for (int i = 0; i < 70000; ++i) deep += "]";
    RouteJson("POST", "/api/feedback", deep + "}");
    RouteJson("GET", "/api/splash/get", R"({"saying":)" + deep + "}}");
    _misc->Feedback("x");
    _misc->GetDailyTip(1);
    Settle();
    // Both requests are under way together and may finish in either order, which does not matter
    // as both must tell the same.
    ASSERT_EQ(_calls.size(), 2u);
    for (const SlotCall& call : _calls) {
        EXPECT_FALSE(call.success);
        // The message m stands before the deep part. Telling the connection failure text instead
        // shows that nothing read up to that point is used.
        EXPECT_EQ(call.message, ConnectorBase::ConnectionFailedMessage);
    }
    EXPECT_TRUE(Received("POST", "/api/log").empty()) << "nothing of it is reported";
}

// Follows good answers into RoutineData and NotificationData, and checks that the callbacks are
// told too.
TEST_F(MiscHandlerTest, AnswersFillTheSharedRecords) {
    RouteJson("GET", "/api/points/get_friend_popup",
              R"({"total_points":30,"points":[{"name":"Bo","amount":20},{"name":"Cy","amount":10}]})");
    RouteJson("GET", "/api/notifications/get_local",
              R"({"notifications":[{"id":1,"title":"Stretch","body":"Now"},{"id":2,"title":"Again","body":"Later"}]})");
    RouteJson("GET", "/api/users/get_popup_date", R"({"last_popup_date":"2026-03-01"})");
    std::string notificationsAnswer;
    // This callback gets the answer as text, while the parsed list goes into
    // NotificationsReceived; both are checked below.
    _misc->OnNotificationsResponse = [&](const std::string& answer) { notificationsAnswer = answer; };

    _misc->GetFriendPoints();
    _misc->GetNotificationsList();
    _misc->GetRateDate();
    Settle();

    EXPECT_EQ(_points, std::vector<int>{30});
    EXPECT_EQ(_routine->TotalFriendPoints, 30);
    // The size is asserted first, since indexing a shorter vector would be undefined behaviour.
    // The friends keep the order of the answer, so Cy is at index 1.
    ASSERT_EQ(_routine->PointsPerFriend.size(), 2u);
    EXPECT_EQ(_routine->PointsPerFriend[1].Name, "Cy");
    EXPECT_EQ(_routine->PointsPerFriend[1].Amount, 10);
    // The list is optional, so it must be known to hold a value before the lines below dereference
    // it.
    ASSERT_TRUE(_notifications->NotificationsReceived.has_value());
    ASSERT_EQ(_notifications->NotificationsReceived->size(), 2u);
    EXPECT_EQ((*_notifications->NotificationsReceived)[0].title, "Stretch");
    EXPECT_NE(notificationsAnswer.find("Later"), std::string::npos);
    EXPECT_EQ(_routine->RateDate, "2026-03-01");

    // The routed date is fixed, while the request carries a date of its own. Finding 2026-03-09 in
    // the record shows that SetRateDate stores what the answer says.
    RouteJson("POST", "/api/users/set_popup_date", R"({"date":"2026-03-09"})");
    _misc->SetRateDate();
    Settle();
    EXPECT_EQ(_routine->RateDate, "2026-03-09");
}

// No connection changes no record and reports success nowhere.
TEST_F(MiscHandlerTest, UnreachableBackEndChangesNoRecord) {
    // Every record gets recognizable contents first, so that clearing it would show as clearly as
    // overwriting it.
    _routine->TotalFriendPoints = 12;
    _routine->PointsPerFriend = {PointsPerFriend{"Bo", 12, false}};
    _routine->RateDate = "2026-01-01";
    _notifications->NotificationsReceived = std::vector<NotificationReceived>{NotificationReceived{}};
    _badges->WonBadges = {BadgeWithId(8)};
    int versions = 0;
    _misc->OnVersionResponse = [&](int, int) { ++versions; };
    // Each request sent below has a route here or in the next loop, so all of them fail for want
    // of an answer and none through an unknown path.
    for (const char* path : {"/api/points/get_friend_popup", "/api/notifications/get_local", "/api/users/get_popup_date",
                             "/api/get_version", "/api/home_screen", "/api/termsAndConditions"})
        Server().Route("GET", path, loopback::Answer::CloseBeforeStatus());
    for (const char* path : {"/api/users/set_popup_date", "/api/badges/share", "/api/users/save_app_version", "/api/feedback"})
        Server().Route("POST", path, loopback::Answer::CloseBeforeStatus());

    _misc->GetFriendPoints();
    _misc->GetNotificationsList();
    _misc->GetRateDate();
    _misc->SetRateDate();
    _misc->AddShareBadge();
    _misc->GetVersion();
    _misc->GetHomePageData();
    _misc->SendVersion(3);
    _misc->GetTerms();
    _misc->Feedback("x");
    Settle();

    EXPECT_EQ(_routine->TotalFriendPoints, 12);
    EXPECT_EQ(_routine->PointsPerFriend.size(), 1u);
    EXPECT_EQ(_routine->RateDate, "2026-01-01");
    EXPECT_EQ(_notifications->NotificationsReceived->size(), 1u);
    EXPECT_EQ(_badges->WonBadges.size(), 1u);
    EXPECT_EQ(_points, std::vector<int>{0}) << "friend points report none, so their waiters go on";
    // The version callback has no way to tell a failure, so it must stay silent. The home totals,
    // the build report, the terms and the feedback do have a flag for it and must each be told
    // false.
    EXPECT_EQ(versions, 0);
    ASSERT_EQ(_home.size(), 1u);
    EXPECT_FALSE(_home[0].success);
    EXPECT_EQ(_accepted, std::vector<bool>{false});
    // One entry from the terms and one from the feedback, in whichever order they ended.
    ASSERT_EQ(_calls.size(), 2u);
    EXPECT_FALSE(_calls[0].success);
    EXPECT_FALSE(_calls[1].success);
}

TEST_F(MiscHandlerTest, VersionCheckNeedsTwoIntegers) {
    struct Case {
        const char* answer;
        // Whether OnVersionResponse must be called at all; the two numbers count only if it is.
        bool told;
        int minimum, current;
    };
    // Numbers sent as text are converted, so "51" arrives as 51. If either value is missing or is
    // not a number, the callback is not called, rather than being given half a pair.
    const Case cases[] = {
        {R"({"minimum_version":50,"current_version":57})", true, 50, 57},
        {R"({"minimum_version":"51","current_version":"58"})", true, 51, 58},
        {R"({"minimum_version":50})", false, 0, 0},
        {R"({"minimum_version":"fifty","current_version":57})", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<std::pair<int, int>> told;
        // Set again in each pass because it refers to that pass's own vector.
        _misc->OnVersionResponse = [&](int minimum, int current) { told.emplace_back(minimum, current); };
        RouteJson("GET", "/api/get_version", c.answer);
        _misc->GetVersion();
        Settle();
        ASSERT_EQ(told.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(told[0], std::make_pair(c.minimum, c.current));
        }
    }
}

TEST_F(MiscHandlerTest, BadgeShareReplacesTheWonBadges) {
    // Two badges are there beforehand, so the single one found later shows that the list is
    // replaced and not added to: appending would give three.
    _badges->WonBadges = {BadgeWithId(1), BadgeWithId(2)};
    RouteJson("POST", "/api/badges/share", R"({"badge":{"id":9,"title":"Sharer","description":"d","image":"s.png"}})");
    _misc->AddShareBadge();
    Settle();
    ASSERT_EQ(_badges->WonBadges.size(), 1u);
    EXPECT_EQ(_badges->WonBadges[0].Id, 9);
    EXPECT_EQ(_badges->WonBadges[0].ImagePath, "s.png");

    // An answer without a badge also replaces the list, here with an empty one: badge 9 from the
    // first share does not stay.
    RouteJson("POST", "/api/badges/share", R"({"message":"shared"})");
    _misc->AddShareBadge();
    Settle();
    EXPECT_TRUE(_badges->WonBadges.empty());
}

TEST_F(MiscHandlerTest, HomeTotalsReportZerosOnAnError) {
    // Real totals stand beside the error on purpose: consecutive_days is 4, but the callback must
    // be told 0 and an empty badge image.
    RouteJson("GET", "/api/home_screen",
              R"({"error":"x","consecutive_days":4,"unique_days":"9","latest_badge":{"image":"b.png"}})");
    _misc->GetHomePageData();
    // The first request has to finish before the route is changed, or it could get the second
    // answer.
    Settle();
    RouteJson("GET", "/api/home_screen",
              R"({"consecutive_days":4,"unique_days":"9","total_routines":"21","latest_badge":{"image":"b.png"},"won_challenges":2,"tied_challenges":1,"active_challenges":3})");
    _misc->GetHomePageData();
    Settle();
    ASSERT_EQ(_home.size(), 2u);
    EXPECT_FALSE(_home[0].success);
    EXPECT_EQ(_home[0].days, 0);
    EXPECT_EQ(_home[0].badge, "");
    EXPECT_TRUE(_home[1].success);
    // The day count and the challenge counts arrive as numbers, while unique_days and
    // total_routines are handed on as the text the answer holds.
    EXPECT_EQ(_home[1].days, 4);
    EXPECT_EQ(_home[1].unique, "9");
    EXPECT_EQ(_home[1].routines, "21");
    EXPECT_EQ(_home[1].badge, "b.png");
    EXPECT_EQ(_home[1].won, 2);
    EXPECT_EQ(_home[1].tied, 1);
    EXPECT_EQ(_home[1].active, 3);
    EXPECT_TRUE(Received("POST", "/api/log").empty()) << "the home totals' error is not reported";
}

TEST_F(MiscHandlerTest, FeedbackMeetingAnExpiredTokenRefreshesAndRepeatsOnce) {
    // The route answers by token, which makes the whole path visible: the old token gets
    // token_invalid, the refresh route hands out new-token, and the repeat with it gets Thanks. A
    // repeat still carrying the old token would fail again.
    Server().Route("POST", "/api/feedback", [](const loopback::RecordedRequest& request) {
        if (request.Header("Authorization") == "Bearer old-token")
            return loopback::Answer::Json(R"({"error":"token_invalid"})");
        return loopback::Answer::Json(R"({"message":"Thanks"})");
    });
    RouteJson("POST", "/api/token/refresh", R"({"token":"new-token"})");
    _misc->Feedback("Nice");
    Settle();
    ASSERT_EQ(Received("POST", "/api/feedback").size(), 2u);
    // Two requests but one call: the first answer, with the token error, is never told to the
    // callback.
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    EXPECT_EQ(_calls[0].message, "Thanks");
}

TEST_F(MiscHandlerTest, NotificationServiceReachesTheBackEndThroughItsInterface) {
    // Calls go through the interface pointer, so this also holds MiscHandler to implementing
    // INotificationBackend. The interface takes a bool, which the body must carry as 1 or 0.
    std::shared_ptr<INotificationBackend> backend = _misc;
    backend->EnableNotifications(true);
    // Waiting here fixes the order of arrival, so that the first recorded switch is surely the one
    // turned on.
    Settle();
    backend->EnableNotifications(false);
    backend->GetNotificationsList();
    Settle();
    auto switches = Received("POST", "/api/users/routine_notification");
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0].Body, R"({"status":1})");
    EXPECT_EQ(switches[1].Body, R"({"status":0})");
    EXPECT_EQ(Received("GET", "/api/notifications/get_local").size(), 1u);
}
