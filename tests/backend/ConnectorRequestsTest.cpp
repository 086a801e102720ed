#include "BackendFixture.h"

#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <regex>

namespace {

std::vector<std::string> KeysInOrder(const std::string& body) {
    std::vector<std::string> keys;
    const auto object = nlohmann::ordered_json::parse(body);
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

} // namespace

class ConnectorRequests : public BackendFixture {};

// Every request of these connectors: address, method, headers and body as the back end receives them.
TEST_F(ConnectorRequests, EachRequestReachesTheBackEndAsSpecified) {
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* method;
        const char* path;
        bool authorized;
        std::vector<std::string> keys; // empty: no body at all
        std::string exactBody;         // checked when given
    };
    _profile->user_id = 0; // signed out as far as the error report goes
    const Case cases[] = {
        {"goal query", [&] { _goals->Get(); }, "GET", "/api/goals/get", true, {}, ""},
        {"goal creation", [&] { _goals->CreateOrUpdate(1, 20, 5); }, "POST", "/api/goals/add", true,
         {"stretch_status", "time_by_day", "days_per_week", "current_minutes", "goal_reached", "set_goal"},
         R"({"stretch_status":1,"time_by_day":20,"days_per_week":5,"current_minutes":0,"goal_reached":0.0,"set_goal":0})"},
        {"goal update", [&] { _goals->UpdateGoal(); }, "POST", "/api/goals/update", true,
         {"stretch_status", "time_by_day", "days_per_week", "current_minutes", "goal_reached", "set_goal"}, ""},
        {"badge list", [&] { _badgesHandler->Get(); }, "POST", "/api/badges/user_badges", true, {}, ""},
        {"top badges", [&] { _badgesHandler->GetTopBadges(); }, "POST", "/api/badges/top_badges", true, {}, ""},
        {"favourite add", [&] { _favoritesHandler->Add("Morning", 11, 22, 1, 0, 7, 3, "Running", 44); }, "POST",
         "/api/favorites/set", true,
         {"routine_id", "workout_name", "stop_id", "sport_id", "reduced_audio", "fast_paced", "poses_count",
          "body_filters_count", "sport_description"},
         R"({"routine_id":11,"workout_name":"Morning","stop_id":44,"sport_id":22,"reduced_audio":1,"fast_paced":0,"poses_count":7,"body_filters_count":3,"sport_description":"Running"})"},
        {"favourite list", [&] { _favoritesHandler->Get(); }, "POST", "/api/favorites/list", true, {}, ""},
        {"favourite delete", [&] { _favoritesHandler->Delete(9); }, "POST", "/api/favorites/delete", true, {"fav_id"},
         R"({"fav_id":9})"},
        {"error report", [&] { _goals->SendLog("E42"); }, "POST", "/api/log", false,
         {"user_id", "device_info", "error_code", "os_version", "date"}, ""},
        {"token refresh", [&] { _goals->RefreshToken(); }, "POST", "/api/token/refresh", true, {"timezone"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sent = SentOnce(c.send, c.method, c.path);
        if (!sent) continue;
        const auto& request = *sent;
        EXPECT_EQ(request.Header("Accept"), "application/json");
        ExpectBearer(request, c.authorized);
        if (c.keys.empty()) {
            EXPECT_EQ(request.Body, "");
            continue;
        }
        EXPECT_EQ(KeysInOrder(request.Body), c.keys);
        if (!c.exactBody.empty()) {
            EXPECT_EQ(request.Body, c.exactBody);
        }
    }
}

TEST_F(ConnectorRequests, ErrorReportCarriesTheUserDeviceAndInvariantUtcDate) {
    _profile->user_id = 77;
    _goals->SendLog("token_expired");
    Settle();
    auto requests = Received("POST", "/api/log");
    ASSERT_EQ(requests.size(), 1u);
    auto body = nlohmann::json::parse(requests[0].Body);
    EXPECT_EQ(body["user_id"], 77);
    EXPECT_EQ(body["error_code"], "token_expired");
    EXPECT_EQ(body["device_info"], platform::Services::DeviceInfo().DeviceModel());
    EXPECT_TRUE(std::regex_match(body["date"].get<std::string>(),
                                 std::regex(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})")));
}

class AnswerHandlers : public BackendFixture {
protected:
    // Sends the request with every slot recording into _calls.
    void SendWithSlots(const std::function<void()>& send) {
        auto record = Record(_calls);
        _goals->OnGetGoalResponse = record;
        _goals->OnCreateOrUpdateResponse = record;
        _badgesHandler->OnGetResponse = record;
        _badgesHandler->OnGetTopBadges = record;
        _favoritesHandler->OnAddCompleted = RecordAdd(_calls);
        _favoritesHandler->OnGetCompleted = record;
        _favoritesHandler->OnDeleteCompleted = record;
        send();
        Settle();
    }
    // Marks every shared record so a change shows.
    void MarkRecords() {
        _goal->stretch_status = 3;
        _goal->time_by_day = 42;
        _badges->Badges = {BadgeWithId(1)};
        _badges->WonBadges = {BadgeWithId(2)};
        _badges->TopUnlockedBadges = {BadgeWithId(3)};
        _badges->TopLockedBadges = {BadgeWithId(4)};
        _favorites->FavoritesList = std::vector<FavoritesItem>{FavoriteWithId(5)};
    }
    void ExpectRecordsUnchanged() {
        EXPECT_EQ(_goal->stretch_status, 3);
        EXPECT_EQ(_goal->time_by_day, 42);
        ASSERT_EQ(_badges->Badges.size(), 1u);
        ASSERT_EQ(_badges->WonBadges.size(), 1u);
        ASSERT_EQ(_badges->TopUnlockedBadges.size(), 1u);
        ASSERT_EQ(_badges->TopLockedBadges.size(), 1u);
        ASSERT_TRUE(_favorites->FavoritesList.has_value());
        ASSERT_EQ(_favorites->FavoritesList->size(), 1u);
    }
    std::vector<SlotCall> _calls;
};

TEST_F(AnswerHandlers, UnauthorizedLogsOutWithoutTellingTheSlot) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"goal query", "GET", "/api/goals/get", [&] { _goals->Get(); }},
        {"goal creation", "POST", "/api/goals/add", [&] { _goals->CreateOrUpdate(3, 42, 2); }},
        {"goal update", "POST", "/api/goals/update", [&] { _goals->UpdateGoal(); }},
        {"badge list", "POST", "/api/badges/user_badges", [&] { _badgesHandler->Get(); }},
        {"top badges", "POST", "/api/badges/top_badges", [&] { _badgesHandler->GetTopBadges(); }},
        {"favourite add", "POST", "/api/favorites/set", [&] { _favoritesHandler->Add("a", 1, 2, 0, 0, 1, 1, "s", 0); }},
        {"favourite list", "POST", "/api/favorites/list", [&] { _favoritesHandler->Get(); }},
        {"favourite delete", "POST", "/api/favorites/delete", [&] { _favoritesHandler->Delete(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _calls.clear();
        _logouts = 0;
        MarkRecords();
        Server().Route(c.method, c.path, loopback::Answer::Json(R"({"error":"unauthorized"})", 401));
        SendWithSlots(c.send);
        EXPECT_EQ(_logouts, 1);
        EXPECT_TRUE(_calls.empty());
        ExpectRecordsUnchanged();
        EXPECT_TRUE(Received("POST", "/api/log").empty()) << "a 401 is not reported";
        Server().ClearRequests();
    }
}

// No connection (status 0), or an answer that is no JSON object: never a success, no shared record changes.
TEST_F(AnswerHandlers, UnreadableAnswerChangesNoRecordAndIsNeverASuccess) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        std::function<void()> send;
        bool slotTold; // the goal query ends untold, as it always did on an empty answer
    };
    const Case cases[] = {
        {"goal query", "GET", "/api/goals/get", [&] { _goals->Get(); }, false},
        {"goal creation", "POST", "/api/goals/add", [&] { _goals->CreateOrUpdate(3, 42, 2); }, true},
        {"goal update", "POST", "/api/goals/update", [&] { _goals->UpdateGoal(); }, true},
        {"badge list", "POST", "/api/badges/user_badges", [&] { _badgesHandler->Get(); }, true},
        {"top badges", "POST", "/api/badges/top_badges", [&] { _badgesHandler->GetTopBadges(); }, true},
        {"favourite add", "POST", "/api/favorites/set", [&] { _favoritesHandler->Add("a", 1, 2, 0, 0, 1, 1, "s", 0); },
         true},
        {"favourite list", "POST", "/api/favorites/list", [&] { _favoritesHandler->Get(); }, true},
        {"favourite delete", "POST", "/api/favorites/delete", [&] { _favoritesHandler->Delete(3); }, true},
    };
    struct Failure {
        const char* name;
        loopback::Answer answer;
    };
    const Failure failures[] = {
        {"no connection", loopback::Answer::CloseBeforeStatus()},
        {"server error page", loopback::Answer::ServerErrorPage()},
    };
    for (const Failure& failure : failures) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(failure.name) + ", " + c.name);
            _calls.clear();
            MarkRecords();
            Server().ClearRequests();
            Server().Route(c.method, c.path, failure.answer);
            SendWithSlots(c.send);
            if (c.slotTold) {
                ASSERT_EQ(_calls.size(), 1u);
                EXPECT_FALSE(_calls[0].success);
                EXPECT_EQ(_calls[0].message, "ErrorPopup/ConnectionTimeout");
                EXPECT_EQ(_calls[0].error, "");
            } else {
                EXPECT_TRUE(_calls.empty());
            }
            ExpectRecordsUnchanged();
            EXPECT_TRUE(Received("POST", "/api/goals/update").empty() || std::string(c.name) == "goal update")
                << "a failed creation is not taken for an error to fall back from";
            EXPECT_EQ(_logouts, 0);
        }
    }
}
