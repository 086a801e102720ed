/*
 * Starts the app in-process with different command-line options and checks which back end it talks
 * to, that the demo back end leads to Intro and serves voice clips, and which option lists are
 * refused. Loading and fetching advance only while frames run, so those tests step the engine
 * until a condition holds or a frame limit is reached.
 */
#include "app/App.h"
#include "app/AppOptions.h"
#include "loopback/Server.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/net/WebRequest.h"
#include "shell/model/CloudFolders.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenBase.h"
#include "shell/screens/ScreenData.h"
#include "platform/wiring/DiContainer.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using ::testing::StartsWith;

namespace {

class AppStart : public ::testing::Test {
protected:
    // Reset on both sides, so a test neither inherits process-wide state nor leaves any behind.
    // gtest builds the fixture before SetUp and destroys it after TearDown, so the data folder
    // exists during both resets.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
    TempDataDir _dataDir;
};

TEST_F(AppStart, DemoModeRunsThroughTheLoadingSceneToIntroAgainstTheDemoBackEnd) {
    App app(AppOptions::Parse({"--demo-fixed"}));
    app.Start();
    ASSERT_NE(app.DemoServer(), nullptr);
    EXPECT_EQ(app.ApiUrl(), app.DemoServer()->BaseUrl());
    EXPECT_EQ(app.MediaBaseAddress(), app.DemoServer()->BaseUrl() + "media/");
    EXPECT_THAT(CloudFolders::Instructions(), StartsWith(app.DemoServer()->BaseUrl() + "media/"));

    // Polled from the first frame on, when the canvas and the screen may not exist yet; each
    // lookup therefore passes null along instead of failing.
    auto introShown = [] {
        auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
        auto* intro = canvas ? canvas->FindChild("Intro") : nullptr;
        auto* screen = intro ? intro->GetComponent<ScreenBase>() : nullptr;
        return screen && screen->IsShown() && screen->IsActive;
    };
    // The loading screen shows its logos and first text before it activates the main scene.
    EXPECT_TRUE(platform::Engine::RunUntil(introShown, 60 * 20));
    EXPECT_EQ(ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen, ScreenName::Intro);
    EXPECT_TRUE(MainScene::StartupError().empty());
}

TEST_F(AppStart, DemoBackEndServesTheVoiceClipsMadeAtBuildTime) {
    App app(AppOptions::Parse({"--demo-fixed"}));
    app.Start();
    auto clip = platform::WebRequest::GetAudioClip(CloudFolders::Greet() + "demo_greet_start.mp3");
    // The status and the clip are read only after IsDone. A length above 0.5 s shows that real
    // audio was decoded, beyond the 200 status.
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return clip->IsDone(); }, 2000));
    EXPECT_EQ(clip->Status(), 200);
    EXPECT_GT(clip->ClipResult().Length, 0.5f);
}

TEST_F(AppStart, AnotherBackEndReplacesTheDemo) {
    App app(AppOptions::Parse({"--api-url", "http://127.0.0.1:9/base"}));
    app.Start();
    EXPECT_EQ(app.DemoServer(), nullptr);
    // The address was given without a final slash and comes back with one, so paths can be
    // appended directly.
    EXPECT_EQ(app.ApiUrl(), "http://127.0.0.1:9/base/");
}

TEST_F(AppStart, OptionsAreCheckedBeforeAnythingStarts) {
    EXPECT_TRUE(AppOptions::Parse({}).Demo);
    auto scripted = AppOptions::Parse({"--script", "run.txt", "--fast"});
    EXPECT_EQ(scripted.Script, "run.txt");
    EXPECT_TRUE(scripted.Fast);
    EXPECT_THROW(AppOptions::Parse({"--api-url"}), std::invalid_argument);
    // Naming the demo and another back end together is a contradiction and throws, while --api-url
    // alone is accepted.
    EXPECT_THROW(AppOptions::Parse({"--demo", "--api-url", "http://x/"}), std::invalid_argument);
    EXPECT_THROW(AppOptions::Parse({"--bogus"}), std::invalid_argument);
    EXPECT_TRUE(AppOptions::Parse({"--help"}).ShowHelp);
    EXPECT_TRUE(AppOptions::Parse({"--fast", "-h"}).ShowHelp);
    EXPECT_FALSE(AppOptions::Parse({"--fast"}).ShowHelp);
}

} // namespace
