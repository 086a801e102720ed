/*
 * Binds MainStartHandler as a start-up object and a signal bus, then declares on that bus the two
 * signals the main scene uses.
 */
#include "shell/MainInstaller.h"

#include "platform/wiring/DiContainer.h"
#include "platform/wiring/SignalBus.h"
#include "shell/GoToScreenSignal.h"
#include "shell/MainStartHandler.h"
#include "shell/StartRoutineSignal.h"

void MainInstaller::InstallBindings(platform::DiContainer& container) {
    auto bus = container.BindSignalBus();
    container.BindSingleStartup<MainStartHandler>();
    bus->DeclareSignal<GoToScreenSignal>();
    bus->DeclareSignal<StartRoutineSignal>();
}
