#pragma once
#include "shell/screens/MainScene.h"
#include "shell/model/ScreenName.h"

// Registers every built screen with the main scene under its ScreenName.
void RegisterAppScreens();
// The factory RegisterAppScreens registers for name; empty for a name the app builds no screen for.
MainScene::ScreenFactory AppScreenFactory(ScreenName name);
