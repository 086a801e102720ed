/*
 * Binds the start handler as a single startup object, plus a signal bus, into the given container.
 */
#include "shell/startup/LoadingInstaller.h"

#include "platform/wiring/DiContainer.h"
#include "shell/startup/ApplicationStartHandler.h"

void LoadingInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindSingleStartup<ApplicationStartHandler>();
    container.BindSignalBus();
}
