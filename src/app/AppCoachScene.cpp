#include "app/AppCoachScene.h"

#include "motion/CoachBehaviours.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/CoachSceneContent.h"
#include "shell/MainScene.h"

void RegisterCoachScene() {
    // Before the coach rigs are built: their animators create these behaviours by name.
    CoachBehaviours::RegisterAll();
    // The gym and the health-kit scene the staging loads once the coach scene wakes.
    CoachSceneContent::RegisterAll();
    // Built while the main scene is the scene under construction, so it becomes one of its roots.
    MainScene::SetContentBuilder([](platform::Scene&) { CoachPlaybackScene::Build(); });
}
