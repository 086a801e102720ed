/*
 * Holds the one project container in a file-level pointer that Build fills, Container reads and
 * Reset empties. Build must come before Container, which throws otherwise.
 */
#include "shell/ProjectContext.h"

#include "platform/wiring/BindingError.h"
#include "platform/wiring/DiContainer.h"
#include "platform/wiring/Installer.h"

namespace {
std::unique_ptr<platform::DiContainer> _container;
}

bool ProjectContext::IsBuilt() { return static_cast<bool>(_container); }

platform::DiContainer& ProjectContext::Build(platform::Installer& installer) {
    if (_container) throw platform::BindingError("The project container is already built");
    auto container = std::make_unique<platform::DiContainer>();
    container->Install(installer);
    container->Start();
    // Stored only after Install and Start succeed, so a throw in either leaves IsBuilt() false and
    // Build can be called again.
    _container = std::move(container);
    return *_container;
}

platform::DiContainer& ProjectContext::Container() {
    if (!_container) throw platform::BindingError("The project container is not built yet");
    return *_container;
}

void ProjectContext::Reset() { _container.reset(); }
