#pragma once

namespace platform {

// Frame time, advanced only by the frame loop. Scaled values stop while timeScale is 0.
class Time {
public:
    static float time() { return static_cast<float>(_time); }
    static double timeAsDouble() { return _time; }
    static float deltaTime() { return _deltaTime; }
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    static double unscaledTimeAsDouble() { return _unscaledTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    // The loop's own clock: real seconds under the real-time runner, summed steps otherwise.
    static float realtimeSinceStartup() { return static_cast<float>(_unscaledTime); }
    static int frameCount() { return _frameCount; }

    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    // The longest frame step the real-time runner passes on after a stall.
    static float maximumDeltaTime() { return _maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }

    static void Reset();

private:
    friend class Engine;
    static void Advance(float unscaledStep);

    static inline double _time = 0.0;
    static inline float _deltaTime = 0.0f;
    static inline double _unscaledTime = 0.0;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline int _frameCount = 0;
    static inline float _timeScale = 1.0f;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
};

} // namespace platform
