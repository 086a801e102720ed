#include "app/DemoAppFixture.h"

#include "platform/runtime/GameObject.h"
#include "routine/Routine.h"
#include "routine/RoutineChallengeBar.h"
#include "shell/screens/MainScene.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class FriendsBarRoad : public DemoAppFixture {
protected:
    static RoutineChallengeMember* Bubble(int userId) {
        auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
        auto* bubble = canvas ? canvas->FindChild("Routine/" + Routine::RoutineBarsName + "/" + RoutineChallengeBar::BarName + "/" +
                                                  RoutineChallengeBar::ContentName + "/" + RoutineChallengeBar::MemberName +
                                                  std::to_string(userId))
                              : nullptr;
        return bubble ? bubble->GetComponent<RoutineChallengeMember>() : nullptr;
    }
};

// The demo routine comes with two friends, the first of them stretching: once the routine
// plays, their bubbles stand in the player's bar.
TEST_F(FriendsBarRoad, DemoRoutineShowsBothFriendsInTheBar) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    // A guest's profile shows the challenge icons.
    ASSERT_TRUE(Runs("tap Signup/Guest"));
    ASSERT_TRUE(Runs("expect LanguageSelection 10"));
    ASSERT_TRUE(Runs("go Routine RoutineOverview"));
    ASSERT_TRUE(Runs("expect Routine/Start 20"));
    ASSERT_TRUE(Runs("tap Routine/Start"));
    ASSERT_TRUE(Runs("expect Routine/" + RoutineChallengeBar::BarName + " 20"));
    auto* stretching = Bubble(2002);
    auto* resting = Bubble(2003);
    ASSERT_NE(stretching, nullptr);
    ASSERT_NE(resting, nullptr);
    EXPECT_TRUE(stretching->IsStretching);
    EXPECT_TRUE(stretching->Notification()->gameObject()->activeSelf());
    EXPECT_FALSE(resting->Notification()->gameObject()->activeSelf());
    EXPECT_GT(stretching->Halo()->fillAmount(), 0.5f);
}

// No touch for a while: the bar folds and the controls hide, but the stretching friend keeps the
// bar on screen; a tap on it opens it again with the controls.
TEST_F(FriendsBarRoad, StretchingFriendKeepsTheFoldedBarAfterInactivity) {
    StartApp();
    ASSERT_TRUE(RunAll({"expect Intro 15", "expect Signup 30", "tap Signup/Guest", "expect LanguageSelection 10",
                        "go Routine RoutineOverview", "expect Routine/Start 20", "tap Routine/Start",
                        "expect Routine/" + RoutineChallengeBar::BarName + " 20",
                        // The first routine pauses for the options' question; the answer plays on.
                        "expect ReviewOptions/Yes 10", "tap ReviewOptions/Yes", "expect Routine/Pause 5"})
                    .Ok);
    auto* bar = Bubble(2002)->gameObject()->parent()->parent();
    ASSERT_TRUE(Runs("wait 13"));
    EXPECT_TRUE(bar->activeInHierarchy());
    EXPECT_TRUE(bar->FindChild(RoutineChallengeBar::TotalName)->activeSelf()) << "folded: the count shows";
    EXPECT_FALSE(Run("expect Routine/Pause 0.1").Ok);
    ASSERT_TRUE(Runs("tap Routine/" + RoutineChallengeBar::BarName));
    EXPECT_FALSE(bar->FindChild(RoutineChallengeBar::TotalName)->activeSelf()) << "open again";
    EXPECT_TRUE(Runs("expect Routine/Pause 1"));
}

} // namespace
