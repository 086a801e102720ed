/*
 * Drives the demo app through the routine filters twice, with text commands, and checks what the
 * choices leave in the shared CustomizeRoutineData. The first road leaves out one body part and
 * one pose and ends on the overview. The second picks a sport from a list and skips the body page.
 * Both read the outcome from two places: the data resolved from the project container, and the
 * "[screen]" lines of the text output.
 */
#include "app/RoadFixture.h"
#include "backend/CustomizeRoutineData.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenData.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class FilterRoad : public RoadFixture {
protected:
    // Resolved anew at each call, so StartApp has to come first and no pointer is kept between
    // checks.
    static std::shared_ptr<CustomizeRoutineData> Customize() {
        return ProjectContext::Container().Resolve<CustomizeRoutineData>();
    }
    static ScreenName Current() { return ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen; }
};

// A category's card, a sport icon, one body part and one pose left out: the overview gets the
// sport and the flags the routine request reads.
TEST_F(FilterRoad, CardSportBodyAndPosesReachTheOverviewWithTheChoices) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    ASSERT_TRUE(Runs("go RoutineChoose Home"));
    CardSportBodyAndPosesToTheOverview();
    EXPECT_EQ(Customize()->ChooseRoutineId, 3);
    EXPECT_EQ(Customize()->SelectedSportId, 13) << "the demo's running icon";
    EXPECT_EQ(Current(), ScreenName::RoutineOverview);
    const std::string road = TakeOutput();
    EXPECT_THAT(road, HasSubstr("[screen] RoutineBody"));
    EXPECT_THAT(road, HasSubstr("[screen] RoutinePoses"));

    const auto& body = Customize()->BodyPart;
    // Stops the test here if the list is empty, because the next check reads element 0.
    ASSERT_FALSE(body.Uppers.SelectedBodyUppers.empty());
    EXPECT_FALSE(body.Uppers.SelectedBodyUppers[0]) << "the neck was left out";
    EXPECT_EQ(body.Uppers.BodyUppersIds[0], 1);
    // Counts the switched-off entries: none may be false, so leaving out the neck did not touch
    // the lower body.
    EXPECT_EQ(std::count(body.Lowers.SelectedBodyLowers.begin(), body.Lowers.SelectedBodyLowers.end(), false), 0);
    const auto& poses = Customize()->PoseData;
    ASSERT_EQ(poses.SelectedStandingPoses.size(), 8u);
    EXPECT_FALSE(poses.SelectedStandingPoses[0]);
    EXPECT_EQ(poses.PosesStandingIds[0], 1);
    EXPECT_FALSE(poses.SelectedFloorPoses.empty());
}

// The pain-relief category: two sports under one icon open the list, the chosen row's sport
// goes on to the poses (no body parts) and the overview.
TEST_F(FilterRoad, SportListChoiceGoesThroughThePosesToTheOverview) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    const auto result = RunAll({"go RoutineChoose Home", "expect RoutineChoose/Box2 10", "tap RoutineChoose/Box2",
                        "expect RoutineChooseInfo/Start 5", "tap RoutineChooseInfo/Start",
                        "expect RoutineAerobic/Icon1 10", "toggle RoutineAerobic/Icon1",
                        "expect RoutineSportSub/Sport32 10", "toggle RoutineSportSub/Sport32",
                        "tap RoutineSportSub/Start", "expect RoutinePoses/Pose1 10"});
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(Customize()->SelectedSportId, 32);
    // Checked only once the poses page is up, when a body page on the way would already have been
    // printed.
    EXPECT_THAT(Output(), Not(HasSubstr("[screen] RoutineBody")));
    ASSERT_TRUE(Runs("tap RoutinePoses/Next"));
    ASSERT_TRUE(Runs("expect RoutineOverview/Next 10"));
    // Compares length and values together: eight standing poses, all still chosen, since this road
    // leaves none out.
    EXPECT_EQ(Customize()->PoseData.SelectedStandingPoses, std::vector<bool>(8, true));
}

} // namespace
