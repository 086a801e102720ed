#pragma once
#include "platform/wiring/Installer.h"

// The loading scene's bindings.
class LoadingInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};
