/*
 * Loads the demo routes into the fixture's own server and lets the tour, language, dashboard and
 * leaderboard connectors read them. The expected ids, sizes and figures are those of the demo
 * content, so a change to that content has to be matched here. Requests are sent first, Settle
 * then lets the answers arrive, and the models are read last.
 */
#include "BoardsFixture.h"

#include "loopback/DemoServer.h"
#include "platform/base/Content.h"

// The demo back end's tours, language, dashboard and leaderboard answers, read by the real connectors.
class DemoBoardsAnswers : public BoardsFixture {
protected:
    void SetUp() override {
        BoardsFixture::SetUp();
        // LoadRoutes returns how many routes it loaded; with none, the tests could not get a demo
        // answer, so the set-up stops here.
        ASSERT_GT(loopback::DemoServer::LoadRoutes(Server(), platform::Content::Path("demo")), 0);
    }
};

TEST_F(DemoBoardsAnswers, EveryAnswerIsASuccessAndEveryRowIsRead) {
    _toursHandler->GetToursList();
    _toursHandler->GetTourRoutine(11);
    _toursHandler->GetLastTourStop();
    _languages->SetLanguage(1, "demo@example.org");
    _dashboardHandler->Weekly("3/2/2026");
    _dashboardHandler->History(0, 14);
    _dashboardHandler->GetHighestConsecutiveDays();
    _dashboardHandler->GetLifeTimeData();
    _leaderboards->GetTopTen();
    _leaderboards->GetLeaderboardCategories();
    _leaderboards->GetTopTenLeaderbordByFilter(2, 1, "2026-03-08 12:00:00");
    Settle();
    // One outcome for each of the eleven requests above. Only their number and success are
    // checked, not the order in which they came.
    ASSERT_EQ(_told.size(), 11u);
    for (const BoardTold& told : _told) EXPECT_TRUE(told.success) << told;
    // Success alone is not enough: reading the answers must not have caused a post to the log
    // route either.
    EXPECT_TRUE(Received("POST", "/api/log").empty());

    // The gym (its one stop is 1), then one tour; the user was last at the gym.
    ASSERT_EQ(_tours->Tours.size(), 2u);
    EXPECT_EQ(_tours->Tours[0].Id, 1);
    ASSERT_EQ(_tours->Tours[0].Stops.size(), 1u);
    EXPECT_EQ(_tours->Tours[0].Stops[0].Id, 1);
    EXPECT_EQ(_tours->Tours[1].Id, 3);
    // Twelve stops or more: the stop picker takes fewer for an answer cut short.
    EXPECT_GE(_tours->Tours[1].Stops.size(), 12u);
    EXPECT_EQ(_tours->SelectedSceneName, "Teepee");
    EXPECT_NE(_tours->SelectedStopId, 1) << "1 is the gym";
    EXPECT_EQ(_tours->LastStopId, 1);
    ASSERT_EQ(_dashboard->DataPerWeek.size(), 1u);
    EXPECT_EQ(_dashboard->DataPerWeek[0].Days.size(), 8u) << "the Saturday before, then Sunday to Saturday";
    ASSERT_TRUE(_dashboard->History.has_value());
    EXPECT_EQ(_dashboard->History->size(), 4u) << "every date form of the demo history is read";
    EXPECT_EQ(_dashboard->HighestConsecutiveDays, 14);
    EXPECT_EQ(_lifetime->TotalDays, "96");
    EXPECT_EQ(_boards->Members.size(), 5u);
    EXPECT_EQ(_boards->Points, 352);
    EXPECT_EQ(_boards->OldPosition, 4);
    EXPECT_EQ(_boards->NewPosition, 2);
    EXPECT_EQ(_boards->Categories.size(), 4u);
    EXPECT_EQ(_boards->UserCategory, "Regular");

    // Dropping the eleven earlier outcomes makes the count below that of the monthly request
    // alone.
    _told.clear();
    _dashboardHandler->Monthly("3/2/2026");
    Settle();
    ASSERT_EQ(_told.size(), 1u);
    EXPECT_TRUE(_told[0].success);
    // The month takes the place of the week read before: the first entry goes from 8 days to 31.
    EXPECT_EQ(_dashboard->DataPerWeek[0].Days.size(), 31u);
}

TEST_F(DemoBoardsAnswers, NoStopAndTheGymStopAreAnsweredWithTheGym) {
    for (int stop : {0, 1}) {
        // Both fields are reset in each round, so the scene name of the first round cannot satisfy
        // the second. For stop 0 the selected id also has to change to 1, which only the answer
        // can bring about.
        _tours->SelectedStopId = stop;
        _tours->SelectedSceneName.clear();
        _toursHandler->GetTourRoutine(stop);
        Settle();
        EXPECT_EQ(_tours->SelectedStopId, 1) << stop;
        EXPECT_EQ(_tours->SelectedSceneName, "NewGym") << stop;
    }
    EXPECT_TRUE(Received("POST", "/api/log").empty());
}
