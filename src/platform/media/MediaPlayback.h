#pragma once
#include "platform/runtime/Component.h"

#include <functional>

namespace platform {

// Headless playback of timed media (a video, a timeline) on the frame loop, in game time: a
// source of Length seconds at FrameRate frames per second, prepared for PrepareSeconds, then
// played, paused, stopped and seeked. Runs while its object is active and it is enabled.
class MediaPlayback : public Component {
public:
    // Callback slots, each invoked only when set.
    std::function<void()> prepareCompleted;
    std::function<void()> started;         // each time playback begins, in the first frame shown
    std::function<void()> loopPointReached; // the end (or a loop's end) was reached

    float length() const { return _length; }
    float frameRate() const { return _frameRate; }
    void SetSource(float lengthSeconds, float frameRate = 30.0f);
    long long frameCount() const;
    // How long preparing takes; a negative value never finishes (a source that does not load).
    float prepareSeconds() const { return _prepareSeconds; }
    void SetPrepareSeconds(float seconds) { _prepareSeconds = seconds; }
    bool isLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }

    void Prepare();
    // Prepares first when needed, then plays from the current time.
    void Play();
    void Pause();
    // Back to time 0 and unprepared.
    void Stop();

    bool isPrepared() const { return _prepared; }
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }
    double time() const { return _time; }
    void SetTime(double seconds);
    long long frame() const;
    void SetFrame(long long frame);

    void Update() override;

protected:
    MediaPlayback() = default;
    MediaPlayback(const MediaPlayback&) = default;

private:
    void Begin();

    float _length = 0.0f;
    float _frameRate = 30.0f;
    float _prepareSeconds = 0.1f;
    bool _looping = false;
    bool _preparing = false;
    float _prepareElapsed = 0.0f;
    bool _prepared = false;
    bool _playRequested = false;
    bool _playing = false;
    bool _paused = false;
    bool _startPending = false;
    double _time = 0.0;
};

} // namespace platform
