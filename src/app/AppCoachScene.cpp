#include "app/AppCoachScene.h"

#include "motion/CoachBehaviours.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/CoachSceneContent.h"
#include "motion/ProgressionManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/console/TextDisplay.h"
#include "shell/screens/MainScene.h"

namespace {

// The coach scene's labels and skip button are on screen only while a routine plays in it; idle,
// it sits behind the screens.
bool CoachCanvasShown(const platform::GameObject& canvas) {
    const platform::GameObject* root = canvas.parent();
    if (!root || root->name() != CoachPlaybackScene::RootName) return true;
    const auto* manager = root->GetComponent<ProgressionManager>();
    return manager && manager->SequenceRunning();
}

} // namespace

void RegisterCoachScene() {
    // Before the coach rigs are built: their animators create these behaviours by name.
    CoachBehaviours::RegisterAll();
    // The gym and the health-kit scene the staging loads once the coach scene wakes.
    CoachSceneContent::RegisterAll();
    // Built while the main scene is the scene under construction, so it becomes one of its roots.
    MainScene::SetContentBuilder([](platform::Scene&) { CoachPlaybackScene::Build(); });
    platform::TextDisplay::CanvasShown = CoachCanvasShown;
}
