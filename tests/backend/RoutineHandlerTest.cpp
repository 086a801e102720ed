/*
 * Drives RoutineHandler against a loopback HTTP server and checks the requests it sends, the
 * callbacks it makes and the records it changes. A test registers answers, calls the handler, lets
 * Settle bring the exchange to its end, then looks at the received requests, the recorded slot
 * calls, the shared data records and PlayerPrefs. Much of it concerns the pending history: a
 * played routine is stored in PlayerPrefs before its upload and stays there until an answer shows
 * that the back end has it. Reopening the data directory stands for an app restart, after which
 * CheckIfHistryIsSent sends what was kept.
 */
#include "BackendFixture.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "platform/locale/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "shell/model/Strings.h"
#include "support/AnswerGate.h"
#include "support/ProcessState.h"
#include "support/PumpUntil.h"
#include "platform/base/JsonNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using platform::PlayerPrefs;

namespace {

// Holds one pose because a routine without poses counts as a failure, and lists friend 1, who
// stretched today, before friend 2, who is stretching now, so that sorting has to swap them.
const char* const PlayableRoutine = R"({"message": "Routine generated", "routine": {
    "user_id": 7, "routine_id": 55, "requested_length": 5, "start_audio": "hi", "end_audio": "bye",
    "friends": [{"user_id": 1, "stretched_today": true}, {"user_id": 2, "is_stretching": true}],
    "poses": [{"pose_id": 9, "camera": [0, 0, 1, -3.5, 0]}]}})";

// The points and the total all differ, so two swapped callback arguments would show; the two
// badges have status 0 and 1 to cover locked and unlocked.
const char* const HistoryAnswer = R"({"message": "History saved",
    "earned_points": {"consecutive_days": 3, "consecutive_week": 1, "challenge": 20, "time": 4},
    "total_calculated_points": 140,
    "badges": [{"id": 7, "title": "Early Bird", "description": "d", "type": 1, "image": "b.png", "status": 0},
               {"id": 8, "title": "Owl", "status": 1}]})";

// One call of a routine slot: text is the raw answer on success and the answer's message on an
// error, and error holds the answer's code or the maintenance text.
struct RoutineCall {
    bool success;
    std::string text;
    std::string error;
};

// One call of the history slot. The fields stand in the slot's argument order, which the brace
// initialisation in SetUp relies on; reordering these ints would swap values without a compile
// error. total comes from total_calculated_points, the other numbers from earned_points.
struct HistoryCall {
    std::string status;
    int days, week, challenge, total, time;
};

// Takes the place of the real analytics and keeps the events in the order logged. An event without
// a value is stored with 0, so it looks the same as one logged with the value 0.
class RecordingAnalytics : public IAnalyticsEvents {
public:
    std::vector<std::pair<std::string, int>> Events;
    void LogEvent(const std::string& name) override { Events.emplace_back(name, 0); }
    void LogEvent(const std::string& name, const std::string&, int value) override { Events.emplace_back(name, value); }
};

// Adds the handler, its data records and recorders for two of its slots to the backend fixture.
// The members point to the very objects the handler works on, so a test can seed a record before a
// call and read the result after it.
class RoutineHandlerTest : public BackendFixture {
protected:
    // The base SetUp runs first, the bindings come before the handler is resolved, and the slots
    // are set after Initialize. Tests that need other slots set them on _handler themselves.
    void SetUp() override {
        BackendFixture::SetUp();
        _container.BindSingle<RoutineData>();
        _container.BindSingle<CustomizeRoutineData>();
        _container.BindSingle<RoutineCategoriesData>();
        _container.BindInstance<IAnalyticsEvents>(_analytics);
        _container.BindSingle<RoutineHandler>();
        _routineData = _container.Resolve<RoutineData>();
        _customize = _container.Resolve<CustomizeRoutineData>();
        _categories = _container.Resolve<RoutineCategoriesData>();
        _handler = _container.Resolve<RoutineHandler>();
        _handler->Initialize();

        _handler->OnGetRoutineResponse = [this](bool success, const std::string& text, const std::string& error) {
            _routineCalls.push_back({success, text, error});
        };
        _handler->OnHistoryResponse = [this](const std::string& status, int days, int week, int challenge, int total,
                                             int time) { _historyCalls.push_back({status, days, week, challenge, total, time}); };
    }

    // The current language belongs to the process and not to the fixture, so a test that chose
    // French would otherwise change the language number in the requests of later tests.
    void TearDown() override {
        BackendFixture::TearDown();
        ResetProcessState(); // the language the tests chose
    }

    // Sets the answer for one method and path. Calling it again for the same path replaces the
    // earlier answer, which the tables of cases and the restart tests build on.
    void Answer(const std::string& method, const std::string& path, loopback::Answer answer) {
        Server().Route(method, path, std::move(answer));
    }
    // A status slot that notes "name+" for a success and "name-" for a failure.
    static RoutineHandler::StatusCallback RecordStatus(std::vector<std::string>& told, const char* name) {
        // Holds told by reference, so the vector must live until the last slot call; the tests
        // call Settle while it is still in scope.
        return [&told, name](bool success, const std::string&) { told.push_back(name + std::string(success ? "+" : "-")); };
    }
    // Parses the newest request for the path, or gives a null value when none came, so that the
    // comparisons after it fail. The ordered type keeps the keys as sent, which lets dump show
    // their order.
    nlohmann::ordered_json LastBody(const std::string& method, const std::string& path) {
        auto requests = Received(method, path);
        return requests.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(requests.back().Body);
    }
    // The pending history as the routine screen leaves it.
    void StorePendingHistory() {
        // The stored keys as the routine screen writes them (literals: a typo in the constants must show).
        PlayerPrefs::SetString("PoseData1", "55");
        PlayerPrefs::SetString("PoseData2", "3");
        PlayerPrefs::SetString("PoseData3", "12.5;30;7.25");
        PlayerPrefs::SetInt("PlayedRoutineMinutes", 50);
        // Both strings name the same instant, once in UTC and once as local time an hour ahead;
        // they become datetime and datetime_local when the history is resent.
        PlayerPrefs::SetString("StartRoutineDateTime", "2026-03-02T08:14:10.1234567Z");
        PlayerPrefs::SetString("StartRoutineDateTimeStartRoutineDateTimeLocal", "2026-03-02T09:14:10.1234567+01:00");
    }

    std::shared_ptr<RecordingAnalytics> _analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<CustomizeRoutineData> _customize;
    std::shared_ptr<RoutineCategoriesData> _categories;
    std::shared_ptr<RoutineHandler> _handler;
    std::vector<RoutineCall> _routineCalls;
    std::vector<HistoryCall> _historyCalls;
};

TEST_F(RoutineHandlerTest, RoutineRequestCarriesTheCustomisationAndTheBearer) {
    // Flags and ids are paired by index: true, false over 11, 12 leaves root 11, and false, true
    // over 3, 4 leaves body part 4.
    _customize->PoseData.SelectedStandingPoses = {true, false};
    _customize->PoseData.PosesStandingIds = {11, 12};
    _customize->BodyPart.Uppers.SelectedBodyUppers = {false, true};
    _customize->BodyPart.Uppers.BodyUppersIds = {3, 4};
    platform::Localization::SetCurrentLanguage("French");
    Answer("POST", "/api/routines/get_new", loopback::Answer::Json(PlayableRoutine));

    _handler->GetRoutine(15, 0, 1, 1, 0, 57, 3, 1);
    Settle();

    auto requests = Received("POST", "/api/routines/get_new");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer old-token");
    EXPECT_EQ(requests[0].Header("Accept"), "application/json");
    EXPECT_EQ(requests[0].HeaderCount("Content-Type"), 1u);
    EXPECT_EQ(requests[0].Body,
              R"({"time":15,"routine_id":0,"roots":[11],"body_parts":[4],"reduced_audio":1,"fast_paced":1,)"
              R"("sport_id":1,"stretching_style":0,"gender":1,"app_version":57,"language":3,"device_info":"android"})");
}

TEST_F(RoutineHandlerTest, RoutineAnswersReachTheSlotAsTheScreenExpects) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        bool success;
        std::string text;
        std::string error;
    };
    const std::string maintenance = "ErrorPopup/ServerMaintenance";
    // An error key makes the call a failure even when its value is empty. A message alone is not
    // yet a success: the routine must also have poses, as the row with an empty pose list shows.
    const Case cases[] = {
        {"routine", loopback::Answer::Json(PlayableRoutine), true, PlayableRoutine, ""},
        {"error code", loopback::Answer::Json(R"({"error": "819", "message": "Not enough poses"})"), false,
         "Not enough poses", "819"},
        {"empty error", loopback::Answer::Json(R"({"error": "", "message": "m"})"), false, "m", ""},
        {"neither", loopback::Answer::Json(R"({"status": "ok"})"), false, "", maintenance},
        {"message, nothing to play", loopback::Answer::Json(R"({"message": "ok", "routine": {"poses": []}})"), false,
         "", maintenance},
        {"error page", loopback::Answer::ServerErrorPage(), false, "", maintenance},
        {"no connection", loopback::Answer::CloseBeforeStatus(), false, "", maintenance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _routineCalls.clear();
        Answer("POST", "/api/routines/get_new", c.answer);
        _handler->GetRoutine(10, 0, 0, 0, 2, 57, 3, 0);
        Settle();
        ASSERT_EQ(_routineCalls.size(), 1u);
        EXPECT_EQ(_routineCalls[0].success, c.success);
        EXPECT_EQ(_routineCalls[0].error, c.error);
        EXPECT_EQ(_routineCalls[0].text, c.text);
        // hasdata is true after failures as well, so it says that the request ended and not that a
        // routine arrived.
        EXPECT_TRUE(_handler->hasdata);
        // jdata holds the raw body, that of an error page too, and is empty when the connection
        // fails, so the previous case's body does not stay behind.
        EXPECT_EQ(_handler->jdata, c.answer.Fault == loopback::AnswerFault::None ? c.answer.Body : "");
    }
    EXPECT_EQ(_logouts, 0);
}

TEST_F(RoutineHandlerTest, RoutineAnswerFillsRoutineDataWithFriendsStretchingFirst) {
    Answer("POST", "/api/routines/get_new_onboarding", loopback::Answer::Json(PlayableRoutine));
    std::vector<RoutineCall> calls;
    // GetFirstRoutine has its own path and its own slot; the recorder from SetUp stays in place to
    // show that the usual slot is not called.
    _handler->OnGetFirstRoutineResponse = [&](bool success, const std::string& text, const std::string& error) {
        calls.push_back({success, text, error});
    };
    _handler->GetFirstRoutine(5, 2, 57);
    Settle();

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].success);
    EXPECT_TRUE(_routineCalls.empty());
    auto body = LastBody("POST", "/api/routines/get_new_onboarding");
    EXPECT_EQ(body["stretching_style"], 2);
    EXPECT_EQ(body["routine_id"], 0);
    EXPECT_EQ(_routineData->RoutineId, 55);
    EXPECT_EQ(_routineData->StartAudio, "hi");
    ASSERT_EQ(_routineData->Poses.size(), 1u);
    ASSERT_EQ(_routineData->ChallengeOpponents.size(), 2u);
    EXPECT_EQ(_routineData->ChallengeOpponents[0].UserId, 2);
}

TEST_F(RoutineHandlerTest, TokenErrorRefreshesAndOnlyTheRepeatReachesTheSlot) {
    // The server judges by the bearer: the old token gets token_expired, any other gets the
    // routine. A repeat that still carried the old token would therefore fail again.
    Server().Route("POST", "/api/routines/get_new", [](const loopback::RecordedRequest& request) {
        if (request.Header("Authorization") == "Bearer old-token")
            return loopback::Answer::Json(R"({"error": "token_expired", "message": "expired"})");
        return loopback::Answer::Json(PlayableRoutine);
    });
    Answer("POST", "/api/token/refresh",
           loopback::Answer::Json(R"({"token": "new-token", "user": {"user_id": 7, "email": "a@b.c"}})"));

    _handler->GetRoutine(10, 0, 0, 0, 2, 57, 3, 0);
    Settle();

    // Two requests but one slot call: the expired answer is used up by the refresh, and the screen
    // hears just the result of the repeat.
    EXPECT_EQ(Received("POST", "/api/routines/get_new").size(), 2u);
    ASSERT_EQ(_routineCalls.size(), 1u);
    EXPECT_TRUE(_routineCalls[0].success);
    EXPECT_EQ(_handler->jdata, PlayableRoutine);
}

// A 401 status, unlike the token_expired error in a normal answer, leads to a logout. The routine
// slot is not called, and hasdata is still false afterwards.
TEST_F(RoutineHandlerTest, UnauthorizedRoutineAnswerLogsOutUntold) {
    Answer("POST", "/api/routines/get_new", loopback::Answer::Unauthorized());
    _handler->GetRoutine(10, 0, 0, 0, 2, 57, 3, 0);
    Settle();
    EXPECT_EQ(_logouts, 1);
    EXPECT_TRUE(_routineCalls.empty());
    EXPECT_FALSE(_handler->hasdata);
}

TEST_F(RoutineHandlerTest, HistoryUploadSendsTheRunAndClearsThePendingHistory) {
    Answer("POST", "/api/routines/update", loopback::Answer::Json(HistoryAnswer));
    _routineData->StartDateOfRoutine = RoundTripTime::Parse("2026-03-02T08:14:10.1234567Z");
    _routineData->StartDateOfRoutineLocal = RoundTripTime::Parse("2026-03-02T09:14:10.1234567+01:00");

    _handler->UpdateHistory("55", "3", "12.5;30;7.25", 50);
    // This holds before Settle: the record is stored first, so an app that ends during the upload
    // still has it at the next start.
    EXPECT_TRUE(PlayerPrefs::HasKey(Strings::PoseData1)); // pending until answered
    Settle();

    auto body = LastBody("POST", "/api/routines/update");
    // The texts passed in become numbers in the body, 30 appearing as 30.0. The offset is taken
    // from the time zone service because it depends on the machine that runs the test.
    EXPECT_EQ(body.dump(), R"({"routine_id":55,"poses_completed":3,"workout_length":50,"pose_lengths":[12.5,30.0,7.25],)"
                           R"("datetime":"2026-03-02T08:14:10.1234567Z","datetime_local":"2026-03-02T09:14:10.1234567+01:00",)"
                           R"("timezone":")" + platform::Services::TimeZone().OffsetText() + R"(","language":1})");
    EXPECT_FALSE(PlayerPrefs::HasKey(Strings::PoseData1));
    ASSERT_EQ(_historyCalls.size(), 1u);
    EXPECT_EQ(_historyCalls[0].status, "History saved");
    EXPECT_EQ(_historyCalls[0].days, 3);
    EXPECT_EQ(_historyCalls[0].week, 1);
    EXPECT_EQ(_historyCalls[0].challenge, 20);
    EXPECT_EQ(_historyCalls[0].total, 140);
    EXPECT_EQ(_historyCalls[0].time, 4);
    // The time value of the answer, 4, also goes to RoutineData, not the 50 minutes sent.
    EXPECT_EQ(_routineData->SelectedMinutes, 4);
    ASSERT_EQ(_badges->WonBadges.size(), 2u);
    EXPECT_TRUE(_badges->WonBadges[0].IsLocked);
    EXPECT_FALSE(_badges->WonBadges[1].IsLocked);
    EXPECT_EQ(_badges->WonBadges[0].ImagePath, "b.png");
    ASSERT_EQ(_analytics->Events.size(), 1u);
    EXPECT_EQ(_analytics->Events[0], (std::pair<std::string, int>{"routine_progress", 50}));
}

TEST_F(RoutineHandlerTest, PendingHistorySurvivesErrorsAndLostConnections) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        bool pendingAfter;
        int slotCalls;
    };
    // The code 822 as a text says that the back end has the history already, so the record goes;
    // the number 822 does not count as that code and the record stays. Answers with a readable
    // message reach the slot, whereas a lost or cut-off connection and an error page do not.
    const Case cases[] = {
        {"already sent", loopback::Answer::Json(R"({"error": "822", "message": "Duplicate", "earned_points": {"time": 2}})"),
         false, 1},
        {"822 as a number", loopback::Answer::Json(R"({"error": 822, "message": "Duplicate"})"), true, 1},
        {"other error", loopback::Answer::Json(R"({"error": "500", "message": "Try later"})"), true, 1},
        {"no connection", loopback::Answer::CloseBeforeStatus(), true, 0},
        {"cut off", loopback::Answer::CloseMidBody(HistoryAnswer), true, 0},
        {"error page", loopback::Answer::ServerErrorPage(), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _historyCalls.clear();
        Answer("POST", "/api/routines/update", c.answer);
        _handler->UpdateHistory("55", "3", "10", 10);
        Settle();
        EXPECT_EQ(PlayerPrefs::HasKey(Strings::PoseData1), c.pendingAfter);
        ASSERT_EQ(static_cast<int>(_historyCalls.size()), c.slotCalls);
        if (c.slotCalls) {
            EXPECT_EQ(_historyCalls[0].status, nlohmann::json::parse(c.answer.Body)["message"]);
        }
    }
}

TEST_F(RoutineHandlerTest, HistoryWithAnUnreadablePoseTimeSendsEveryPoseInItsPlace) {
    Answer("POST", "/api/routines/update", loopback::Answer::Json(HistoryAnswer));
    _handler->UpdateHistory("55", "3", "10;;20", 30);
    Settle();
    // The empty middle piece becomes 0.0; leaving it out would send [10.0, 20.0] and give the
    // third pose's time to the second.
    EXPECT_EQ(LastBody("POST", "/api/routines/update")["pose_lengths"], nlohmann::json::parse("[10.0, 0.0, 20.0]"));
}

TEST_F(RoutineHandlerTest, AlreadySentHistoryTellsOnceWithTheAnswersValues) {
    // The 822 answer carries points as a success does, and the slot must receive them with the
    // message, once and not a second time for the error.
    Answer("POST", "/api/routines/update",
           loopback::Answer::Json(R"({"error": "822", "message": "Duplicate",
               "earned_points": {"consecutive_days": 2, "consecutive_week": 1, "challenge": 5, "time": 3},
               "total_calculated_points": 90})"));
    _handler->UpdateHistory("55", "3", "10", 10);
    Settle();
    ASSERT_EQ(_historyCalls.size(), 1u);
    EXPECT_EQ(_historyCalls[0].status, "Duplicate");
    EXPECT_EQ(_historyCalls[0].days, 2);
    EXPECT_EQ(_historyCalls[0].total, 90);
    EXPECT_EQ(_historyCalls[0].time, 3);
    EXPECT_EQ(Received("POST", "/api/log").size(), 1u);
}

TEST_F(RoutineHandlerTest, PendingHistoryIsResentAtTheNextStartAfterALanguageChange) {
    Answer("POST", "/api/routines/update", loopback::Answer::CloseBeforeStatus());
    // RoutineData gets no start times in this test, so the times in the resent body come from
    // these stored strings.
    StorePendingHistory();
    _handler->UpdateHistory("55", "3", "12.5;30;7.25", 50);
    Settle();
    ASSERT_TRUE(PlayerPrefs::HasKey(Strings::PoseData1));

    // Next start, in Spanish.
    _dataDir->Reopen();
    *_routineData = RoutineData{};
    // The resent body must be built from the stored keys, since RoutineData has just been reset,
    // but it takes the language of the new start, 2 for Spanish.
    platform::Localization::SetCurrentLanguage("Spanish");
    Answer("POST", "/api/routines/update", loopback::Answer::Json(HistoryAnswer));
    Server().ClearRequests();
    _handler->CheckIfHistryIsSent();
    Settle();

    auto body = LastBody("POST", "/api/routines/update");
    EXPECT_EQ(body["routine_id"], 55);
    EXPECT_EQ(body["poses_completed"], 3);
    EXPECT_EQ(body["workout_length"], 50);
    EXPECT_EQ(body["pose_lengths"].dump(), "[12.5,30.0,7.25]");
    EXPECT_EQ(body["datetime"], "2026-03-02T08:14:10.1234567Z");
    EXPECT_EQ(body["datetime_local"], "2026-03-02T09:14:10.1234567+01:00");
    EXPECT_EQ(body["language"], 2);
    EXPECT_FALSE(PlayerPrefs::HasKey(Strings::PoseData1));
    ASSERT_EQ(_historyCalls.size(), 1u);
}

TEST_F(RoutineHandlerTest, NothingPendingTellsAtOnceWithoutRequest) {
    // With nothing stored, the slot is called inside CheckIfHistryIsSent, before any Settle, with
    // the status already held in histStatus.
    _handler->histStatus = "History saved";
    _handler->CheckIfHistryIsSent();
    ASSERT_EQ(_historyCalls.size(), 1u);
    EXPECT_EQ(_historyCalls[0].status, "History saved");
    EXPECT_EQ(_historyCalls[0].time, 0);

    // Without a routine id nothing is stored or sent.
    _handler->UpdateHistory("", "3", "1;2", 10);
    Settle();
    EXPECT_FALSE(PlayerPrefs::HasKey(Strings::PoseData1));
    EXPECT_TRUE(Received("POST", "/api/routines/update").empty());
}

TEST_F(RoutineHandlerTest, UnreadablePendingHistoryIsDroppedAndTold) {
    // The text abc cannot become a routine id. Such a record would stay for good if it were kept,
    // since no later start could send it either; it is removed, and the slot is still called once
    // so that the screen can go on.
    PlayerPrefs::SetString(Strings::PoseData1, "abc");
    PlayerPrefs::SetString(Strings::PoseData2, "3");
    _handler->CheckIfHistryIsSent();
    Settle();
    EXPECT_FALSE(PlayerPrefs::HasKey(Strings::PoseData1));
    EXPECT_EQ(_historyCalls.size(), 1u);
    EXPECT_TRUE(Received("POST", "/api/routines/update").empty());
}

// Only an answer that took the history deletes it; every other one keeps it for the next start,
// which sends it again and then has nothing more to send.
TEST_F(RoutineHandlerTest, AHistoryIsDeletedOnlyWhenTheBackEndTookIt) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        bool hangs;
        bool taken;
        int told;
        int logouts;
    };
    // A failure status with a readable JSON message is told to the slot, while an HTML page, a 401
    // or a lost connection is not; in all of these the record stays. The 401 logs out and even
    // then keeps the history for the next start.
    const Case cases[] = {
        {"200", loopback::Answer::Json(HistoryAnswer), false, true, 1, 0},
        {"200 with an error", loopback::Answer::Json(R"({"error": "500", "message": "Try later"})"), false, false, 1, 0},
        {"500 with a JSON message", loopback::Answer::Json(R"({"message": "Server Error"})", 500), false, false, 1, 0},
        {"500 with an HTML page", loopback::Answer::ServerErrorPage(), false, false, 0, 0},
        {"503 with an error", loopback::Answer::Json(R"({"error": "Service Unavailable", "message": "Down"})", 503),
         false, false, 1, 0},
        {"401", loopback::Answer::Unauthorized(), false, false, 0, 1},
        {"closed", loopback::Answer::CloseBeforeStatus(), false, false, 0, 0},
        {"hang", loopback::Answer::CloseBeforeStatus(), true, false, 0, 0},
        {"already taken", loopback::Answer::Json(R"({"error": "822", "message": "Duplicate"})"), false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _historyCalls.clear();
        _logouts = 0;
        StorePendingHistory();
        testsupport::AnswerGate gate;
        if (c.hangs)
            Server().Route("POST", "/api/routines/update", gate.Hold(c.answer));
        else
            Answer("POST", "/api/routines/update", c.answer);
        _handler->UpdateHistory("55", "3", "12.5;30;7.25", 50);
        // A held request cannot complete before Release, so this case waits until the gate has it
        // and checks the record while the upload is still open.
        if (c.hangs)
            ASSERT_TRUE(testsupport::PumpUntil([&] { return gate.Held() == 1; }));
        else
            Settle();
        EXPECT_EQ(PlayerPrefs::HasKey(Strings::PoseData1), !c.taken);
        EXPECT_EQ(static_cast<int>(_historyCalls.size()), c.told);
        if (c.told) {
            EXPECT_EQ(_handler->historyTaken, c.taken);
        }
        EXPECT_EQ(_logouts, c.logouts);
        // Lets the held request end, with a closed connection, before the restart; in the other
        // cases nothing is held.
        gate.Release();
        Settle();

        // The next start.
        _dataDir->Reopen();
        Server().ClearRequests();
        Answer("POST", "/api/routines/update", loopback::Answer::Json(HistoryAnswer));
        _handler->CheckIfHistryIsSent();
        Settle();
        const auto resent = Received("POST", "/api/routines/update");
        ASSERT_EQ(resent.size(), c.taken ? 0u : 1u);
        if (!c.taken) {
            EXPECT_EQ(nlohmann::json::parse(resent[0].Body)["routine_id"], 55);
        }
        // Whether taken at first or by the resend, the history leaves neither its own record nor
        // an entry in the list of older ones, and the next case starts from there.
        EXPECT_FALSE(PlayerPrefs::HasKey(Strings::PoseData1));
        EXPECT_FALSE(PlayerPrefs::HasKey(Strings::PendingHistories));
    }
}

// Routines played while uploads fail each keep their history; the next start sends every one of
// them once, oldest first, and keeps only what the back end did not take.
TEST_F(RoutineHandlerTest, EveryRoutinePlayedWhileUploadsFailIsSentAtTheNextStart) {
    struct Case {
        const char* name;
        int routines;
        loopback::Answer failure;
        int refusedAtRestart; // the routine (from 1) the back end refuses once more at the restart, 0 for none
    };
    const Case cases[] = {
        {"two, connection lost", 2, loopback::Answer::CloseBeforeStatus(), 0},
        {"three, server errors", 3, loopback::Answer::Json(R"({"message": "Server Error"})", 500), 0},
        {"three, the second refused again", 3, loopback::Answer::Json(R"({"error": "500", "message": "Later"})"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("POST", "/api/routines/update", c.failure);
        // Each value is derived from run so that a mix of two records would show: run 2 is routine
        // 102 with 2 poses, lengths 10;2, workout length 120 and a start on 2026-03-02. The date
        // text allows runs up to 9.
        for (int run = 1; run <= c.routines; ++run) {
            // As the routine screen plays a run: the last record set aside, then this run's record.
            _handler->KeepPendingHistory();
            const std::string start = "2026-03-0" + std::to_string(run) + "T08:14:10.1234567Z";
            // These keys have room for one run, so KeepPendingHistory has to set the earlier
            // record aside before they are overwritten.
            PlayerPrefs::SetString("StartRoutineDateTime", start);
            PlayerPrefs::SetString("StartRoutineDateTimeStartRoutineDateTimeLocal", start);
            _routineData->StartDateOfRoutine = RoundTripTime::Parse(start);
            PlayerPrefs::SetString("PoseData3", "10;" + std::to_string(run));
            _handler->UpdateHistory(std::to_string(100 + run), std::to_string(run), "10;" + std::to_string(run), 60 * run);
            Settle();
        }

        _dataDir->Reopen();
        *_routineData = RoutineData{};
        // Failed uploads whose answer had a message were told as well; clearing leaves just the
        // calls of the restart to be counted.
        _historyCalls.clear();
        Server().ClearRequests();
        Server().Route("POST", "/api/routines/update", [&c](const loopback::RecordedRequest& request) {
            const int routine = platform::JsonNode::Parse(request.Body)["routine_id"].AsInt();
            // With refusedAtRestart 0 this compares with 100, an id no run has, as they begin at
            // 101; with 2 it refuses routine 102.
            if (routine == 100 + c.refusedAtRestart) return loopback::Answer::Json(R"({"error": "500", "message": "Later"})");
            return loopback::Answer::Json(HistoryAnswer);
        });
        _handler->CheckIfHistryIsSent();
        Settle();
        const auto sent = Received("POST", "/api/routines/update");
        // A refusal in the middle does not stop the rest: with 102 refused, 103 is still sent.
        ASSERT_EQ(static_cast<int>(sent.size()), c.routines);
        for (int run = 1; run <= c.routines; ++run) {
            const auto body = nlohmann::json::parse(sent[run - 1].Body);
            EXPECT_EQ(body["routine_id"], 100 + run) << "oldest first";
            EXPECT_EQ(body["poses_completed"], run);
            EXPECT_EQ(body["workout_length"], 60 * run);
            EXPECT_EQ(body["pose_lengths"].size(), 2u);
            EXPECT_EQ(body["datetime"], "2026-03-0" + std::to_string(run) + "T08:14:10.1234567Z");
        }
        EXPECT_EQ(_historyCalls.size(), 1u) << "the screens go on once";

        // Only the one refused again is left, and it alone goes at the start after.
        Server().ClearRequests();
        _handler->CheckIfHistryIsSent();
        Settle();
        const auto again = Received("POST", "/api/routines/update");
        ASSERT_EQ(again.size(), c.refusedAtRestart ? 1u : 0u);
        if (c.refusedAtRestart) {
            EXPECT_EQ(nlohmann::json::parse(again[0].Body)["routine_id"], 100 + c.refusedAtRestart);
        }
        // The routine refused at the restart is refused here again and would stay stored, so the
        // keys are removed by hand to keep the cases apart.
        PlayerPrefs::DeleteKey(Strings::PoseData1);
        PlayerPrefs::DeleteKey(Strings::PendingHistories);
    }
}

TEST_F(RoutineHandlerTest, OtherRequestsReachTheBackEndAsSpecified) {
    struct Case {
        const char* name;
        // Kept as a function so that the request goes out inside the loop, after the old requests
        // are cleared, and not while the table is built.
        std::function<void()> send;
        const char* method;
        const char* path;
        std::string query;
        std::string body;
    };
    // The handler adds notification 1 itself, as it is given just the minutes. The categories
    // request puts its language and splits_allowed into the query and has no body; the stop
    // request has neither.
    const Case cases[] = {
        {"started", [&] { _handler->SendRoutineStarted(12); }, "POST", "/api/routines/set_stretching_until", "",
         R"({"minutes":12,"notification":1})"},
        {"stopped", [&] { _handler->SendRoutineStopped(); }, "POST", "/api/routines/unset_stretching_until", "", ""},
        {"pre-routine audio", [&] { _handler->GetPreRoutineAudio(); }, "GET", "/api/pre_routine_audio", "", ""},
        {"pose list", [&] { _handler->GetAllPoses(); }, "GET", "/api/routines/pose_list", "", ""},
        {"friends", [&] { _handler->GetChallengeFriendsProgress(); }, "GET",
         "/api/routines/challenge_friends_progress", "", ""},
        {"background", [&] { _handler->GetBackground(); }, "GET", "/api/routine_backgrounds/get_scene", "", ""},
        {"categories", [&] { _handler->GetRoutineCategories(); }, "GET", "/api/sport/nine_sports",
         "language=1&splits_allowed=True", ""},
        {"time zone", [&] { _handler->UpdateTimezone(); }, "POST", "/api/users/update_timezone", "",
         R"({"timezone":")" + platform::Services::TimeZone().OffsetText() + R"("})"},
        {"test flag", [&] { _handler->SetTestFlag(1, 3101, 57); }, "POST", "/api/routines/set_test", "",
         R"({"test":1,"root_map_id":3101,"app_version":57})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().ClearRequests();
        c.send();
        Settle();
        auto requests = Received(c.method, c.path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Header("Authorization"), "Bearer old-token");
        EXPECT_EQ(requests[0].Header("Accept"), "application/json");
        EXPECT_EQ(requests[0].Query, c.query);
        EXPECT_EQ(requests[0].Body, c.body);
    }
    // Sending the test flag sets a waiting text; once the request has ended it must not remain,
    // and here, where the test registers no message for set_test, the status ends empty.
    EXPECT_EQ(_handler->testClickStatus, "");
}

TEST_F(RoutineHandlerTest, SmallAnswersFillTheirRecords) {
    Answer("GET", "/api/routines/challenge_friends_progress",
           loopback::Answer::Json(R"({"message": "ok", "friends": [{"user_id": 4, "is_stretching": 1,
               "first_name": "Ana", "seconds_remaining": 30}]})"));
    Answer("GET", "/api/routine_backgrounds/get_scene", loopback::Answer::Json(R"({"message": "ok", "scene": 21})"));
    Answer("GET", "/api/sport/nine_sports",
           loopback::Answer::Json(R"([{"category_id": 1, "category": "Daily", "sub_categories": []}])"));
    Answer("POST", "/api/users/update_timezone", loopback::Answer::Json(R"({"onboardingscreen_seen": "true"})"));
    Answer("POST", "/api/routines/set_test", loopback::Answer::Json(R"({"message": "Saved"})"));
    std::vector<std::string> told;
    auto record = [&told](const char* name) { return RecordStatus(told, name); };
    _handler->OnChallengeFriendsProgressResponse = record("friends");
    _handler->OnGetBackgroundResponse = record("background");
    _handler->OnGetRoutineCategoriesResponse = record("categories");
    _handler->OnUpdateTimezoneResponse = [&](bool seen) { told.push_back(seen ? "seen" : "unseen"); };
    _handler->OnTestResponse = [&](const std::string& message) { told.push_back(message); };

    // The five requests go out without waiting for each other, so the order of their callbacks is
    // not relied on; the checks below look for each entry anywhere in told.
    _handler->GetChallengeFriendsProgress();
    _handler->GetBackground();
    _handler->GetRoutineCategories();
    _handler->UpdateTimezone();
    _handler->SetTestFlag(1, 2, 3);
    EXPECT_EQ(_handler->testClickStatus, "Request sent. Wait...");
    Settle();

    EXPECT_EQ(told.size(), 5u);
    for (const char* expected : {"friends+", "background+", "categories+", "seen", "Saved"})
        EXPECT_NE(std::find(told.begin(), told.end(), expected), told.end()) << expected;
    ASSERT_EQ(_routineData->ChallengeOpponents.size(), 1u);
    // Ana is in the answer, but the progress reading leaves names out.
    EXPECT_EQ(_routineData->ChallengeOpponents[0].FirstName, "");
    EXPECT_EQ(_routineData->ChallengeOpponents[0].SecondsRemaining, 30);
    EXPECT_EQ(_routineData->ChristmasScene, 21);
    ASSERT_EQ(_categories->Categories.size(), 1u);
    EXPECT_EQ(_handler->testClickStatus, "Saved");
}

TEST_F(RoutineHandlerTest, LostConnectionIsNeverASuccess) {
    for (const char* path : {"/api/routines/challenge_friends_progress", "/api/routine_backgrounds/get_scene",
                             "/api/sport/nine_sports", "/api/routines/pose_list", "/api/pre_routine_audio"})
        Answer("GET", path, loopback::Answer::CloseBeforeStatus());
    for (const char* path : {"/api/users/update_timezone", "/api/routines/set_stretching_until"})
        Answer("POST", path, loopback::Answer::CloseBeforeStatus());
    // The records start with contents so that a clearing on failure would be noticed.
    _routineData->ChallengeOpponents.resize(2);
    _routineData->ChristmasScene = 21;
    _categories->Categories.resize(3);
    std::vector<std::string> told;
    auto record = [&told](const char* name) { return RecordStatus(told, name); };
    _handler->OnChallengeFriendsProgressResponse = record("friends");
    _handler->OnGetBackgroundResponse = record("background");
    _handler->OnGetRoutineCategoriesResponse = record("categories");
    _handler->OnGetAllPosesResponse = record("poses");
    _handler->OnSendRoutineStartedResponse = record("started");
    // This slot has no way to report a failure, so it must stay silent; timezone is missing from
    // the expected list for that reason.
    _handler->OnUpdateTimezoneResponse = [&](bool) { told.push_back("timezone"); };
    int preAudioCalls = 0;
    // This slot has no success flag either, but it is called once, with an empty audio.
    _handler->OnPreAudioResponse = [&](const std::string& audio, const std::string&, const std::string&,
                                       const std::string&, const std::string&, const std::string&) {
        ++preAudioCalls;
        EXPECT_EQ(audio, "");
    };

    _handler->GetChallengeFriendsProgress();
    _handler->GetBackground();
    _handler->GetRoutineCategories();
    _handler->GetAllPoses();
    _handler->SendRoutineStarted(5);
    _handler->UpdateTimezone();
    _handler->GetPreRoutineAudio();
    Settle();

    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<std::string>{"background-", "categories-", "friends-", "poses-", "started-"}));
    EXPECT_EQ(preAudioCalls, 1);
    // A lost answer changes no shared record.
    EXPECT_EQ(_routineData->ChallengeOpponents.size(), 2u);
    EXPECT_EQ(_routineData->ChristmasScene, 21);
    EXPECT_EQ(_categories->Categories.size(), 3u);
    // Left unset, unlike the empty lists that a received answer without poses gives.
    EXPECT_FALSE(_customize->PoseData.StandingPoses);
}

} // namespace
