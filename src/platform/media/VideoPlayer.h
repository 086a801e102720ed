#pragma once
#include "platform/media/MediaPlayback.h"

#include <string>

namespace platform {

// A video from an address, played headless: nothing is decoded; the source's length and frame
// rate are set with SetSource.
class VideoPlayer : public MediaPlayback {
public:
    const std::string& url() const { return _url; }
    // A new address unprepares the player.
    void SetUrl(const std::string& url);
    float volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<VideoPlayer>(*this); }

private:
    std::string _url;
    float _volume = 1.0f;
};

} // namespace platform
