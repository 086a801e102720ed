/*
 * Turns the screen to portrait on construction, then takes two shared services from the container
 * and starts the advert one. Construct must run before Initialize, which uses the service resolved
 * there.
 */
#include "shell/startup/ApplicationStartHandler.h"

#include "backend/MiscHandler.h"

#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Screen.h"
#include "shell/services/AdHandler.h"

ApplicationStartHandler::ApplicationStartHandler() {
    platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
}

void ApplicationStartHandler::Construct(platform::DiContainer& container) {
    _adHandler = container.Resolve<AdHandler>();
    _miscHandler = container.Resolve<MiscHandler>();
}

void ApplicationStartHandler::Initialize() { _adHandler->Initialize(); }
