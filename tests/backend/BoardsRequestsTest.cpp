/*
 * Checks what the tours, language, dashboard and leaderboard connectors put on the wire. The first
 * test walks a table of calls and compares the one request each produces with the expected method,
 * path, raw query, headers and body. The second makes two calls before waiting, to show that
 * neither is merged or dropped.
 */
#include "BoardsFixture.h"

#include <functional>

class BoardsRequests : public BoardsFixture {};

// Every request of these connectors as the back end receives it: method, address, bearer and body.
TEST_F(BoardsRequests, EachRequestReachesTheBackEndAuthorizedWithItsBody) {
    // The lambdas run only inside the loop below, one per case, and reach the handlers through the
    // fixture.
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* method;
        const char* path;
        const char* query; // raw, as sent
        const char* body;  // "" : no body at all
    };
    // Bodies are compared as exact text, so key order and spacing count. History takes a page
    // index and a page size and sends a row offset: page 2 with 14 rows gives 2 * 14 = 28. In the
    // last case the & = and # of the date arrive as %26, %3D and %23, so type stays 1 and the date
    // stays one parameter.
    const Case cases[] = {
        {"tour list", [&] { _toursHandler->GetToursList(); }, "GET", "/api/tours/list", "", ""},
        {"tour stop", [&] { _toursHandler->GetTourRoutine(17); }, "POST", "/api/tours/getTourForRoutine", "",
         R"({"stop_id":17})"},
        {"last tour stop", [&] { _toursHandler->GetLastTourStop(); }, "GET", "/api/tours/stops/last", "", ""},
        {"language", [&] { _languages->SetLanguage(3, "ana@example.org"); }, "POST", "/api/language/set_language", "",
         R"({"language":3,"mail":"ana@example.org"})"},
        {"weekly graph", [&] { _dashboardHandler->Weekly("3/2/2026"); }, "POST", "/api/dashboard/weekly", "",
         R"({"date":"3/2/2026"})"},
        {"monthly graph", [&] { _dashboardHandler->Monthly("12/1/2025"); }, "POST", "/api/dashboard/monthly", "",
         R"({"date":"12/1/2025"})"},
        {"third history page", [&] { _dashboardHandler->History(2, 14); }, "POST", "/api/dashboard/history", "",
         R"({"offset":28,"limit":14})"},
        {"longest streak", [&] { _dashboardHandler->GetHighestConsecutiveDays(); }, "GET",
         "/api/users/highest_consecutive_day", "", ""},
        {"lifetime", [&] { _dashboardHandler->GetLifeTimeData(); }, "GET", "/api/dashboard/lifetime", "", ""},
        {"streak leaderboard", [&] { _leaderboards->GetTopTen(); }, "GET", "/api/leaderboard/consecutive_days_top_ten",
         "", ""},
        {"streak categories", [&] { _leaderboards->GetLeaderboardCategories(); }, "GET",
         "/api/leaderboard/consecutive_days_percentage", "", ""},
        // The date's blank and colons are encoded, and so would be anything a caller slipped into it.
        {"filtered leaderboard", [&] { _leaderboards->GetTopTenLeaderbordByFilter(3, 2, "2026-03-02 10:05:00"); },
         "GET", "/api/leaderboard/filter_leaderboard", "type=3&period=2&date=2026-03-02%2010%3A05%3A00", ""},
        {"filtered leaderboard, hostile date", [&] { _leaderboards->GetTopTenLeaderbordByFilter(1, 1, "x&type=9#"); },
         "GET", "/api/leaderboard/filter_leaderboard", "type=1&period=1&date=x%26type%3D9%23", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sent = SentOnce(c.send, c.method, c.path);
        // A case without its request has nothing to inspect; the loop goes on so the remaining
        // cases are still checked.
        if (!sent) continue;
        const auto& request = *sent;
        EXPECT_EQ(request.Query, c.query);
        EXPECT_EQ(request.Header("Accept"), "application/json");
        ExpectBearer(request, true);
        EXPECT_EQ(request.Body, c.body);
    }
}

// Both calls are made before Settle, so the second starts while the first has not been waited for.
// Two requests and two slot calls must come out, even though the address is the same.
TEST_F(BoardsRequests, TwoLanguageChangesSendTwoRequestsAndTellTwice) {
    RouteJson("POST", "/api/language/set_language", R"({"message":"ok"})");
    _languages->SetLanguage(1, "a@b.c");
    _languages->SetLanguage(2, "a@b.c");
    Settle();
    EXPECT_EQ(Received("POST", "/api/language/set_language").size(), 2u);
    EXPECT_EQ(_told, (std::vector<BoardTold>{{true, "ok", 0}, {true, "ok", 0}}));
}
