/*
 * Sets the orientation on construction, takes the signal bus from the container, then fires the
 * first navigation signal; Construct has to run before Initialize, which uses the bus without a
 * null check.
 */
#include "shell/screens/MainStartHandler.h"

#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Screen.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/GoToScreenSignal.h"

MainStartHandler::MainStartHandler() {
    platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
}

void MainStartHandler::Construct(platform::DiContainer& container) {
    _signalBus = container.Resolve<platform::SignalBus>();
}

void MainStartHandler::Initialize() {
    GoToScreenSignal signal;
    signal.ScreenName = ScreenName::Intro;
    signal.IsPopup = false;
    signal.IsForced = true;
    _signalBus->Fire(signal);
}
