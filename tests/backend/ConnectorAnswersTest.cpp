#include "BackendFixture.h"

#include <nlohmann/json.hpp>

class ConnectorAnswers : public BackendFixture {
protected:
    std::vector<SlotCall> _calls;
};

TEST_F(ConnectorAnswers, BadgeLockAndNewComeOnlyFromTheNumbers) {
    RouteJson("POST", "/api/badges/user_badges", R"({"badges":[
        {"id":1,"title":"First","description":"d","type":2,"image":"i.png","status":0,"new":1,"times_earned":3},
        {"id":2,"status":1,"new":true},
        {"id":3,"status":2,"new":0},
        {"id":4,"status":"0","new":"1"}]})");
    _badgesHandler->OnGetResponse = Record(_calls);
    _badgesHandler->Get();
    Settle();
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    const auto& badges = _badges->Badges;
    ASSERT_EQ(badges.size(), 4u);
    EXPECT_EQ(badges[0].Title, "First");
    EXPECT_EQ(badges[0].Type, 2);
    EXPECT_EQ(badges[0].ImagePath, "i.png");
    EXPECT_EQ(badges[0].TimesEarned, 3);
    const bool locked[] = {true, false, false, false};
    const bool fresh[] = {true, false, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(badges[i].IsLocked, locked[i]) << badges[i].Id;
        EXPECT_EQ(badges[i].IsNew, fresh[i]) << badges[i].Id;
    }
}

TEST_F(ConnectorAnswers, TopBadgesWithOnlyALockedListLeaveTheUnlockedListEmpty) {
    _badges->TopUnlockedBadges = {BadgeWithId(9)};
    RouteJson("POST", "/api/badges/top_badges", R"({"locked":[{"id":7,"title":"L","earn_multiple_times":2}]})");
    _badgesHandler->OnGetTopBadges = Record(_calls);
    _badgesHandler->GetTopBadges();
    Settle();
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    EXPECT_TRUE(_badges->TopUnlockedBadges.empty());
    ASSERT_EQ(_badges->TopLockedBadges.size(), 1u);
    EXPECT_EQ(_badges->TopLockedBadges[0].TimesEarned, 2);
    EXPECT_FALSE(_badges->TopLockedBadges[0].IsLocked);
}

TEST_F(ConnectorAnswers, FavouriteListFillsTheRowsOrSaysThereAreNone) {
    RouteJson("POST", "/api/favorites/list", R"({"favorites":[
        {"Fav_Id":3,"User_Id":4,"Routine_Id":5,"Routine_Length":600,"Workout_Name":"Evening","Date_Marked":"2026-01-02",
         "stop":{"id":12},"sport_id":6,"reduced_audio":1,"fast_paced":0,"poses_count":8,"body_filters_count":2,
         "sport_description":"Golf"},
        {"Fav_Id":4,"stop":null}]})");
    _favoritesHandler->OnGetCompleted = Record(_calls);
    _favoritesHandler->Get();
    Settle();
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    EXPECT_EQ(_calls[0].message, "");
    ASSERT_TRUE(_favorites->FavoritesList.has_value());
    ASSERT_EQ(_favorites->FavoritesList->size(), 2u);
    const FavoritesItem& item = (*_favorites->FavoritesList)[0];
    EXPECT_EQ(item.Id, 3);
    EXPECT_EQ(item.UserId, 4);
    EXPECT_EQ(item.RoutineId, 5);
    EXPECT_EQ(item.RoutineLength, 600);
    EXPECT_EQ(item.WorkoutName, "Evening");
    EXPECT_EQ(item.Date, "2026-01-02");
    EXPECT_EQ(item.StopId, 12);
    EXPECT_EQ(item.SportId, 6);
    EXPECT_EQ(item.ReducedAudio, 1);
    EXPECT_EQ(item.FastPaced, 0);
    EXPECT_EQ(item.PosesCount, 8);
    EXPECT_EQ(item.BodyFiltersCount, 2);
    EXPECT_EQ(item.SportDescription, "Golf");
    EXPECT_EQ((*_favorites->FavoritesList)[1].StopId, 0);

    RouteJson("POST", "/api/favorites/list", R"({"favorites":[]})");
    _favoritesHandler->Get();
    Settle();
    ASSERT_EQ(_calls.size(), 2u);
    EXPECT_TRUE(_calls[1].success);
    EXPECT_EQ(_calls[1].message, "You have no favorites.");
    EXPECT_TRUE(_favorites->FavoritesList->empty());
}

TEST_F(ConnectorAnswers, ErrorAnswersAreReportedThenToldToTheSlot) {
    struct Case {
        const char* name;
        const char* path;
        std::function<void()> send;
        SlotCall expected;
    };
    const Case cases[] = {
        {"badge list", "/api/badges/user_badges", [&] { _badgesHandler->Get(); }, {false, "no badges", ""}},
        {"top badges", "/api/badges/top_badges", [&] { _badgesHandler->GetTopBadges(); }, {false, "", ""}},
        {"favourite add", "/api/favorites/set", [&] { _favoritesHandler->Add("a", 1, 2, 0, 0, 1, 1, "s", 0); },
         {false, "no badges", "1202"}},
        {"favourite list", "/api/favorites/list", [&] { _favoritesHandler->Get(); }, {false, "no badges", ""}},
        {"favourite delete", "/api/favorites/delete", [&] { _favoritesHandler->Delete(1); }, {false, "no badges", ""}},
        {"goal update", "/api/goals/update", [&] { _goals->UpdateGoal(); }, {false, "no badges", ""}},
        // A token error of a handler that does not refresh is an error like any other.
        {"badge list, token error", "/api/badges/user_badges", [&] { _badgesHandler->Get(); }, {false, "no badges", ""}},
    };
    auto record = Record(_calls);
    _badgesHandler->OnGetResponse = record;
    _badgesHandler->OnGetTopBadges = record;
    _favoritesHandler->OnAddCompleted = RecordAdd(_calls);
    _favoritesHandler->OnGetCompleted = record;
    _favoritesHandler->OnDeleteCompleted = record;
    _goals->OnCreateOrUpdateResponse = record;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _calls.clear();
        Server().ClearRequests();
        const std::string error = std::string(c.name).find("token") != std::string::npos ? "token_expired" : "1202";
        RouteJson("POST", c.path, R"({"error":")" + error + R"(","message":"no badges"})");
        c.send();
        Settle();
        ASSERT_EQ(_calls.size(), 1u);
        EXPECT_EQ(_calls[0].success, c.expected.success);
        EXPECT_EQ(_calls[0].message, c.expected.message);
        EXPECT_EQ(_calls[0].error, c.expected.error);
        auto logs = Received("POST", "/api/log");
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(logs[0].Body)["error_code"], error);
        EXPECT_TRUE(Received("POST", "/api/token/refresh").empty());
    }
}

TEST_F(ConnectorAnswers, GoalQueryNeedsATimeByDayText) {
    _goals->OnGetGoalResponse = Record(_calls);
    RouteJson("GET", "/api/goals/get",
              R"({"goal":{"stretch_status":0,"time_by_day":0,"days_per_week":1,"set_goal":5,"current_minutes":2,"goal_reached":1.5}})");
    _goals->Get();
    Settle();
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    EXPECT_EQ(_goal->stretch_status, 0);
    EXPECT_EQ(_goal->time_by_day, 0);
    EXPECT_EQ(_goal->days_per_week, 1);
    EXPECT_EQ(_goal->set_goal, 5);
    EXPECT_EQ(_goal->current_minutes, 2);
    EXPECT_DOUBLE_EQ(_goal->goal_reached, 1.5);

    RouteJson("GET", "/api/goals/get", R"({"goal":{"time_by_day":"","days_per_week":6},"message":"no goal yet"})");
    _goals->Get();
    Settle();
    ASSERT_EQ(_calls.size(), 2u);
    EXPECT_FALSE(_calls[1].success);
    EXPECT_EQ(_calls[1].message, "no goal yet");
    EXPECT_EQ(_goal->days_per_week, 1);
}

TEST_F(ConnectorAnswers, GoalCreationErrorFallsBackToOneUpdateWhoseOutcomeIsTold) {
    RouteJson("POST", "/api/goals/add", R"({"error":"exists","message":"create failed"})");
    RouteJson("POST", "/api/goals/update", R"({"message":"updated"})");
    _goals->OnCreateOrUpdateResponse = Record(_calls);
    _goals->CreateOrUpdate(0, 30, 7);
    Settle();
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    EXPECT_EQ(_calls[0].message, "updated");
    auto adds = Received("POST", "/api/goals/add");
    auto updates = Received("POST", "/api/goals/update");
    ASSERT_EQ(adds.size(), 1u);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Body, adds[0].Body);
    EXPECT_TRUE(Received("POST", "/api/log").empty()) << "the creation's error is not reported";
}

TEST_F(ConnectorAnswers, GoalCreationBadgeBecomesTheOnlyWonBadge) {
    _goals->OnCreateOrUpdateResponse = Record(_calls);
    _badges->WonBadges = {BadgeWithId(99)};
    RouteJson("POST", "/api/goals/add",
              R"({"message":"created","badge":{"badge_id":4,"title":"Goal","description":"Set","image":"g.png"}})");
    _goals->CreateOrUpdate(1, 15, 3);
    Settle();
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    EXPECT_EQ(_calls[0].message, "created");
    ASSERT_EQ(_badges->WonBadges.size(), 1u);
    EXPECT_EQ(_badges->WonBadges[0].Id, 4);
    EXPECT_EQ(_badges->WonBadges[0].Title, "Goal");
    EXPECT_EQ(_badges->WonBadges[0].ImagePath, "g.png");

    RouteJson("POST", "/api/goals/add", R"({"message":"created","badge":null})");
    _goals->CreateOrUpdate(1, 15, 3);
    Settle();
    EXPECT_TRUE(_badges->WonBadges.empty());
}
