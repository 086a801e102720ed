#pragma once
#include "platform/wiring/Installer.h"

// The main scene's bindings: its signal bus with the navigation signals, and the handler that
// opens the first screen.
class MainInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};
