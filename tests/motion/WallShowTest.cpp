/*
 * Checks which walls and sticks WallShow makes visible for a pose, from its tension entries and
 * its pose id. Props::Shown turns the visible props into a set of numbers, which each test
 * compares with the expected set after ShowWall, WallsHide or Wall. Some walls appear only after a
 * wait, so those tests run time up to just before and just after it. The last tests cover the
 * question whether a routine needs a prop, and indices outside the wall list.
 */
#include "motion/PlaybackFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Wall indices start at 0, so -1 can't clash with one in the set.
constexpr int StickIndex = -1;

class Props : public PlaybackFixture {
protected:
    // Wall indices shown, and StickIndex for the stick.
    std::set<int> Shown() const {
        std::set<int> shown;
        for (int i = 0; i < static_cast<int>(wallShow->wallList().size()); ++i)
            if (wallShow->wallList()[i]->activeSelf()) shown.insert(i);
        if (wallShow->stick()->activeSelf()) shown.insert(StickIndex);
        return shown;
    }
};

// The first two numbers of a tension entry and the props they bring; delayed marks walls that come
// after a wait.
struct TensionCase {
    float code, point;
    std::set<int> props;
    bool delayed;
};

class PropsByTension : public Props, public ::testing::WithParamInterface<TensionCase> {};

TEST_P(PropsByTension, ShowsThePropsOfTheEntry) {
    const TensionCase& c = GetParam();
    wallShow->SetPoseId(5); // no props of its own
    wallShow->ShowWall({c.code, c.point, 0});
    if (c.delayed) {
        EXPECT_TRUE(Shown().empty());
        // The wait ends between 0.7 and 0.8 s: nothing may show at the first mark, everything at
        // the second.
        RunSeconds(0.7f);
        EXPECT_TRUE(Shown().empty());
        RunSeconds(0.1f);
    }
    EXPECT_EQ(Shown(), c.props);
    wallShow->WallsHide();
    EXPECT_TRUE(Shown().empty());
}

// One point can bring several props, such as 31 with 8 for walls 3 and 4. In this table the
// entries with code 32 are the delayed ones. Fractions are cut off, so 23.7 is looked up as 23 and
// shows the stick.
INSTANTIATE_TEST_SUITE_P(
    Table, PropsByTension,
    ::testing::Values(TensionCase{14, 5, {1, 2}, false}, TensionCase{14, 6, {0}, false}, TensionCase{14, 7, {0}, false},
                      TensionCase{31, 1, {5}, false}, TensionCase{31, 2, {5}, false}, TensionCase{31, 4, {3}, false},
                      TensionCase{31, 5, {4}, false}, TensionCase{31, 8, {3, 4}, false},
                      TensionCase{31, 23, {StickIndex}, false}, TensionCase{31, 96, {StickIndex}, false},
                      TensionCase{31, 89, {11}, false}, TensionCase{31, 90, {11}, false},
                      TensionCase{31, 99, {StickIndex, 6}, false}, TensionCase{31, 102, {StickIndex, 6}, false},
                      TensionCase{31, 36, {7}, false}, TensionCase{31, 37, {0}, false}, TensionCase{31, 40, {8}, false},
                      TensionCase{31, 41, {0}, false}, TensionCase{32, 40, {14}, true}, TensionCase{32, 41, {13}, true},
                      TensionCase{32, 48, {14}, true}, TensionCase{32, 49, {13}, true}, TensionCase{33, 1, {12}, false},
                      TensionCase{33, 17, {15}, false},
                      // truncated to whole numbers
                      TensionCase{31, 23.7f, {StickIndex}, false},
                      // in neither table
                      TensionCase{31, 3, {}, false}, TensionCase{5, 6, {}, false}, TensionCase{0, 0, {}, false}));

TEST_F(Props, PoseIdPropsComeWithEveryTensionEntry) {
    wallShow->SetPoseId(97);
    EXPECT_TRUE(Shown().empty()); // only through ShowWall
    wallShow->ShowWall({0, 0, 0}); // an entry whose code the driver dropped to 0
    EXPECT_EQ(Shown(), (std::set<int>{5}));
}

TEST_F(Props, DelayedPoseWallShowsAfterTheFirstEntry) {
    wallShow->SetPoseId(384);
    wallShow->ShowWall({5, 6, 0});
    RunSeconds(0.25f);
    wallShow->ShowWall({1, 4, 0});
    // The wait counts from the first entry. At 0.25 + 0.45 = 0.7 s the wall is still hidden and at
    // 0.8 s it shows, though the second entry is then just 0.55 s old.
    RunSeconds(0.45f);
    EXPECT_TRUE(Shown().empty());
    RunSeconds(0.1f);
    EXPECT_EQ(Shown(), (std::set<int>{10}));
}

TEST_F(Props, PropsOfOnePoseAddUp) {
    wallShow->ShowWall({31, 99, 0});
    wallShow->ShowWall({31, 1, 0});
    EXPECT_EQ(Shown(), (std::set<int>{StickIndex, 5, 6}));
}

TEST_F(Props, HidingCancelsWallsStillWaiting) {
    wallShow->ShowWall({32, 41, 0});
    RunSeconds(0.5f);
    wallShow->WallsHide();
    // Uncancelled, the wall would have come up within this second, as its wait had under 0.3 s
    // left.
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown().empty());

    // A later delayed wall is not affected by the cancelled one.
    wallShow->ShowWall({32, 48, 0});
    RunSeconds(0.8f);
    EXPECT_EQ(Shown(), (std::set<int>{14}));
}

TEST_F(Props, TellsWhetherARoutineNeedsAProp) {
    Kestrova::Pose plain = MakePose(1);
    // Neither entry may count: 5 with 6 is in no table, and 31 with 1 would bring wall 5 but
    // belongs to a joint.
    plain.dof = {Tension(5, 6), Dof{"Hip_Left", {31, 1, 0}}}; // only "Tension" entries count
    Kestrova::Pose byId = MakePose(2);
    byId.pose_id = 385;
    Kestrova::Pose byTension = MakePose(3);
    byTension.dof = {Tension(33, 17)};

    EXPECT_FALSE(wallShow->RoutineHasPoseWithWall({}));
    EXPECT_FALSE(wallShow->RoutineHasPoseWithWall({plain, plain}));
    EXPECT_TRUE(wallShow->RoutineHasPoseWithWall({plain, byTension}));
    // The match stands last, so the search has to go through the whole routine.
    EXPECT_TRUE(wallShow->RoutineHasPoseWithWall({plain, plain, byId}));
    EXPECT_TRUE(manager->RoutineHasWall({plain, byTension}));
    EXPECT_FALSE(manager->RoutineHasWall({plain}));
}

TEST_F(Props, OutOfRangeWallsShowNothing) {
    wallShow->Wall(16);
    // Here -1 is an ordinary bad index and must not bring up the stick, whatever StickIndex means
    // in these tests.
    wallShow->Wall(-1);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
