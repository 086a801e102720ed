#pragma once
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

#include <string>

// The coach test scene: playback there skips what only the app's screens need.
struct ProgressionTestScene {
    static constexpr const char* Name = "RuviProgressionTest";

    static bool IsActive() {
        platform::Scene* scene = platform::SceneManager::GetActiveScene();
        return scene && scene->name() == Name;
    }
};
