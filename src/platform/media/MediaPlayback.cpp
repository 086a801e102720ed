/*
 * Moves a media clock through preparing, playing and paused states, driven by Update once a source
 * is set. Play on an unprepared source only notes the request and starts preparing; Update calls
 * Begin when that is done. The first update after Begin only reports started, and the clock
 * advances from the next one.
 */
#include "platform/media/MediaPlayback.h"

#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

void MediaPlayback::SetSource(float lengthSeconds, float frameRate) {
    _length = std::max(0.0f, lengthSeconds);
    // A rate of zero or less becomes 30, so the division in SetFrame has a positive divisor.
    _frameRate = frameRate > 0.0f ? frameRate : 30.0f;
    _prepared = false;
    _playing = false;
    _time = 0.0;
}

long long MediaPlayback::frameCount() const { return std::llround(static_cast<double>(_length) * _frameRate); }

void MediaPlayback::Prepare() {
    if (_prepared || _preparing) return;
    _preparing = true;
    _prepareElapsed = 0.0f;
}

void MediaPlayback::Play() {
    if (_playing) return;
    if (!_prepared) {
        _playRequested = true;
        Prepare();
        return;
    }
    Begin();
}

void MediaPlayback::Begin() {
    _playRequested = false;
    _playing = true;
    _paused = false;
    _startPending = true;
}

void MediaPlayback::Pause() {
    // Pausing during preparation cancels the waiting start, while the preparation itself goes on.
    _playRequested = false;
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void MediaPlayback::Stop() {
    _playRequested = false;
    _playing = false;
    _paused = false;
    _preparing = false;
    _prepared = false;
    _startPending = false;
    _time = 0.0;
}

void MediaPlayback::SetTime(double seconds) { _time = std::clamp(seconds, 0.0, static_cast<double>(_length)); }

// Rounding can leave a time set by SetFrame just under its frame, and the floor would then give
// the frame before.
long long MediaPlayback::frame() const { return static_cast<long long>(std::floor(_time * _frameRate + 1e-6)); }

void MediaPlayback::SetFrame(long long frame) { SetTime(static_cast<double>(frame) / _frameRate); }

void MediaPlayback::Update() {
    if (_preparing) {
        _prepareElapsed += Time::deltaTime();
        if (_prepareSeconds < 0.0f || _prepareElapsed < _prepareSeconds) return;
        // The state is settled before the callback, so a Play made inside it begins at once and
        // clears the request tested below.
        _preparing = false;
        _prepared = true;
        if (prepareCompleted) prepareCompleted();
        if (_playRequested) Begin();
        return; // the first frame shows in the next one
    }
    if (!_playing) return;
    if (_startPending) {
        _startPending = false;
        if (started) started();
        return;
    }
    _time += Time::deltaTime();
    if (_time < _length) return;
    if (_looping && _length > 0.0f) {
        _time = std::fmod(_time, static_cast<double>(_length));
    } else {
        _time = _length;
        _playing = false;
    }
    if (loopPointReached) loopPointReached();
}

} // namespace platform
