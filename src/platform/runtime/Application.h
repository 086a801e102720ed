#pragma once
#include <string>

namespace platform {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// Process-wide application settings and state.
class Application {
public:
    // Frames per second asked for; the real-time runner paces at most 60 (<= 0 means 60).
    static int targetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    // Screen dimming: NeverSleep, SystemSetting or seconds.
    static int sleepTimeout() { return _sleepTimeout; }
    static void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

    static RuntimePlatform platform() { return _platform; }
    static void SetPlatform(RuntimePlatform platform) { _platform = platform; }
    static std::string platformName();
    static bool isMobilePlatform() { return _platform != RuntimePlatform::LinuxPlayer; }

    static const std::string& version() { return _version; }
    static void SetVersion(const std::string& version) { _version = version; }

    // Set through Engine::SetApplicationFocus.
    static bool isFocused() { return _focused; }
    static bool isPaused() { return _paused; }

    // Asks the running loop to stop after the current frame.
    static void Quit() { _quitRequested = true; }
    static bool quitRequested() { return _quitRequested; }

    static void Reset();

private:
    friend class Engine;
    static inline int _targetFrameRate = -1;
    static inline int _sleepTimeout = SystemSetting;
    static inline RuntimePlatform _platform = RuntimePlatform::LinuxPlayer;
    static inline std::string _version = "1.0.0";
    static inline bool _focused = true;
    static inline bool _paused = false;
    static inline bool _quitRequested = false;
};

} // namespace platform
