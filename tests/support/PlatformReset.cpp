#include "support/PlatformReset.h"

#include "platform/Addressables.h"
#include "platform/Application.h"
#include "platform/AssetBundleCache.h"
#include "platform/BuiltInScenes.h"
#include "platform/Clock.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/MainThread.h"
#include "platform/Random.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneManager.h"
#include "platform/LightmapSettings.h"
#include "platform/Physics.h"
#include "platform/StateMachineBehaviourRegistry.h"
#include "platform/Localization.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "support/HttpReset.h"
#include "platform/Input.h"
#include "platform/JsonNode.h"
#include "platform/Time.h"
#include "platform/Tween.h"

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
    Physics::Reset();
    LightmapSettings::Reset();

    // Frame time and application settings.
    Time::Reset();
    Application::Reset();

    // Device facts and sources.
    Clock::UseRealClock();
    Random::InitState(12345);
    Screen::Reset();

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
