/*
 * Names the current platform and puts the process-wide settings back to their starting values.
 */
#include "platform/runtime/Application.h"

namespace platform {

std::string Application::platformName() {
    switch (_platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    }
    return "LinuxPlayer";
}

// Repeats the initialisers in the class; a field added there needs a line here too, or its value
// survives a reset.
void Application::Reset() {
    _targetFrameRate = -1;
    _sleepTimeout = SystemSetting;
    _platform = RuntimePlatform::LinuxPlayer;
    _version = "1.0.0";
    _focused = true;
    _paused = false;
    _quitRequested = false;
}

} // namespace platform
