#pragma once
#include <memory>

namespace platform {
class DiContainer;
}
class ProjectInstaller;

// The process-wide container: built once from ProjectInstaller, then started (objects bound at
// start are made and their start-up steps run). It lives until the process ends.
class ProjectContext {
public:
    // Builds and starts the container; a second call throws. Binding failures propagate.
    static platform::DiContainer& Build(ProjectInstaller& installer);
    // The container, built from a default ProjectInstaller when nobody built it yet.
    static platform::DiContainer& Container();
    static bool IsBuilt();

    static void Reset();
};
