/*
 * Checks that a screen can decide for itself what happens when the connection returns. The fixture
 * puts a screen with its own reload step under Routine and goes there, then each test loses and
 * regains the connection and reads how often the screen was shown.
 */
#include "MainSceneFixture.h"

#include "shell/screens/Loading.h"

namespace {

// A screen that keeps its place when the connection returns (a routine playing does so).
class StayingScreen : public ProbeScreen {
public:
    void ReloadAfterReconnect() override {
        ++Reconnects;
        if (ReloadAnyway) ProbeScreen::ReloadAfterReconnect();
    }
    int Reconnects = 0;
    bool ReloadAnyway = false;
};

class ReconnectReload : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        MainScene::RegisterScreen(ScreenName::Routine,
                                  [](platform::GameObject& view) { return view.AddComponent<StayingScreen>(); });
        OpenMainScene();
        routine = ScreenOf<StayingScreen>(ScreenName::Routine);
        // This navigation is the first entry in Named; a reload would make it two.
        ScreenOf(ScreenName::Intro)->GoToScreen(ScreenName::Routine);
    }
    void LoseAndRegainTheConnection() {
        SetOnline(false);
        // Loading while offline is what makes the screen notice the loss; false starts no
        // watchdog.
        routine->ShowLoading(false);
        RunSeconds(2.0f);
        SetOnline(true);
        RunSeconds(1.5f);
    }
    bool OverlayUp() const { return routine->LoadingScreen->gameObject()->activeSelf(); }

    StayingScreen* routine = nullptr;
};

TEST_F(ReconnectReload, AScreenOverridingTheReloadStepIsNotShownAgain) {
    LoseAndRegainTheConnection();
    EXPECT_EQ(routine->Reconnects, 1);
    EXPECT_EQ(routine->Named.size(), 1u);
    EXPECT_TRUE(OverlayUp()); // the override decides about the overlay too
    EXPECT_TRUE(routine->IsConnected);
}

TEST_F(ReconnectReload, TheBaseStepHidesTheOverlayAndShowsTheScreenAgain) {
    // Passes the step on to the base.
    routine->ReloadAnyway = true;
    LoseAndRegainTheConnection();
    EXPECT_EQ(routine->Reconnects, 1);
    EXPECT_EQ(routine->Named.size(), 2u);
    EXPECT_FALSE(OverlayUp());
}

} // namespace
