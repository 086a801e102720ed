/*
 * Starts the demo app in-process and runs engine frames until the home screen has finished its
 * opening chain, then clicks through to the routine choice. It waits for Signup first, fires a
 * forced GoToScreenSignal on the main scene's bus, and takes the tab bar's buttons becoming
 * interactable as the end of the chain. The result is read from the Home component, ScreenData and
 * RoutineData.
 */
#include "app/App.h"
#include "app/AppOptions.h"
#include "backend/RoutineData.h"
#include "home/Home.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/NavigationBar.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenData.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class HomeRoad : public ::testing::Test {
protected:
    // Reset on both sides, so neither an earlier test's process-wide state nor this one's carries
    // over.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    static ScreenName Current() { return ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen; }
    // Null while no bar exists, which lets a polled condition call it at any frame.
    static NavigationBar* TabBar() {
        auto* bar = platform::GameObject::Find(NavigationBar::Name);
        return bar ? bar->GetComponent<NavigationBar>() : nullptr;
    }
    // As a member it is made before SetUp and removed after TearDown, so it outlasts the final
    // reset.
    TempDataDir _dataDir;
};

// The demo back end answers the whole chain: it ends with the tab bar usable, and a minute
// button and Start lead on to the routine choice.
TEST_F(HomeRoad, DemoChainEndsWithTheTabBarUsableAndStartOpensTheRoutineChoice) {
    App app(AppOptions::Parse({"--demo-fixed"}));
    app.Start();
    // Intro routes a signed-out user to Signup by itself first.
    const auto routed = [] {
        auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
        auto* signup = canvas ? canvas->FindChild("Signup") : nullptr;
        auto* screen = signup ? signup->GetComponent<ScreenBase>() : nullptr;
        return screen && screen->IsShown() && screen->IsActive;
    };
    ASSERT_TRUE(platform::Engine::RunUntil(routed, 60 * 20));

    GoToScreenSignal signal;
    signal.ScreenName = ScreenName::Home;
    signal.IsForced = true;
    platform::SceneManager::GetSceneByName(MainScene::Name)->container()->Resolve<platform::SignalBus>()->Fire(signal);
    auto* home = platform::GameObject::Find(MainScene::CanvasName)->FindChild("Home")->GetComponent<Home>();
    ASSERT_NE(home, nullptr);
    const auto tabBarUsable = [] {
        auto* bar = TabBar();
        return bar && std::all_of(bar->_buttons.begin(), bar->_buttons.end(),
                                  [](const auto& button) { return button->interactable(); });
    };
    // Must fail before the wait; otherwise the wait below would pass at once and prove nothing
    // about the chain.
    EXPECT_FALSE(tabBarUsable());
    ASSERT_TRUE(platform::Engine::RunUntil(tabBarUsable, 60 * 20));
    EXPECT_TRUE(Home::HomeAnimationPlayed) << "the first chain plays the intro animation";
    EXPECT_EQ(home->GoalTime(), 15) << "the demo goal";

    // Button 6 stands for 30 minutes, as the last check shows; 30 differs from the goal of 15, so
    // an ignored click would not go unnoticed.
    ASSERT_TRUE(home->_minuteButtons[6]->Click());
    platform::Engine::RunFrames(60);
    ASSERT_TRUE(home->_startButton->Click());
    ASSERT_TRUE(platform::Engine::RunUntil([] { return Current() == ScreenName::RoutineChoose; }, 60 * 5));
    EXPECT_EQ(ProjectContext::Container().Resolve<RoutineData>()->SelectedMinutes, 30);
}

} // namespace
