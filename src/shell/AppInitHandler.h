#pragma once
#include "platform/runtime/Application.h"

// Runs once before the splash screen.
class AppInitHandler {
public:
    static constexpr int TargetFrameRate = 10000;

    static void OnBeforeSplashScreen() { platform::Application::SetTargetFrameRate(TargetFrameRate); }
};
