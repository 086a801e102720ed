#pragma once
#include "platform/runtime/Application.h"
#include "platform/base/DataFolder.h"
#include "shell/helpers/NetworkSettings.h"

// Runs once before the splash screen.
class AppInitHandler {
public:
    static constexpr int TargetFrameRate = 10000;

    static void OnBeforeSplashScreen() {
        platform::Application::SetTargetFrameRate(TargetFrameRate);
        // The data folder holds the user's e-mail, id and secrets: owner-only at each start, whoever
        // made its files.
        platform::DataFolder::MakePrivate(platform::DataFolder::Root());
        NetworkSettings::Apply();
    }
};
