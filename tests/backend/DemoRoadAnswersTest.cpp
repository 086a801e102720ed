/*
 * Sends the goal, badge and favourite requests to the demo routes in the fixture's server and
 * checks both the callbacks and the models they fill. Outcomes are gathered in two lists, one for
 * the reads and one for the add, and are examined after a single Settle.
 */
#include "BackendFixture.h"

#include "loopback/DemoServer.h"
#include "platform/base/Content.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The demo back end's goal, badge and favourite answers on the road from the home screen to the
// end of a routine, read by the real connectors.
class DemoRoadAnswers : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        ASSERT_GT(loopback::DemoServer::LoadRoutes(Server(), platform::Content::Path("demo")), 0);
    }
};

TEST_F(DemoRoadAnswers, GoalBadgesAndFavouritesAreSuccessesAndEveryRowIsRead) {
    std::vector<SlotCall> calls;
    // One recorder serves four slots. It does not note which slot was called, so the test can
    // check the count of four and the success of each, but not their order.
    auto record = [&calls](bool success, const std::string& message) { calls.push_back({success, message, ""}); };
    _goals->OnGetGoalResponse = record;
    _badgesHandler->OnGetResponse = record;
    _badgesHandler->OnGetTopBadges = record;
    _favoritesHandler->OnGetCompleted = record;
    std::vector<SlotCall> added;
    // The add has its own list, which keeps its outcome out of the four reads.
    _favoritesHandler->OnAddCompleted = RecordAdd(added);

    _goals->Get();
    _badgesHandler->Get();
    _badgesHandler->GetTopBadges();
    _favoritesHandler->Get();
    _favoritesHandler->Add("Morning Reach", 5001, 1, 0, 0, 0, 0, "", 1);
    Settle();

    ASSERT_EQ(calls.size(), 4u);
    for (const SlotCall& call : calls) EXPECT_TRUE(call.success) << call.message;
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(added[0].success);
    EXPECT_TRUE(Received("POST", "/api/log").empty());
    EXPECT_EQ(_goal->time_by_day, 15);
    EXPECT_EQ(_badges->Badges.size(), 3u);
    EXPECT_EQ(_badges->TopUnlockedBadges.size(), 1u);
    EXPECT_EQ(_badges->TopLockedBadges.size(), 2u);
    // The list must be present before it is dereferenced, and hold one row before that row is
    // read.
    ASSERT_TRUE(_favorites->FavoritesList);
    ASSERT_EQ(_favorites->FavoritesList->size(), 1u);
    EXPECT_EQ((*_favorites->FavoritesList)[0].RoutineLength, 180);
}

} // namespace
