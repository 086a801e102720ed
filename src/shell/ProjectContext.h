#pragma once
#include <memory>

namespace platform {
class DiContainer;
class Installer;
}

// The process-wide container: built once from the project's installer, then started (objects
// bound at start are made and their start-up steps run). It lives until the process ends.
class ProjectContext {
public:
    // Builds and starts the container; a second call throws. Binding failures propagate.
    static platform::DiContainer& Build(platform::Installer& installer);
    // The built container; throws when it was not built.
    static platform::DiContainer& Container();
    static bool IsBuilt();

    static void Reset();
};
