/*
 * Registers screens with the main scene, taking each factory from the app's own table.
 */
#include "support/AppScreenGroups.h"

#include "app/AppScreens.h"
#include "shell/screens/MainScene.h"

#include <stdexcept>

namespace testsupport {

void RegisterScreens(std::span<const ScreenName> names) {
    for (ScreenName name : names) {
        auto factory = AppScreenFactory(name);
        // Names ahead of the failing one stay registered, since the loop throws midway.
        if (!factory) throw std::logic_error("The app builds no screen for " + ScreenNames::Name(name));
        MainScene::RegisterScreen(name, std::move(factory));
    }
}

void RegisterScreens(std::initializer_list<ScreenName> names) {
    RegisterScreens(std::span<const ScreenName>(names.begin(), names.size()));
}

} // namespace testsupport
