// Routine intake and playback on the coach scene: the input is a routine answer, handed to the scene
// controller as the routine screen hands it, then played for a bounded stretch of game time. No crash
// whatever the poses, timings, cameras, tensions and outfits say. The clips are not served: every
// voice fetch fails, as with no connection.
#include "FuzzSupport.h"
#include "motion/CoachBehaviours.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/CoachSceneContent.h"
#include "motion/ProgressionManager.h"
#include "motion/SceneController.h"
#include "platform/runtime/Engine.h"
#include "support/ProcessState.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetProcessState();
    fuzz::QuietLog();
    CloudFolders::Configure("http://127.0.0.1:9/media/", "v1");
    CoachBehaviours::RegisterAll();
    CoachSceneContent::RegisterAll();
    CoachPlaybackScene scene = CoachPlaybackScene::Build(nullptr, false);
    platform::Engine::Step(0.1f);
    scene.controller->StartProgression(std::string(reinterpret_cast<const char*>(data), size), 0);
    // Ten minutes of game time in steps of half a second, or until the routine ends.
    platform::Engine::RunUntil([&] { return scene.manager->HasEnded(); }, 1200, 0.5f);
    ResetProcessState();
    return 0;
}
