#pragma once
#include <chrono>
#include <functional>

namespace platform {

// The frame loop. One frame: advance time; drain main-thread work and pump finished network
// transfers; Start then Update of enabled components on active objects; resume waiting routines;
// animation passes (animator, then inverse kinematics); LateUpdate; end-of-frame routines;
// deferred destroys. No exception leaves a frame: hooks and routines that throw are logged.
class Engine {
public:
    static constexpr float DefaultStep = 1.0f / 60.0f;

    // One frame of dt seconds (unscaled), not clamped. Ignored (logged) inside a frame.
    static void Step(float dt = DefaultStep);
    static void RunFrames(int frames, float dt = DefaultStep);
    // Steps until done() holds (checked before each frame); between frames it waits on pending
    // network work instead of spinning. False when maxFrames or the wall-clock limit run out.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, float dt = DefaultStep,
                         std::chrono::milliseconds wallClockLimit = std::chrono::seconds(10));
    // Real-time loop for the app: real dt (capped at Time::maximumDeltaTime), paced at
    // min(targetFrameRate, 60) fps, until shouldStop() or Application::Quit.
    // While fastNow() holds, frames run as RunFast's do (fixed steps, no pacing) instead.
    static void RunRealtime(const std::function<bool()>& shouldStop, const std::function<bool()>& fastNow = nullptr);
    // Seconds the real-time runner gives each frame: 1 / min(targetFrameRate, 60), 1/60 when
    // the target is unset, so a target of 10000 still sleeps between frames.
    static double RealtimeFrameSeconds();
    // Fixed steps back to back until shouldStop() or Application::Quit; while network work is
    // pending it waits and delivers without stepping, up to FastHoldLimit of wall-clock time, so
    // game time does not outrun the answers.
    static void RunFast(const std::function<bool()>& shouldStop, float dt = DefaultStep);
    static constexpr std::chrono::seconds FastHoldLimit{5};

    // Work run each frame between routines and LateUpdate, in the order added.
    static int AddAnimationPass(std::function<void()> pass);
    static void RemoveAnimationPass(int id);

    // Broadcast to enabled components of active objects, like the engine's pause and focus events.
    static void SetApplicationPause(bool paused);
    static void SetApplicationFocus(bool focused);

    static bool IsInFrame() { return _inFrame; }

    static void Reset();

private:
    static inline bool _inFrame = false;
};

} // namespace platform
