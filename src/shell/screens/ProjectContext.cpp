/*
 * Keeps the process-wide container and its host object in two file-level variables. Build fills
 * both, Container hands out the first, and Reset clears them so that Build can run again.
 */
#include "shell/screens/ProjectContext.h"

#include "platform/wiring/BindingError.h"
#include "platform/wiring/DiContainer.h"
#include "platform/wiring/Installer.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneManager.h"

namespace {
std::unique_ptr<platform::DiContainer> _container;
platform::Ref<platform::GameObject> _host;
}

bool ProjectContext::IsBuilt() { return static_cast<bool>(_container); }

platform::GameObject* ProjectContext::HostObject() { return _host.Get(); }

platform::DiContainer& ProjectContext::Build(platform::Installer& installer) {
    if (_container) throw platform::BindingError("The project container is already built");
    // Made before Install and Start, because the factories of BindComponentOnNewObject throw when
    // there is no host.
    if (!_host) _host = platform::GameObject::Create("ProjectContext", *platform::SceneManager::DontDestroyOnLoadScene());
    auto container = std::make_unique<platform::DiContainer>();
    container->Install(installer);
    container->Start();
    // Stored only once Start has returned: if Install or Start throws, IsBuilt stays false, and
    // code that calls Container() during start-up gets the exception.
    _container = std::move(container);
    return *_container;
}

platform::DiContainer& ProjectContext::Container() {
    if (!_container) throw platform::BindingError("The project container is not built yet");
    return *_container;
}

void ProjectContext::Reset() {
    if (platform::GameObject* host = _host.Get()) platform::Object::DestroyImmediate(host);
    _host.Reset();
    _container.reset();
}
