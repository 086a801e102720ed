/*
 * Brings the demo app to the routine player without visiting the screens before it, and checks
 * that pressing Start gives the coach side its routine. A forced signal names RoutineOverview as
 * the previous screen, as if the user had come from there. The test then waits for the start
 * button, invokes its click event and polls ProgressionManager until it holds a routine.
 */
#include "app/App.h"
#include "app/AppOptions.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/ProgressionManager.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/wiring/SignalBus.h"
#include "routine/Routine.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenData.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

namespace {

class PlayerStart : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // The path is relative to the main canvas, such as "Routine/" plus the start button's name;
    // null when canvas or view is absent.
    static platform::GameObject* View(const std::string& path) {
        auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
        return canvas ? canvas->FindChild(path) : nullptr;
    }
    // Asks for activity in the hierarchy, so a view under an inactive parent does not count as
    // shown.
    static bool Shown(const std::string& path) {
        auto* view = View(path);
        return view && view->activeInHierarchy();
    }

    TempDataDir _dataDir;
};

TEST_F(PlayerStart, TheDemoAppBuildsTheDemoRoutineOnThePlayerAndHandsItToTheCoach) {
    App app(AppOptions::Parse({"--demo-fixed"}));
    app.Start();
    // Intro routes a signed-out user to Signup by itself first.
    ASSERT_TRUE(platform::Engine::RunUntil(
        [] { return ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen == ScreenName::Signup; }, 60 * 20));

    GoToScreenSignal signal;
    signal.ScreenName = ScreenName::Routine;
    signal.PreviousScreenName = ScreenName::RoutineOverview;
    signal.IsForced = true;
    platform::SceneManager::GetSceneByName(MainScene::Name)->container()->Resolve<platform::SignalBus>()->Fire(signal);

    const std::string start = "Routine/" + Routine::StartName;
    // Shown comes first and guards the dereference of View(start). Waiting for an interactable
    // button matters because the next step invokes onClick directly.
    ASSERT_TRUE(platform::Engine::RunUntil(
        [&] { return Shown(start) && View(start)->GetComponent<platform::Button>()->IsInteractable(); }, 60 * 20));
    View(start)->GetComponent<platform::Button>()->onClick.Invoke();

    auto* manager = platform::GameObject::Find(CoachPlaybackScene::RootName)->GetComponent<ProgressionManager>();
    // pc stays null until the routine is handed over; the assertion also guards the dereference in
    // the next check.
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return manager->pc() != nullptr; }, 60 * 20));
    EXPECT_EQ(manager->pc()->routine_id, 5001);
    // Compares addresses: the manager must point to the very Routine component on the screen.
    EXPECT_EQ(manager->routine(), View("Routine")->GetComponent<Routine>());
}

} // namespace
