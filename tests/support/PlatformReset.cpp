#include "support/PlatformReset.h"

#include "platform/assets/Addressables.h"
#include "platform/runtime/Application.h"
#include "platform/assets/AssetBundleCache.h"
#include "platform/assets/BuiltInScenes.h"
#include "platform/base/Clock.h"
#include "platform/base/Content.h"
#include "platform/runtime/Engine.h"
#include "platform/base/MainThread.h"
#include "platform/base/Random.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/SceneManager.h"
#include "platform/world/LightmapSettings.h"
#include "platform/world/Physics.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviourRegistry.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/Screen.h"
#include "platform/console/TextDisplay.h"
#include "platform/services/Services.h"
#include "support/HttpReset.h"
#include "platform/ui/Input.h"
#include "platform/base/JsonNode.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Tween.h"

namespace platform::test {

void ResetPlatformState() {
    // Routines first: their frames may hold handles into scenes.
    RoutineScheduler::Reset();

    // Content loads, then scenes, their objects and builders; pending destroys and animation passes.
    Addressables::Reset();
    BuiltInScenes::Reset();
    AssetBundleCache::Reset();
    SceneManager::Reset();
    Engine::Reset();

    // Tweens (their frame-loop hook went with the engine's passes).
    Tween::Reset();
    // Pointer state and gesture listeners.
    Input::Reset();
    // Animation behaviour types, colliders, the light-map table.
    StateMachineBehaviourRegistry::Reset();
    AnimatorController::ClearLoaded();
    Physics::Reset();
    LightmapSettings::Reset();

    // Frame time and application settings.
    Time::Reset();
    Application::Reset();

    // Device facts and sources.
    Clock::UseRealClock();
    Random::InitState(12345);
    Screen::Reset();

    // Which canvases the text display leaves out.
    TextDisplay::Reset();

    // Device services, texts and the content folder.
    Services::ResetToHeadless();
    Localization::Reset();
    JsonNode::SetMaxDepth(0);
    Content::SetRoot({});

    // Network: default headers and running transfers.
    testsupport::ResetHttp();

    // Cross-thread hand-off.
    MainThread::Clear();
}

} // namespace platform::test
