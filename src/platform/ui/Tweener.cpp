/*
 * Carries one tween or sequence through its delay, its start, its progress and its completion, and
 * backs the handle's chained setters. Advance is the frame-by-frame path, and a sequence passes
 * its time on to its children through the same method. Finish takes the short way to the end
 * values. Both rest on the complete and killed flags, which are tested again after user callbacks,
 * since a callback may stop the very tween that is running it.
 */
#include "platform/ui/Tweener.h"

#include "platform/base/SafeCall.h"

#include <algorithm>

namespace platform {
namespace {

// Absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less than 1.0 and
// must still end a one-second tween.
constexpr double TimeEpsilon = 1e-6;

void Run(const char* what, const std::function<void()>& callback) {
    if (callback) SafeCall(what, "tween", callback);
}

} // namespace

// The flag goes up before startup runs, so a call from inside it cannot start the tween twice.
void Tweener::State::Start() {
    started = true;
    if (startup) SafeCall("startup", "tween", startup);
}

void Tweener::State::Finish() {
    if (complete || killed) return;
    // A tween still waiting on its delay has not read its start value yet; apply needs that first.
    if (!started) Start();
    if (isSequence) {
        for (auto& child : children) {
            if (child.done) continue;
            // Marked before the child runs, so a nested call does not run it again.
            child.done = true;
            if (child.tween) child.tween->Finish();
            else Run("callback", child.callback);
        }
    } else if (apply) {
        SafeCall("update", "tween", [&] { apply(1.0f); });
    }
    elapsed = std::max<double>(elapsed, duration);
    // Set ahead of the callbacks, so Complete() or Kill() called from one of them returns without
    // a second completion.
    complete = true;
    Run("OnUpdate", onUpdate);
    Run("OnComplete", onComplete);
}

bool Tweener::State::Advance(double dt) {
    if (killed || complete) return true;
    if (TargetLost()) {
        killed = true; // a destroyed target drops its tweens without a word
        return true;
    }
    // Time left over from the delay counts towards the tween: with a delay of 0.5, 0.4 already
    // waited and a dt of 0.25, the tween starts with 0.15.
    if (delayElapsed + TimeEpsilon < delay) {
        delayElapsed += dt;
        if (delayElapsed + TimeEpsilon < delay) return false;
        dt = delayElapsed - delay;
    }
    if (!started) Start();
    advanced = true;
    elapsed += dt;

    if (isSequence) {
        bool all = true;
        for (size_t i = 0; i < children.size(); ++i) {
            auto& child = children[i];
            if (child.done) continue;
            if (elapsed + TimeEpsilon < child.at) {
                all = false;
                continue;
            }
            if (child.tween) {
                // A child gets only the time since its own offset: at 1.0, with elapsed going from
                // 0.9 to 1.15, it gets 0.15 and not 0.25. The clamp to 0 covers a child let in
                // early by the tolerance.
                const double step = std::min(dt, elapsed - child.at);
                child.done = child.tween->Advance(std::max(step, 0.0));
            } else {
                child.done = true;
                Run("callback", child.callback);
            }
            if (killed) return true;
            if (!child.done) all = false;
        }
        // Finished children are not enough; the sequence also lasts out its own duration.
        if (!all || elapsed + TimeEpsilon < duration) {
            Run("OnUpdate", onUpdate);
            return killed;
        }
        complete = true;
        Run("OnUpdate", onUpdate);
        Run("OnComplete", onComplete);
        return true;
    }

    // The duration test comes first, so a duration of 0 never reaches the division below.
    // Overshoot is cut to exactly 1.
    const bool ended = duration <= 0.0f || elapsed + TimeEpsilon >= duration;
    const float progress = ended ? 1.0f : static_cast<float>(elapsed / duration);
    if (apply) {
        const float eased = Easing::Evaluate(ease, progress);
        SafeCall("update", "tween", [&] { apply(eased); });
    }
    if (killed) return true;
    Run("OnUpdate", onUpdate);
    // A kill from OnUpdate on the last step still suppresses OnComplete here, as complete is not
    // set yet.
    if (!ended || killed) return killed;
    complete = true;
    Run("OnComplete", onComplete);
    return true;
}

Tweener& Tweener::SetEase(Ease ease) {
    if (_state) _state->ease = ease;
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    if (!_state) return *this;
    _state->delay = std::max(0.0f, seconds);
    // An instant tween took its end value when made; with a delay it waits like any other.
    if (_state->delay > 0.0f && _state->started && !_state->advanced) {
        // Progress 0 puts the start value back; clearing started makes the tween read it afresh
        // after the delay.
        if (_state->apply) SafeCall("update", "tween", [&] { _state->apply(0.0f); });
        _state->started = false;
    }
    return *this;
}

Tweener& Tweener::SetUpdate(bool ignoreTimeScale) {
    if (_state) _state->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tweener& Tweener::OnUpdate(std::function<void()> callback) {
    if (_state) _state->onUpdate = std::move(callback);
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

Tweener& Tweener::SetTarget(Object* target) {
    if (!_state) return *this;
    _state->target = Ref<Object>(target);
    // Tells a tween that never had a target from one whose target was destroyed; null therefore
    // unlinks the tween without dropping it.
    _state->hasTarget = target != nullptr;
    return *this;
}

void Tweener::Kill(bool complete) {
    if (!_state || _state->killed || _state->complete) return;
    // A lost target skips the jump to the end, since the setter would have nothing to write to.
    if (complete && !_state->TargetLost()) _state->Finish();
    _state->killed = true;
}

void Tweener::Complete() {
    if (_state && !_state->TargetLost()) _state->Finish();
}

} // namespace platform
