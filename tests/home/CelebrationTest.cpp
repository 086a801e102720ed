/*
 * Drives the mountain popup and the badge explanation screen on the main scene and checks what
 * they show as time is stepped forward. The fixture opens the scene and keeps a pointer to the
 * popup; tests show it by firing a signal on the bus, run time on, then read cloud positions,
 * callback counts or recorded signals. The order matters: each expectation holds for one moment
 * after opening, so added or removed waits shift what is measured.
 */
#include "BadgesFixture.h"

#include "home/BadgesExplanation.h"
#include "home/CloudAnimation.h"
#include "home/Mountain.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using namespace badgescreens;
using ::testing::Contains;

namespace {

class CelebrationScreens : public BadgesFixture {
protected:
    // The popup is looked up last because it is taken from the scene that OpenMainScene opens,
    // with both screens registered beforehand.
    void SetUp() override {
        BadgesFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::Mountain, ScreenName::BadgesExplanation});
        OpenMainScene();
        mountain = ScreenOf<Mountain>(ScreenName::Mountain);
    }

    // The confirm callback travels inside the signal and may be null, as in the cloud tests.
    void OpenMountain(std::function<void()> confirm) {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::Mountain;
        signal.IsPopup = true;
        signal.IsForced = true;
        signal.ConfirmCallback = std::move(confirm);
        Bus().Fire(signal);
    }
    static float X(const platform::Ref<CloudAnimation>& cloud) { return cloud->transform()->localPosition().x; }
    static float Y(const platform::Ref<CloudAnimation>& cloud) { return cloud->transform()->localPosition().y; }
    static float AnchorX(const platform::Ref<CloudAnimation>& cloud) { return cloud->_cloudAnchor->localPosition().x; }

    Mountain* mountain = nullptr;
};

TEST_F(CelebrationScreens, CloudsAppearTwoSecondsAfterTheBounceThenBobAndCross) {
    OpenMountain(nullptr);
    ASSERT_EQ(mountain->_clouds.size(), 3u);
    for (auto& cloud : mountain->_clouds) EXPECT_FALSE(Shows(cloud));
    const float restY = Y(mountain->_clouds[0]);

    RunSeconds(PopUpInOutAnimation::ScaleTime + 0.05f); // the bounce has begun
    for (auto& cloud : mountain->_clouds) {
        EXPECT_FALSE(Shows(cloud));
        EXPECT_FLOAT_EQ(X(cloud), AnchorX(cloud));
    }
    // The 3 s cap ends the loop when the cloud never shows, so the check below fails instead of
    // the test hanging. The 0.1 s tolerance covers the 0.05 s already run plus whole-frame steps.
    auto& cloud = mountain->_clouds[0];
    float waited = 0.0f;
    while (!Shows(cloud) && waited < 3.0f) {
        Step();
        waited += platform::Engine::DefaultStep;
    }
    EXPECT_NEAR(waited, 2.0f, 0.1f);
    for (auto& other : mountain->_clouds) EXPECT_TRUE(Shows(other));

    // The bob counts from the next frame: half way up first, then down and up by 100.
    RunSeconds(1.5f + platform::Engine::DefaultStep);
    // The bob covers 100 units in 3 s: 1.5 s brings +50, and 3 s more brings -50. The last 3.5 s
    // complete the 8 s of one crossing.
    EXPECT_NEAR(Y(cloud), restY + 50.0f, 1.5f);
    RunSeconds(3.0f);
    EXPECT_NEAR(Y(cloud), restY - 50.0f, 1.5f);
    RunSeconds(3.5f); // 8 s after it appeared: one crossing done, the next begins at the anchor
    EXPECT_TRUE(Shows(cloud));
    EXPECT_NEAR(X(cloud), AnchorX(cloud), std::abs(AnchorX(cloud)) * 0.05f);
}

TEST_F(CelebrationScreens, ShowingAgainStartsTheCloudsFromTheirAnchorsAtTheSameHeight) {
    OpenMountain(nullptr);
    const float restY = Y(mountain->_clouds[1]);
    RunSeconds(4.0f);
    // The popup is opened again without being closed first. A bob offset kept from the first
    // showing would make the height differ from restY.
    OpenMountain(nullptr);
    RunSeconds(PopUpInOutAnimation::ScaleTime + 0.05f);
    EXPECT_FLOAT_EQ(X(mountain->_clouds[1]), AnchorX(mountain->_clouds[1]));
    EXPECT_FLOAT_EQ(Y(mountain->_clouds[1]), restY);
}

TEST_F(CelebrationScreens, ClaimRunsTheOpenersConfirmOnceAndHidesThePopupAtOnce) {
    int confirmed = 0;
    OpenMountain([&] { ++confirmed; });
    RunSeconds(0.7f);
    ASSERT_TRUE(mountain->IsShown());
    mountain->_claimButton->Click();
    EXPECT_EQ(confirmed, 0); // after the press bounce
    RunSeconds(0.4f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(mountain->IsActive);
    EXPECT_FALSE(mountain->IsShown());
    // Going back after the claim must not run the confirm a second time.
    mountain->OnBackClicked();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(CelebrationScreens, TheBadgeExplanationIsLoggedAndItsBackLeadsToHelp) {
    Navigate(ScreenName::BadgesExplanation);
    EXPECT_THAT(_analytics->Events, Contains("badges_explanation_screen"));
    // Clearing here leaves the back click as the source of the one signal counted below.
    signals.clear();
    ScreenOf<BadgesExplanation>(ScreenName::BadgesExplanation)->OnBackClicked();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].ScreenName, ScreenName::Help);
}

} // namespace
