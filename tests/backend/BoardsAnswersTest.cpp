/*
 * Runs one table of tour, language, dashboard and leaderboard requests through four kinds of
 * answer: a 401, a lost connection, an error body and a well-formed body. Answer routes the reply,
 * resets the recorded calls, sends and settles; each test then compares _told, _logouts and the
 * server's log traffic with the row. For the three failing kinds, MarkRecords first fills the
 * shared records with marker values and ExpectRecordsMarked proves that none of those it checks
 * was touched.
 */
#include "BoardsFixture.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

const std::string Connection = ConnectorBase::ConnectionFailedMessage;

// One request of these connectors and what each kind of answer must tell its slot.
struct Request {
    const char* name;
    const char* method;
    const char* path;
    bool pluralErrors; // the tours and leaderboard services fail under "errors"
    // Captures the fixture that built the row, so a Request must not outlive its test.
    std::function<void()> send;
    // Told both when the connection closes early and when a server error page arrives.
    BoardTold noConnection;
    BoardTold errorAnswer;
    const char* wellFormed;
    BoardTold wellFormedTold; // text "*": the whole answer as JSON text
};

class BoardsAnswers : public BoardsFixture {
protected:
    // Marks every shared record so that any change shows.
    void MarkRecords() {
        // The markers, "mark" and -5, appear in none of the answers below, so a stray write cannot
        // pass for an untouched value. PlayAnimation is marked false because the well-formed run
        // ends with it true.
        TourData tour;
        tour.Name = "mark";
        _tours->Tours = {tour};
        _tours->LastStopId = -5;
        _tours->SelectedStopId = -5;
        _tours->SelectedSceneName = "mark";
        _tours->CameraDistance = -5;
        Data::LeaderboardMember member;
        member.Name = "mark";
        _boards->Members = {member};
        _boards->Categories = {LeadeboardCategory{"mark", "1", "1-2"}};
        _boards->UserCategory = "mark";
        _boards->NewPosition = _boards->OldPosition = _boards->Points = -5;
        _boards->PlayAnimation = false;
        DashboardWeek week;
        week.Days.push_back({"mark", {}, -5});
        _dashboard->DataPerWeek = {week};
        _dashboard->ConsecutiveDays = _dashboard->HighestConsecutiveDays = _dashboard->DailyGoal = -5;
        _dashboard->CurrentMinutes = "mark";
        HistoryItem item;
        item.Points = -5;
        _dashboard->History = std::vector<HistoryItem>{item};
        _lifetime->WorkoutTime = _lifetime->TotalDays = _lifetime->ConsecutiveDays = "mark";
    }

    // Counterpart of MarkRecords: a field marked there is guarded only if it is also checked here.
    // The ASSERT lines protect the indexing after them, but a failed one leaves just this helper
    // and the calling test goes on.
    void ExpectRecordsMarked() {
        ASSERT_EQ(_tours->Tours.size(), 1u);
        EXPECT_EQ(_tours->Tours[0].Name, "mark");
        EXPECT_EQ(_tours->LastStopId, -5);
        EXPECT_EQ(_tours->SelectedStopId, -5);
        EXPECT_EQ(_tours->SelectedSceneName, "mark");
        EXPECT_EQ(_tours->CameraDistance, -5);
        ASSERT_EQ(_boards->Members.size(), 1u);
        EXPECT_EQ(_boards->Members[0].Name, "mark");
        ASSERT_EQ(_boards->Categories.size(), 1u);
        EXPECT_EQ(_boards->UserCategory, "mark");
        EXPECT_EQ(_boards->NewPosition, -5);
        EXPECT_EQ(_boards->OldPosition, -5);
        EXPECT_EQ(_boards->Points, -5);
        EXPECT_FALSE(_boards->PlayAnimation);
        ASSERT_EQ(_dashboard->DataPerWeek.size(), 1u);
        ASSERT_EQ(_dashboard->DataPerWeek[0].Days.size(), 1u);
        EXPECT_EQ(_dashboard->DataPerWeek[0].Days[0].Name, "mark");
        EXPECT_EQ(_dashboard->ConsecutiveDays, -5);
        EXPECT_EQ(_dashboard->HighestConsecutiveDays, -5);
        EXPECT_EQ(_dashboard->DailyGoal, -5);
        EXPECT_EQ(_dashboard->CurrentMinutes, "mark");
        // Must hold before History is dereferenced on the next line.
        ASSERT_TRUE(_dashboard->History.has_value());
        EXPECT_EQ(_dashboard->History->size(), 1u);
        EXPECT_EQ(_lifetime->WorkoutTime, "mark");
        EXPECT_EQ(_lifetime->TotalDays, "mark");
        EXPECT_EQ(_lifetime->ConsecutiveDays, "mark");
    }

    // The order of rows matters to the well-formed test, which checks the records once after the
    // whole table: the monthly graph has to follow the weekly one, and the filtered leaderboard
    // the streak leaderboard. In the plural rows the error text told is the "errors" object as
    // JSON, in the others the "message". The last tour stop differs from both: its failures tell a
    // blank text and the number 1, its success the number 2.
    std::vector<Request> Requests() {
        return {
            {"tour list", "GET", "/api/tours/list", true, [this] { _toursHandler->GetToursList(); },
             {false, Connection, 0}, {false, R"({"stop_id":["required"]})", 0},
             R"({"tours":[{"name":"Alps","stops":[{"id":3,"tour_id":7,"scene":["alps_1"]}]}]})", {true, "*", 0}},
            {"tour stop", "POST", "/api/tours/getTourForRoutine", true, [this] { _toursHandler->GetTourRoutine(3); },
             {false, Connection, 0}, {false, R"({"stop_id":["required"]})", 0},
             R"({"tour":{"id":12,"scene":{"name":"Lake"},"camera_distance":2.5}})", {true, "*", 0}},
            {"last tour stop", "GET", "/api/tours/stops/last", true, [this] { _toursHandler->GetLastTourStop(); },
             {false, "", 1}, {false, "", 1}, R"({"stop":{"id":4,"tour_id":2}})", {true, "", 2}},
            {"language", "POST", "/api/language/set_language", false, [this] { _languages->SetLanguage(2, "a@b.c"); },
             {false, Connection, 0}, {false, "broken", 0}, R"({"message":"Language set"})", {true, "Language set", 0}},
            {"weekly graph", "POST", "/api/dashboard/weekly", false, [this] { _dashboardHandler->Weekly("3/2/2026"); },
             {false, Connection, 0}, {false, "broken", 0},
             R"({"data":{"graph":[{"day":"Mon","date":"2026-03-02","minutes":5}],"consecutive_days":3}})",
             {true, "", 0}},
            {"monthly graph", "POST", "/api/dashboard/monthly", false, [this] { _dashboardHandler->Monthly("3/2/2026"); },
             {false, Connection, 0}, {false, "broken", 0},
             R"({"data":{"graph":[{"day":"1","date":"2026-03-01","minutes":5}],"consecutive_days":3}})",
             {true, "", 0}},
            {"history", "POST", "/api/dashboard/history", false, [this] { _dashboardHandler->History(0, 14); },
             {false, Connection, 0}, {false, "broken", 0},
             R"({"data":[{"date":"2026-03-02","points":5,"friend_points":1,"minutes":4}]})", {true, "", 1}},
            {"longest streak", "GET", "/api/users/highest_consecutive_day", false,
             [this] { _dashboardHandler->GetHighestConsecutiveDays(); }, {false, Connection, 0}, {false, "broken", 0},
             R"({"amount":9,"message":"ok"})", {true, "ok", 0}},
            {"lifetime", "GET", "/api/dashboard/lifetime", false, [this] { _dashboardHandler->GetLifeTimeData(); },
             {false, Connection, 0}, {false, "broken", 0},
             R"({"time_worked_out":"5h","total_days":"12","consecutive_days":"3","message":"ok"})", {true, "ok", 0}},
            {"streak leaderboard", "GET", "/api/leaderboard/consecutive_days_top_ten", true,
             [this] { _leaderboards->GetTopTen(); }, {false, Connection, 0}, {false, R"({"stop_id":["required"]})", 0},
             R"({"leaderboard":[{"placement":1,"user":"Ann","pic":"a.png","days":5}]})", {true, "*", 0}},
            {"streak categories", "GET", "/api/leaderboard/consecutive_days_percentage", true,
             [this] { _leaderboards->GetLeaderboardCategories(); }, {false, Connection, 0},
             {false, R"({"stop_id":["required"]})", 0},
             R"({"leaderboard":{"Total":10,"Starter":{"percentage":"40"},"current_user":"Starter"},"meta":[{"name":"Starter","min":1,"max":6}]})",
             {true, "*", 0}},
            {"filtered leaderboard", "GET", "/api/leaderboard/filter_leaderboard", true,
             [this] { _leaderboards->GetTopTenLeaderbordByFilter(2, 1, "2026-03-02 10:00:00"); },
             {false, Connection, 0}, {false, R"({"stop_id":["required"]})", 0},
             R"({"message":"minutes","leaderboard":[{"placement":1,"user":"Ann","minutes":30,"is_self":true}],"old_position":2,"new_position":1})",
             {true, "*", 0}},
        };
    }

    // Clearing comes before the send, so requests, told calls and logouts belong to this row
    // alone. With mark false the records keep what earlier rows left in them, which the
    // well-formed test relies on.
    void Answer(const Request& request, loopback::Answer answer, bool mark = true) {
        Server().ClearRequests();
        Server().Route(request.method, request.path, std::move(answer));
        if (mark) MarkRecords();
        _told.clear();
        _logouts = 0;
        request.send();
        Settle();
    }
};

TEST_F(BoardsAnswers, UnauthorizedLogsOutUntoldAndChangesNothing) {
    for (const Request& request : Requests()) {
        SCOPED_TRACE(request.name);
        // The body carries both "errors" and "error", so it would count as an error answer for
        // either kind of service; the 401 status has to win over it.
        Answer(request, loopback::Answer::Json(R"({"errors":"unauthorized","error":"unauthorized"})", 401));
        EXPECT_EQ(_logouts, 1);
        EXPECT_TRUE(_told.empty());
        ExpectRecordsMarked();
        EXPECT_TRUE(Received("POST", "/api/log").empty()) << "a 401 is not reported";
    }
}

// No connection is never a success, whatever the request, and leaves every shared record as it was.
TEST_F(BoardsAnswers, LostConnectionIsToldAsAFailureAndChangesNothing) {
    for (const Request& request : Requests()) {
        // Neither answer carries usable JSON: the first ends before a status line, the second is
        // an error page. Both must lead to the same told result, without a logout.
        for (auto answer : {loopback::Answer::CloseBeforeStatus(), loopback::Answer::ServerErrorPage()}) {
            SCOPED_TRACE(request.name);
            Answer(request, answer);
            EXPECT_EQ(_told, std::vector<BoardTold>{request.noConnection});
            ExpectRecordsMarked();
            EXPECT_EQ(_logouts, 0);
        }
    }
}

TEST_F(BoardsAnswers, ErrorAnswerIsReportedThenToldAndChangesNothing) {
    for (const Request& request : Requests()) {
        SCOPED_TRACE(request.name);
        // Both bodies also hold the message "broken". Plural rows must not tell it: they pass on
        // {"stop_id":["required"]} instead, or a blank text for the last tour stop.
        const std::string body = request.pluralErrors ? R"({"errors":{"stop_id":["required"]},"message":"broken"})"
                                                      : R"({"error":"token_expired","message":"broken"})";
        Answer(request, loopback::Answer::Json(body));
        EXPECT_EQ(_told, std::vector<BoardTold>{request.errorAnswer});
        ExpectRecordsMarked();
        auto logs = Received("POST", "/api/log");
        ASSERT_EQ(logs.size(), 1u);
        // The log gets the error itself, not the message: a singular row reports "token_expired"
        // here while its slot is told "broken". For plural rows error_code is a string holding the
        // JSON text of the "errors" object.
        EXPECT_EQ(nlohmann::json::parse(logs[0].Body)["error_code"],
                  request.pluralErrors ? R"({"stop_id":["required"]})" : "token_expired");
        // Worth checking because the singular body names an expired token, yet that alone must not
        // start a refresh.
        EXPECT_TRUE(Received("POST", "/api/token/refresh").empty()) << "none of these refreshes the token";
    }
}

TEST_F(BoardsAnswers, WellFormedAnswerIsToldAsASuccessAndFillsItsRecord) {
    // Marked once before the loop, not for each row, so that the checks after it can tell a
    // replaced list from one that was added to.
    MarkRecords();
    for (const Request& request : Requests()) {
        SCOPED_TRACE(request.name);
        Answer(request, loopback::Answer::Json(request.wellFormed), false);
        BoardTold expected = request.wellFormedTold;
        // Expands "*" to the compact text of the whole answer. ordered_json keeps the keys as
        // sent; plain json would sort them and put "leaderboard" before "message" in the filtered
        // row, so the texts would differ.
        if (expected.text == "*") expected.text = nlohmann::ordered_json::parse(request.wellFormed).dump();
        EXPECT_EQ(_told, std::vector<BoardTold>{expected});
        EXPECT_TRUE(Received("POST", "/api/log").empty());
    }
    // What the last answer of each kind left in the shared records.
    EXPECT_EQ(_tours->Tours.size(), 1u);
    // From the "id" of the tour stop answer; the last tour stop answer fills LastStopId with its 4
    // and leaves this one alone.
    EXPECT_EQ(_tours->SelectedStopId, 12);
    EXPECT_EQ(_tours->LastStopId, 4);
    // The marked week and the weekly graph's "Mon" are both gone: each graph replaces the list,
    // and the monthly one with day "1" came last.
    ASSERT_EQ(_dashboard->DataPerWeek.size(), 1u);
    EXPECT_EQ(_dashboard->DataPerWeek[0].Days[0].Name, "1");
    EXPECT_EQ(_dashboard->ConsecutiveDays, 3);
    // One marked row plus the one row of the history answer.
    EXPECT_EQ(_dashboard->History->size(), 2u) << "a page is added to the rows before it";
    EXPECT_EQ(_dashboard->HighestConsecutiveDays, 9);
    EXPECT_EQ(_lifetime->WorkoutTime, "5h");
    ASSERT_EQ(_boards->Members.size(), 1u);
    // The filtered answer replaced the streak row, which had days 5. Its "minutes" value of 30 is
    // stored in Days, the same field the streak board's days belong to.
    EXPECT_EQ(_boards->Members[0].Days, 30);
    // Equals the minutes of the row flagged is_self.
    EXPECT_EQ(_boards->Points, 30);
    ASSERT_EQ(_boards->Categories.size(), 1u);
    // Taken from "current_user", which sits beside the categories in the same object; neither it
    // nor "Total" becomes a category, so the list above has one entry.
    EXPECT_EQ(_boards->UserCategory, "Starter");
    // MarkRecords set this to false, so an answer in the table must have turned it on.
    EXPECT_TRUE(_boards->PlayAnimation);
}

} // namespace
