#include "app/DemoAppFixture.h"

#include "platform/runtime/GameObject.h"
#include "routine/RoutineChallengeBar.h"
#include "shell/MainScene.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class FriendsBarRoad : public DemoAppFixture {
protected:
    static RoutineChallengeMember* Bubble(int userId) {
        auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
        auto* bubble = canvas ? canvas->FindChild("Routine/" + RoutineChallengeBar::BarName + "/" + RoutineChallengeBar::ContentName +
                                                  "/" + RoutineChallengeBar::MemberName + std::to_string(userId))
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

} // namespace
