#include "app/App.h"
#include "app/AppOptions.h"
#include "platform/ui/Button.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Toggle.h"
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "shell/ScreenData.h"
#include "platform/wiring/DiContainer.h"
#include "support/ProcessState.h"
#include "support/PumpUntil.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The app on its demo back end, driven the way a person uses it.
class NewUserRoad : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override {
        _app.reset();
        ResetProcessState();
    }

    void StartApp() {
        _app = std::make_unique<App>(AppOptions::Parse({"--demo"}));
        _app->Start();
    }
    void Restart() {
        _app.reset();
        ResetProcessState();
        StartApp();
    }
    static ScreenName Current() {
        if (!ProjectContext::IsBuilt()) return ScreenName::Intro;
        return ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen;
    }
    // Waits up to the given game time for the screen, answers pumped every frame.
    static bool ReachScreen(ScreenName screen, float seconds) {
        const int frames = static_cast<int>(seconds / platform::Engine::DefaultStep);
        return platform::Engine::RunUntil(
            [screen] {
                testsupport::PumpUntilIdle(std::chrono::milliseconds(50));
                return Current() == screen && platform::GameObject::Find(MainScene::CanvasName);
            },
            frames);
    }
    static platform::GameObject* Part(const std::string& path) {
        auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
        return canvas ? canvas->FindChild(path) : nullptr;
    }
    static void Tap(const std::string& path) {
        auto* part = Part(path);
        ASSERT_NE(part, nullptr) << path;
        part->GetComponent<platform::Button>()->onClick.Invoke();
    }
    static void Choose(const std::string& path) {
        auto* part = Part(path);
        ASSERT_NE(part, nullptr) << path;
        part->GetComponent<platform::Toggle>()->Press();
    }

    TempDataDir _dataDir;
    std::unique_ptr<App> _app;
};

TEST_F(NewUserRoad, FirstStartLeadsThroughSignUpAndOnboardingToTheFirstRoutineAndTheNextStartToHome) {
    StartApp();
    ASSERT_TRUE(ReachScreen(ScreenName::Intro, 20.0f));
    // Signed out: Intro waits for the remote configuration, at most its bound.
    ASSERT_TRUE(ReachScreen(ScreenName::Signup, 30.0f));
    Tap("Signup/Guest");
    ASSERT_TRUE(ReachScreen(ScreenName::LanguageSelection, 10.0f));
    Choose("LanguageSelection/Right/Content/Option0");
    Tap("LanguageSelection/Continue");
    ASSERT_TRUE(ReachScreen(ScreenName::StretchingStyle, 5.0f));
    Choose("StretchingStyle/Right/Content/Option2");
    Tap("StretchingStyle/Continue");
    ASSERT_TRUE(ReachScreen(ScreenName::LengthOfTime, 5.0f));
    Choose("LengthOfTime/Right/Content/Option1");
    Tap("LengthOfTime/Continue");
    ASSERT_TRUE(ReachScreen(ScreenName::Sheet, 5.0f));
    platform::Engine::RunFrames(60);
    Tap("Sheet/SimpleView/Ok");
    ASSERT_TRUE(ReachScreen(ScreenName::Routine, 5.0f));

    // The same user starts the app again on the same data folder.
    Restart();
    EXPECT_TRUE(ReachScreen(ScreenName::Home, 45.0f));
}

} // namespace
