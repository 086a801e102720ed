#pragma once
#include "platform/services/IMusicVolume.h"

#include <map>

namespace platform {

// Streams held in memory ("MUSIC", "RING", "ALARM" at 1, unmuted); can be told to throw on
// every call, as a device without the control does.
class HeadlessMusicVolume : public IMusicVolume {
public:
    HeadlessMusicVolume();
    std::vector<std::string> SupportedStreams() override;
    float GetVolume(const std::string& stream) override;
    bool IsMuted(const std::string& stream) override;
    void SetVolume(const std::string& stream, float volume) override;
    void Mute(const std::string& stream) override;
    void Unmute(const std::string& stream) override;

    // Test side; these never throw.
    void SetThrows(bool throws) { _throws = throws; }
    void SetStreams(const std::vector<std::string>& streams);
    void SetState(const std::string& stream, float volume, bool muted) { _streams[stream] = {volume, muted}; }
    float VolumeOf(const std::string& stream) const;
    bool MutedOf(const std::string& stream) const;

private:
    struct Stream {
        float Volume = 1.0f;
        bool Muted = false;
    };
    Stream& Find(const std::string& stream);
    bool _throws = false;
    std::map<std::string, Stream> _streams;
};

} // namespace platform
