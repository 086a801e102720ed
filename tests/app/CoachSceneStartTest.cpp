/*
 * Starts the demo app and checks the coach engine before any routine has been played: it sits in
 * the main scene, its gym and health kit scenes are loaded, and nothing is running or paused. The
 * helpers find screens, the controller and scenes by name and return false or null while these do
 * not exist, which lets the test poll them from the first frame.
 */
#include "app/App.h"
#include "app/AppOptions.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/ProgressionManager.h"
#include "motion/ProgressionStaging.h"
#include "motion/SceneController.h"
#include "platform/ui/Button.h"
#include "motion/CoachScenes.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "routine/Routine.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ScreenBase.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

namespace {

class CoachSceneStart : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    static bool ScreenShown(const char* name) {
        auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
        auto* intro = canvas ? canvas->FindChild(name) : nullptr;
        auto* screen = intro ? intro->GetComponent<ScreenBase>() : nullptr;
        // Being shown is not enough: IsActive must hold too.
        return screen && screen->IsShown() && screen->IsActive;
    }

    static SceneController* Controller() {
        auto* root = platform::GameObject::Find(CoachPlaybackScene::RootName);
        return root ? root->GetComponent<SceneController>() : nullptr;
    }

    static bool SceneLoaded(const char* name) {
        auto* scene = platform::SceneManager::GetSceneByName(name);
        return scene && scene->isLoaded();
    }

    TempDataDir _dataDir;
};

TEST_F(CoachSceneStart, StartedAppHoldsAnIdleCoachEngineInTheMainSceneWithTheGymAndHealthKitLoaded) {
    // Created before the app, so messages logged during its start are captured for the checks at
    // the end.
    platform::LogCapture log;
    App app(AppOptions::Parse({"--demo-fixed"}));
    app.Start();
    auto roomPlaced = [] {
        auto* controller = Controller();
        return controller && controller->progressionManager() && controller->progressionManager()->RoomDownloaded();
    };
    // Intro routes a signed-out user to Signup by itself.
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return ScreenShown("Signup") && roomPlaced(); }, 60 * 20));

    SceneController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    // The controller belongs to the main scene itself, while the gym and the health kit are
    // separate scenes loaded beside it.
    EXPECT_EQ(controller->gameObject()->scene(), platform::SceneManager::GetSceneByName(MainScene::Name));
    ProgressionManager* manager = controller->progressionManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->GetComponent<ProgressionStaging>(), nullptr);
    EXPECT_TRUE(SceneLoaded(CoachScenes::GymScene));
    EXPECT_TRUE(SceneLoaded(CoachScenes::HealthKitScene));

    // Idle until the routine screen starts something.
    EXPECT_EQ(manager->pc(), nullptr);
    // The routine player has made itself the screen the engine calls back.
    auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
    EXPECT_EQ(manager->routine(), canvas->FindChild("Routine")->GetComponent<Routine>());
    EXPECT_FALSE(manager->SequenceRunning());
    // The two flags differ here: playback counts as ended, yet NoProgression stays false.
    EXPECT_FALSE(controller->NoProgression());
    EXPECT_TRUE(controller->ProgressionEnded()) << "Signup stops playback when it is shown";
    EXPECT_FALSE(SceneController::IsPaused);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    auto* skip = platform::GameObject::Find("SkipTour");
    ASSERT_NE(skip, nullptr);
    // The skip button exists from the start but must not react while there is no tour to skip.
    EXPECT_FALSE(skip->GetComponent<platform::Button>()->IsInteractable());

    // The coach's animators found every state behaviour their controller names.
    EXPECT_FALSE(log.Contains("no behaviour type"));
    // A state behaviour that is not found shows up in the log and not in a return value, so the
    // log is checked for that message and for errors of any kind.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    EXPECT_TRUE(MainScene::StartupError().empty());
}

} // namespace
