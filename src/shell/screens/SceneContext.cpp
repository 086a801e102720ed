/*
 * Takes ownership of a container and starts it; without one, Start does nothing.
 */
#include "shell/screens/SceneContext.h"

#include "platform/wiring/DiContainer.h"

void SceneContext::Adopt(std::unique_ptr<platform::DiContainer> container) { _container = std::move(container); }

void SceneContext::Start() {
    if (_container) _container->Start();
}
