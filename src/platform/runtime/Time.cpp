/*
 * Moves both clocks on by one frame, scaling only the game clock.
 */
#include "platform/runtime/Time.h"

namespace platform {

void Time::Advance(float unscaledStep) {
    ++_frameCount;
    _unscaledDeltaTime = unscaledStep;
    _unscaledTime += unscaledStep;
    // A 0.02 step at scale 0.5 adds 0.01 to game time.
    _deltaTime = unscaledStep * _timeScale;
    _time += _deltaTime;
}

void Time::Reset() {
    _time = 0.0;
    _deltaTime = 0.0f;
    _unscaledTime = 0.0;
    _unscaledDeltaTime = 0.0f;
    _frameCount = 0;
    _timeScale = 1.0f;
    _maximumDeltaTime = 1.0f / 3.0f;
}

} // namespace platform
