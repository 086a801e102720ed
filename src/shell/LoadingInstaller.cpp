/*
 * Gives the loading scene's container a single start-up ApplicationStartHandler and a signal bus.
 */
#include "shell/LoadingInstaller.h"

#include "platform/wiring/DiContainer.h"
#include "shell/ApplicationStartHandler.h"

void LoadingInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindSingleStartup<ApplicationStartHandler>();
    container.BindSignalBus();
}
