#pragma once
#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/SceneManager.h"

#include <memory>
#include <string>

namespace platform {

class Scene;
class SceneLoadOperation;

// A downloaded content scene. Loaded without activation it has no objects yet; ActivateAsync
// builds it (in the load's mode) a frame later.
class SceneInstance {
public:
    const std::string& Name() const { return _name; }
    LoadSceneMode Mode() const { return _mode; }
    // The built scene while it is loaded; null before activation and after it was unloaded.
    Scene* scene() const;
    bool IsActivated() const { return _activated; }
    // Progress holds at 0.9 for one frame, then the scene is built and the operation is done.
    // Asking again returns the same operation; null when the load did not succeed.
    std::shared_ptr<AsyncOperation> ActivateAsync();

private:
    friend class Addressables;
    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    SceneLoadOperation* _owner = nullptr;
    Scene* _scene = nullptr;
    bool _activated = false;
    std::shared_ptr<AsyncOperation> _activation;
};

} // namespace platform
