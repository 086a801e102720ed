/*
 * Plays a two-step scale tween in a coroutine, then runs the stored callback; the flag and the
 * routine handle together block overlapping bounces.
 */
#include "shell/effects/BounceButton.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"

void BounceButton::BounceButtonAnimation(Action returnCallback) {
    // If the routine was stopped midway, _bouncing is still true but the handle no longer runs, so
    // a new bounce is accepted.
    if (!gameObject()->activeInHierarchy() || IsBouncing()) return;
    _returnCallback = std::move(returnCallback);
    _bouncing = true;
    _bounceRoutine = StartCoroutine(Co_Bounce());
}

platform::Coroutine BounceButton::Co_Bounce() {
    platform::Tween::Scale(transform(), bounce * scale, PressTime);
    co_await platform::WaitForSeconds(PressTime);
    platform::Tween::Scale(transform(), scale, ReleaseTime);
    co_await platform::WaitForSeconds(ReleaseTime);
    // Cleared before the callback, which could not start another bounce otherwise.
    _bouncing = false;
    if (_returnCallback) {
        Action callback = _returnCallback; // the action may start a new bounce
        callback();
    }
}
