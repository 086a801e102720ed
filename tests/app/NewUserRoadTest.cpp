#include "app/DemoAppFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

// The app on its demo back end, driven through its text display the way a person uses it.
class UserRoads : public DemoAppFixture {};

TEST_F(UserRoads, NewUserGoesThroughSignUpAndOnboardingToTheFirstRoutine) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    // Signed out: Intro waits for the remote configuration, at most its bound.
    ASSERT_TRUE(Runs("expect Signup 30"));
    ASSERT_TRUE(Runs("tap Signup/Guest"));
    ASSERT_TRUE(Runs("expect LanguageSelection 10"));
    ASSERT_TRUE(Runs("toggle LanguageSelection/Option0"));
    ASSERT_TRUE(Runs("tap LanguageSelection/Continue"));
    ASSERT_TRUE(Runs("expect StretchingStyle 5"));
    ASSERT_TRUE(Runs("toggle StretchingStyle/Option2"));
    ASSERT_TRUE(Runs("swipe left"));
    ASSERT_TRUE(Runs("expect LengthOfTime 5"));
    ASSERT_TRUE(Runs("toggle LengthOfTime/Option1"));
    ASSERT_TRUE(Runs("tap LengthOfTime/Continue"));
    ASSERT_TRUE(Runs("expect Sheet/Ok 5"));
    ASSERT_TRUE(Runs("tap Sheet/Ok"));
    ASSERT_TRUE(Runs("expect Routine 5"));
    EXPECT_THAT(TakeOutput(), HasSubstr("[screen] Routine"));

    // The same user starts the app again on the same data folder: Intro restores the sign-in and
    // routes to Home.
    Restart();
    EXPECT_TRUE(Runs("expect Home 45"));
}

} // namespace
