#pragma once
#include <string>
#include <vector>

namespace platform {

// The device's per-stream volume control. Every call may throw where the device has none;
// callers catch.
class IMusicVolume {
public:
    static constexpr const char* MusicStream = "MUSIC";

    virtual ~IMusicVolume() = default;
    virtual std::vector<std::string> SupportedStreams() = 0;
    virtual float GetVolume(const std::string& stream) = 0; // 0..1
    virtual bool IsMuted(const std::string& stream) = 0;
    // Changes the volume without raising the platform's change notification.
    virtual void SetVolume(const std::string& stream, float volume) = 0;
    virtual void Mute(const std::string& stream) = 0;
    virtual void Unmute(const std::string& stream) = 0;
};

} // namespace platform
