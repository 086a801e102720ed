#pragma once

namespace platform {

class DiContainer;

// Fills a container with the bindings of one scope (the process, one scene).
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

} // namespace platform
