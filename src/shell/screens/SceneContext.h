#pragma once
#include "platform/runtime/Component.h"

#include <memory>

namespace platform {
class DiContainer;
}

// Holds a scene's own container (a child of the process-wide one) for the scene's lifetime and
// starts it in the scene's first frame, after every object of the scene woke up.
class SceneContext : public platform::Component {
public:
    void Adopt(std::unique_ptr<platform::DiContainer> container);
    platform::DiContainer* Container() const { return _container.get(); }
    void Start() override;

private:
    std::unique_ptr<platform::DiContainer> _container;
};
