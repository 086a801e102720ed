#pragma once
#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/SceneManager.h"

#include <memory>
#include <string>

namespace platform {

// The engine's own loader for scenes that ship with the app: any scene builder that is not
// downloadable content. The scene is built in the next frame, then the operation is done.
class BuiltInScenes {
public:
    // Null (logged) for a name without builder or one that is addressable content.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static void Reset();
};

} // namespace platform
