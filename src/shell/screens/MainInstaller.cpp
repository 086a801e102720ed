/*
 * Binds the main scene's signal bus, registers the start handler as a start-up object, and
 * declares the navigation and routine signals on that bus.
 */
#include "shell/screens/MainInstaller.h"

#include "platform/wiring/DiContainer.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/screens/MainStartHandler.h"
#include "shell/screens/StartRoutineSignal.h"

void MainInstaller::InstallBindings(platform::DiContainer& container) {
    auto bus = container.BindSignalBus();
    container.BindSingleStartup<MainStartHandler>();
    bus->DeclareSignal<GoToScreenSignal>();
    bus->DeclareSignal<StartRoutineSignal>();
}
