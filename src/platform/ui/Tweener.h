#pragma once
#include "platform/base/Easing.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Handle to one tween (or sequence) of the tween library; copies share the tween. Setters return
// the handle so calls chain: Tween::Scale(t, 1, 0.45f).SetDelay(0.1f).OnComplete(done).
// An empty handle ignores every call.
class Tweener {
public:
    // What runs each frame; built by Tween's factories.
    struct State {
        Ref<Object> target;
        bool hasTarget = false;
        float duration = 0.0f;
        float delay = 0.0f;
        Ease ease = Ease::OutQuad;
        bool ignoreTimeScale = false;
        int createdFrame = 0;
        bool nested = false; // driven by a sequence, not by the library
        bool started = false;
        bool advanced = false;
        bool complete = false;
        bool killed = false;
        double delayElapsed = 0.0;
        double elapsed = 0.0;
        // Reads the start value; sets the value for an eased progress (0 start, 1 end).
        std::function<void()> startup;
        std::function<void(float)> apply;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        // A sequence's children, each with its start offset.
        struct Child {
            double at = 0.0;
            std::shared_ptr<State> tween;
            std::function<void()> callback;
            bool done = false;
        };
        std::vector<Child> children;
        bool isSequence = false;

        // Moves the tween on by dt seconds; true once it has completed or was killed.
        bool Advance(double dt);
        bool TargetLost() const { return hasTarget && !target; }
        void Start();
        void Finish();
    };

    Tweener() = default;
    explicit Tweener(std::shared_ptr<State> state) : _state(std::move(state)) {}

    Tweener& SetEase(Ease ease);
    Tweener& SetDelay(float seconds);
    // true: counts unscaled time, so the tween runs on while the time scale is 0.
    Tweener& SetUpdate(bool ignoreTimeScale);
    Tweener& OnUpdate(std::function<void()> callback);
    Tweener& OnComplete(std::function<void()> callback);
    // Links the tween to a scene object so Tween::Kill(target) finds it and its loss drops it.
    Tweener& SetTarget(Object* target);

    // Stops the tween where it is; with complete, jumps to the end and runs the completion first.
    void Kill(bool complete = false);
    // Jumps to the end value and runs the completion callback.
    void Complete();

    bool IsValid() const { return static_cast<bool>(_state); }
    // Still running (waiting on its delay included).
    bool IsActive() const { return _state && !_state->complete && !_state->killed; }
    bool IsComplete() const { return _state && _state->complete; }
    bool IsPlaying() const { return IsActive() && _state->started; }
    float duration() const { return _state ? _state->duration : 0.0f; }
    float delay() const { return _state ? _state->delay : 0.0f; }
    Ease ease() const { return _state ? _state->ease : Ease::OutQuad; }
    bool ignoreTimeScale() const { return _state && _state->ignoreTimeScale; }
    // Seconds run since the delay ended.
    float Elapsed() const { return _state ? static_cast<float>(_state->elapsed) : 0.0f; }
    Object* target() const { return _state ? _state->target.Get() : nullptr; }

    const std::shared_ptr<State>& state() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

} // namespace platform
