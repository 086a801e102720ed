#include "shell/LoadingInstaller.h"

#include "platform/DiContainer.h"
#include "shell/ApplicationStartHandler.h"

void LoadingInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindSingleStartup<ApplicationStartHandler>();
    container.BindSignalBus();
}
