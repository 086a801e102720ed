#pragma once
#include "platform/media/AudioClip.h"
#include "platform/runtime/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Plays one clip at a time. It advances in unscaled frame time, as the engine's audio does:
// the time scale does not hold it, only Pause and Stop do. isPlaying is false while paused and
// once the clip has played to its end (unless it loops).
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    // Starts the clip from the beginning, replacing whatever played.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    // Seconds into the clip.
    float time() const { return _time; }
    void SetTime(float seconds);

    // Names of the clips started with Play, oldest first.
    const std::vector<std::string>& PlayedClips() const { return _played; }
    // Whether each of PlayedClips had sound: false for an empty clip (a failed fetch).
    const std::vector<bool>& PlayedClipsHeard() const { return _heard; }

    // Every source of the loaded scenes, inactive objects included, in hierarchy order.
    static std::vector<AudioSource*> FindAll();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    std::vector<std::string> _played;
    std::vector<bool> _heard;
};

} // namespace platform
