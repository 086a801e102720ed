#include "app/RoadFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

// The app on its demo back end, driven through its text display the way a person uses it.
class UserRoads : public RoadFixture {};

TEST_F(UserRoads, NewUserGoesThroughOnboardingAndTwoRoutinesThenComesBackToHome) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    // Signed out: Intro waits for the remote configuration, at most its bound.
    ASSERT_TRUE(Runs("expect Signup 30"));
    SignUpAsAGuestToTheFirstRoutine();
    EXPECT_THAT(TakeOutput(), HasSubstr("[screen] Routine"));

    // The first routine: the review prompt holds it before the first pose; played to its end it
    // wins the demo's badge, and the end screen counts the points and the streak.
    ASSERT_TRUE(Runs("expect Routine/Start 30"));
    ASSERT_TRUE(Runs("tap Routine/Start"));
    CloseTheReview();
    CloseTheBadge();
    OpenThePoints();
    const std::string first = TakeOutput();
    EXPECT_TRUE(Holds(first, "\"Early Bird\""));
    EXPECT_TRUE(Holds(first, "\"Consecutive days\"\n  \"3\""));
    EXPECT_TRUE(Holds(first, "\"Challenge points\"\n  \"20\""));
    ASSERT_TRUE(Runs("tap RoutineEnd/Close"));
    ASSERT_TRUE(Runs("expect Home 30"));

    // A second routine chosen from Home.
    HomeThroughARoutine();

    // The same user starts the app again on the same data folder: Intro restores the sign-in and
    // routes to Home; a routine from there, and Home again.
    Restart();
    EXPECT_TRUE(Runs("expect Home 45"));
    HomeThroughARoutine();
    EXPECT_TRUE(Holds(TakeOutput(), "[screen] RoutineEnd"));
}

} // namespace
