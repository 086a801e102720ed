/*
 * Opens the main scene and checks what start-up leaves behind: the shared records, the first
 * screen shown, the set of screen objects, and the stop on an object that matches no screen. Each
 * test calls OpenMainScene itself, so a screen factory registered before that call takes part in
 * start-up.
 */
#include "MainSceneFixture.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "shell/EmptyScreen.h"
#include "shell/ScreenData.h"

#include <gmock/gmock.h>



namespace {

class Startup : public MainSceneFixture {};

// Compares pointers, not contents: with two separate ScreenData objects a screen could change one
// while others read the other.
TEST_F(Startup, ScreensShareTheProjectRecords) {
    OpenMainScene();
    auto* sceneContainer = platform::SceneManager::GetSceneByName(MainScene::Name)->container();
    EXPECT_EQ(sceneContainer->Resolve<ScreenData>(), ProjectContext::Container().Resolve<ScreenData>());
    EXPECT_EQ(ScreenOf(ScreenName::Home)->ScreenData, ScreenOf(ScreenName::Login)->ScreenData);
}

TEST_F(Startup, FirstSignalShowsIntroAtOnceAndHidesEveryOtherScreen) {
    OpenMainScene();
    auto* intro = ScreenOf(ScreenName::Intro);
    ASSERT_EQ(intro->Named.size(), 1u);
    const auto& first = intro->Named.front();
    EXPECT_FALSE(first.IsPopup);
    EXPECT_TRUE(first.IsForced);
    EXPECT_TRUE(first.Header.empty());
    EXPECT_TRUE(first.Text.empty());
    EXPECT_TRUE(intro->IsShown());
    EXPECT_TRUE(intro->IsActive);
    EXPECT_FALSE(ScreenOf(ScreenName::Home)->IsShown());
    EXPECT_FALSE(ScreenOf<ScreenBase>(ScreenName::Dashboard)->IsShown());
    EXPECT_EQ(ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen, ScreenName::Intro);
    EXPECT_EQ(platform::Screen::orientation(), platform::ScreenOrientation::Portrait);
}

TEST_F(Startup, EveryScreenNameButTheThreeWithoutScreenHasOneObject) {
    OpenMainScene();
    int screens = 0;
    for (ScreenName name : ScreenNames::All()) {
        auto* view = Canvas()->FindChild(ScreenNames::Name(name));
        // These three names must have no screen; every other name needs both a child of the canvas
        // and a ScreenBase on it.
        bool expected = name != ScreenName::ChallengeCreateRuvi && name != ScreenName::RoutineFilters &&
                        name != ScreenName::RoutineSports;
        EXPECT_EQ(view != nullptr && view->GetComponent<ScreenBase>() != nullptr, expected) << ScreenNames::Name(name);
        if (view) ++screens;
    }
    // Counts each view found, even one without a ScreenBase, so the number changes whenever a
    // screen object is added or removed.
    EXPECT_EQ(screens, 97);
    EXPECT_NE(ScreenOf<EmptyScreen>(ScreenName::Dashboard), nullptr);
}

// The stray object is made while Home is being built, so it exists before start-up ends. The stop
// shows as an error text with the name, a quit request, and an Intro screen that received no
// signal.
TEST_F(Startup, AScreenObjectNamedLikeNoScreenStopsStartUpWithItsName) {
    MainScene::RegisterScreen(ScreenName::Home, [](platform::GameObject& view) {
        auto* stray = platform::GameObject::CreateUI("HomeOld", &view);
        stray->AddComponent<EmptyScreen>();
        return view.AddComponent<ProbeScreen>();
    });
    OpenMainScene();
    EXPECT_THAT(MainScene::StartupError(), ::testing::HasSubstr("\"HomeOld\""));
    EXPECT_TRUE(platform::Application::quitRequested());
    EXPECT_TRUE(ScreenOf(ScreenName::Intro)->Named.empty());
}

} // namespace
