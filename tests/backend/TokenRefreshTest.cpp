/*
 * Checks how requests that meet an expired token wait for a shared refresh, are repeated with the
 * new token, or are dropped. The loopback server refuses the old token and accepts others, so the
 * tokens on the recorded requests show which were first tries and which were repeats. Waiting
 * requests, the refreshing state and ContinueAction belong to ConnectorBase and are shared by its
 * connectors. Where the order of answers matters, an AnswerGate holds one back until the test has
 * seen the state it needs. Settle then runs before the final counts.
 */
#include "BackendFixture.h"

#include "platform/base/Log.h"
#include "platform/store/SecureStore.h"
#include "support/AnswerGate.h"
#include "support/PumpUntil.h"

#include <functional>

namespace {

const char* const GoalAnswer = R"({"goal":{"stretch_status":1,"time_by_day":20,"days_per_week":4,"set_goal":80,"current_minutes":10,"goal_reached":0.5}})";
// The refresh answer has the shape of a sign-in answer, with a user beside the token.
const char* const RefreshAnswer = R"({"token":"new-token","user":{"user_id":5,"email":"a@b.c"}})";

// Answers with a token error to the expired token, else with the given body.
loopback::Server::Handler ExpiredTokenThen(std::string body) {
    // The body is captured by value because the server calls the handler after this function has
    // returned.
    return [body](const loopback::RecordedRequest& request) {
        if (request.Header("Authorization") == "Bearer old-token")
            return loopback::Answer::Json(R"({"error":"Unauthenticated: token_expired","message":"expired"})");
        return loopback::Answer::Json(body);
    };
}

int CountWithToken(const std::vector<loopback::RecordedRequest>& requests, const std::string& token) {
    int count = 0;
    // A matching header adds 1 and any other adds 0.
    for (const auto& request : requests) count += request.Header("Authorization") == "Bearer " + token;
    return count;
}

} // namespace

class TokenRefresh : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Both goal routes refuse the old token, so a first request from any test starts the
        // refresh path unless the test replaces the route.
        Server().Route("GET", "/api/goals/get", ExpiredTokenThen(GoalAnswer));
        Server().Route("POST", "/api/goals/update", ExpiredTokenThen(R"({"message":"updated"})"));
        RouteJson("POST", "/api/token/refresh", RefreshAnswer);
        // Both slots record into one list, so the size of _calls covers queries and updates
        // together.
        _goals->OnGetGoalResponse = Record(_calls);
        _goals->OnCreateOrUpdateResponse = Record(_calls);
        // The action is static, so it is set anew for each test and counts its runs in this
        // fixture.
        ConnectorBase::ContinueAction = [this] { ++_continued; };
    }
    // Runs until the token errors have been met and the requests wait for the refresh.
    void UntilWaiting(std::size_t count) {
        // A failed assertion leaves just this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(testsupport::PumpUntil([count] { return ConnectorBase::WaitingRequestCount() == count; }));
    }
    // Runs until the server holds count requests at the gate.
    static void UntilHeld(const testsupport::AnswerGate& gate, std::size_t count) {
        ASSERT_TRUE(testsupport::PumpUntil([&gate, count] { return gate.Held() == count; }));
    }

    std::vector<SlotCall> _calls;
    int _continued = 0;
};

TEST_F(TokenRefresh, TokenErrorRefreshesOnceAndRepeatsTheRequestOnce) {
    struct Case {
        const char* name;
        std::function<void(GoalHandler&)> send;
        const char* method;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"goal query", [](GoalHandler& goals) { goals.Get(); }, "GET", "/api/goals/get", ""},
        {"goal update", [](GoalHandler& goals) { goals.UpdateGoal(); }, "POST", "/api/goals/update", "updated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().ClearRequests();
        _calls.clear();
        // The previous case ended with the new token, which the server would accept at once
        // without any refresh.
        _http->Token = "old-token";
        // The capture starts before the request is sent, so the log checks below cover the first
        // try, the refresh and the repeat.
        platform::LogCapture log;

        c.send(*_goals);
        Settle();

        EXPECT_EQ(Received("POST", "/api/token/refresh").size(), 1u);
        auto sent = Received(c.method, c.path);
        // The first request is refused and the second is its repeat after the refresh.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].Header("Authorization"), "Bearer old-token");
        EXPECT_EQ(sent[1].Header("Authorization"), "Bearer new-token");
        ASSERT_EQ(_calls.size(), 1u) << "only the repeat's answer reaches the slot";
        EXPECT_TRUE(_calls[0].success);
        EXPECT_EQ(_calls[0].message, c.message);
        EXPECT_EQ(Received("POST", "/api/log").size(), 1u) << "the token error is reported";
        EXPECT_EQ(_http->Token, "new-token");
        EXPECT_EQ(platform::SecureStore::Get("LOG_AUTH_KEY"), "new-token");
        EXPECT_FALSE(log.Contains("new-token"));
        EXPECT_FALSE(log.Contains("old-token"));
    }
    // These values come from GoalAnswer, which shows that the repeated query filled the goal
    // record.
    EXPECT_EQ(_goal->time_by_day, 20);
    EXPECT_DOUBLE_EQ(_goal->goal_reached, 0.5);
}

TEST_F(TokenRefresh, RepeatMeetingATokenErrorAgainIsToldAndNotRefreshedAgain) {
    // This route refuses whatever token is sent, so the repeat fails like the first try. The
    // request is then given up with the answer's own message; refreshing again would loop for as
    // long as the server refuses.
    Server().Route("GET", "/api/goals/get",
                   loopback::Answer::Json(R"({"error":"token_invalid","message":"still invalid"})"));
    _goals->Get();
    Settle();
    EXPECT_EQ(Received("POST", "/api/token/refresh").size(), 1u);
    EXPECT_EQ(Received("GET", "/api/goals/get").size(), 2u);
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_FALSE(_calls[0].success);
    EXPECT_EQ(_calls[0].message, "still invalid");
}

TEST_F(TokenRefresh, RequestsMeetingAnExpiredTokenTogetherShareOneRefreshAndEachRepeatsOnce) {
    // Holding the refresh answer keeps the refresh open until all three requests have been
    // refused. Without the gate it could finish early, and a late request would take another path.
    testsupport::AnswerGate refresh;
    Server().Route("POST", "/api/token/refresh", refresh.Hold(loopback::Answer::Json(RefreshAnswer)));
    _goals->Get();
    _goals->Get();
    _goals->UpdateGoal();
    // Every request has met the expired token before the refresh answers.
    UntilWaiting(3);
    // Three requests wait, but one refresh has reached the server.
    UntilHeld(refresh, 1);
    refresh.Release();
    Settle();

    EXPECT_EQ(Received("POST", "/api/token/refresh").size(), 1u);
    auto queries = Received("GET", "/api/goals/get");
    auto updates = Received("POST", "/api/goals/update");
    EXPECT_EQ(CountWithToken(queries, "old-token"), 2);
    // The two queries were sent twice each, once per token, and the update likewise, which makes
    // six goal requests for three slot calls.
    EXPECT_EQ(CountWithToken(queries, "new-token"), 2);
    EXPECT_EQ(CountWithToken(updates, "old-token"), 1);
    EXPECT_EQ(CountWithToken(updates, "new-token"), 1);
    ASSERT_EQ(_calls.size(), 3u);
    for (const SlotCall& call : _calls) EXPECT_TRUE(call.success);
    // The action runs once for the refresh, not once for each of the three waiting requests.
    EXPECT_EQ(_continued, 1);
    EXPECT_EQ(ConnectorBase::WaitingRequestCount(), 0u);
}

TEST_F(TokenRefresh, TokenErrorArrivingAfterARefreshRepeatsWithTheNewTokenAtOnce) {
    // The update's token error comes back only after the query's refresh has brought the new token.
    testsupport::AnswerGate updateError;
    Server().Route("POST", "/api/goals/update",
                   [held = updateError.Hold(loopback::Answer::Json(R"({"error":"token_expired"})"))](
                       const loopback::RecordedRequest& request) {
                       // The repeat carries the new token and must be answered directly; holding
                       // it too would keep the test from settling.
                       if (request.Header("Authorization") != "Bearer old-token")
                           return loopback::Answer::Json(R"({"message":"updated"})");
                       return held(request);
                   });
    _goals->UpdateGoal();
    _goals->Get();
    // All three conditions are needed: the new token has arrived, the refresh is over, and the
    // update's refusal is still held. Only then is the released error certain to come after the
    // refresh.
    ASSERT_TRUE(testsupport::PumpUntil([this, &updateError] {
        return _http->Token == "new-token" && !ConnectorBase::IsRefreshing() && updateError.Held() == 1;
    }));
    updateError.Release();
    Settle();
    // The query caused this one refresh. The late error finds that the token has changed since the
    // update was sent, so the update is simply repeated.
    EXPECT_EQ(Received("POST", "/api/token/refresh").size(), 1u);
    auto updates = Received("POST", "/api/goals/update");
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].Header("Authorization"), "Bearer new-token");
    ASSERT_EQ(_calls.size(), 2u);
    for (const SlotCall& call : _calls) EXPECT_TRUE(call.success);
}

TEST_F(TokenRefresh, RefreshAnsweredWithAnErrorLogsOutAndDropsTheWaitingRequestsUntold) {
    // An error in the refresh answer means the session cannot be renewed. It leads to a logout,
    // unlike an answer that merely lacks a token.
    RouteJson("POST", "/api/token/refresh", R"({"error":"token_invalid"})");
    _goals->Get();
    _goals->UpdateGoal();
    Settle();
    EXPECT_EQ(_logouts, 1);
    // The slots are not called at all, not even with a failure, and the pending action is cleared
    // with the requests.
    EXPECT_TRUE(_calls.empty());
    EXPECT_EQ(Received("GET", "/api/goals/get").size(), 1u);
    EXPECT_EQ(Received("POST", "/api/goals/update").size(), 1u);
    EXPECT_EQ(_continued, 0);
    EXPECT_FALSE(ConnectorBase::ContinueAction);
    EXPECT_EQ(ConnectorBase::WaitingRequestCount(), 0u);
}

TEST_F(TokenRefresh, RefreshWithoutANewTokenTellsEachWaitingRequestItFailed) {
    struct Case {
        const char* name;
        loopback::Answer answer;
    };
    // None of these answers carries an error or a usable token. The session is kept, and the
    // waiting requests are told of a connection failure instead of being repeated.
    const Case cases[] = {
        {"no connection", loopback::Answer::CloseBeforeStatus()},
        {"no token", loopback::Answer::Json(R"({"user":{"email":"x@y.z"}})")},
        {"empty token", loopback::Answer::Json(R"({"token":""})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().ClearRequests();
        _calls.clear();
        Server().Route("POST", "/api/token/refresh", c.answer);
        _goals->Get();
        _goals->UpdateGoal();
        Settle();
        ASSERT_EQ(_calls.size(), 2u);
        for (const SlotCall& call : _calls) {
            EXPECT_FALSE(call.success);
            EXPECT_EQ(call.message, "ErrorPopup/ConnectionTimeout");
        }
        // The old token stays in place, so the next case meets the expired token again.
        EXPECT_EQ(_http->Token, "old-token");
        EXPECT_EQ(_profile->email, "") << "no profile is taken from an answer without a token";
        EXPECT_EQ(_logouts, 0);
        EXPECT_EQ(_continued, 0);
        EXPECT_TRUE(ConnectorBase::ContinueAction) << "it waits for the next successful refresh";
        EXPECT_EQ(Received("GET", "/api/goals/get").size(), 1u);
        // The refreshing state must end after a failure too, or later requests would wait for an
        // answer that is not coming.
        EXPECT_FALSE(ConnectorBase::IsRefreshing());
    }
}

TEST_F(TokenRefresh, LogoutDropsEverythingWaitingAndIgnoresTheRefreshOnItsWay) {
    testsupport::AnswerGate refresh;
    Server().Route("POST", "/api/token/refresh", refresh.Hold(loopback::Answer::Json(RefreshAnswer)));
    _goals->Get();
    // These two waits place the logout between the sending of the refresh and its answer: the
    // query is waiting and the refresh is held at the server.
    UntilWaiting(1);
    UntilHeld(refresh, 1);
    ConnectorBase::RunLogoutAction();
    refresh.Release();
    Settle();
    EXPECT_EQ(_logouts, 1);
    EXPECT_TRUE(_calls.empty());
    EXPECT_EQ(Received("GET", "/api/goals/get").size(), 1u);
    // The held answer is a good one with a new token, yet it neither repeats the query nor runs
    // the action.
    EXPECT_EQ(_continued, 0);
    EXPECT_FALSE(ConnectorBase::ContinueAction);
    EXPECT_EQ(_http->Token, "old-token") << "the refresh answered after the logout is ignored";
}

TEST_F(TokenRefresh, RequestSentBeforeALogoutDoesNotRefreshAfterIt) {
    testsupport::AnswerGate query;
    Server().Route("GET", "/api/goals/get", query.Hold(loopback::Answer::Json(R"({"error":"token_expired"})")));
    _goals->Get();
    // The query has reached the server but its token error has not come back, so at the logout no
    // refresh has begun.
    UntilHeld(query, 1);
    ConnectorBase::RunLogoutAction();
    query.Release();
    Settle();
    // The late error belongs to the ended session, so it starts no refresh, causes no second
    // logout and does not reach the slot.
    EXPECT_TRUE(Received("POST", "/api/token/refresh").empty());
    EXPECT_EQ(_logouts, 1);
    EXPECT_TRUE(_calls.empty());
}

TEST_F(TokenRefresh, ContinueActionRunsOnceAfterTheNextSuccessfulRefreshOnly) {
    // An empty body makes the first refresh fail. The action stays set and is run by the second
    // one.
    RouteJson("POST", "/api/token/refresh", "");
    _goals->RefreshToken();
    Settle();
    EXPECT_EQ(_continued, 0) << "a failed refresh does not run it";

    RouteJson("POST", "/api/token/refresh", RefreshAnswer);
    _goals->RefreshToken();
    Settle();
    EXPECT_EQ(_continued, 1);

    _goals->RefreshToken();
    Settle();
    // The third refresh succeeds as well, but the action was used up by the second. The server has
    // seen three refreshes in total, one failed and two successful.
    EXPECT_EQ(_continued, 1);
    EXPECT_EQ(Received("POST", "/api/token/refresh").size(), 3u);
}
