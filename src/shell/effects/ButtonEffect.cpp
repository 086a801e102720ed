/*
 * Repeats a shine sweep from a single coroutine, whose handle and held flag are shared by the
 * start and stop methods. Starting stops the previous routine first, so two sweeps never drive the
 * same image. RestLook sets the width to zero and the opacity to its rest value, which is where
 * each round begins again.
 */
#include "shell/effects/ButtonEffect.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"

platform::Graphic* ButtonEffect::ShineGraphic() const {
    platform::Transform* shine = _image.Get();
    return shine ? shine->gameObject()->GetComponent<platform::Graphic>() : nullptr;
}

void ButtonEffect::RestLook() {
    if (platform::Transform* shine = _image.Get()) platform::Tween::ScaleX(shine, 0.0f, 0.0f);
    if (platform::Graphic* graphic = ShineGraphic()) platform::Tween::Fade(graphic, RestOpacity, 0.0f);
}

void ButtonEffect::StopRoutine() {
    if (_buttonAnimation.IsRunning()) StopCoroutine(_buttonAnimation);
    _buttonAnimation = {};
    _animationHeld = false;
}

void ButtonEffect::StartAnimation(float delay) {
    StopRoutine();
    _buttonAnimation = StartCoroutine(Co_Sweep(delay));
    // Taken once at the start, so the flag stays true if the routine later ends without
    // StopRoutine.
    _animationHeld = _buttonAnimation.IsRunning();
}

void ButtonEffect::RestartAnimation(float delay) {
    RestLook();
    StartAnimation(delay);
}

void ButtonEffect::StopAnimation() { StopRoutine(); }

void ButtonEffect::Initialize() {
    StopRoutine();
    RestLook();
}

platform::Coroutine ButtonEffect::Co_Sweep(float delay) {
    // Each round ends where a new sweep with no delay would begin: one routine, repeating.
    for (;;) {
        co_await platform::WaitForSeconds(delay);
        if (platform::Transform* shine = _image.Get()) platform::Tween::ScaleX(shine, 1.0f, _timeForFiling);
        // Waits out the widening so that the fade starts at full width. With the default times a
        // round takes 0.5 + 0.5 + 3 = 4 seconds.
        co_await platform::WaitForSeconds(_timeForFiling);
        if (platform::Graphic* graphic = ShineGraphic()) platform::Tween::Fade(graphic, 0.0f, _timeForFiling);
        co_await platform::WaitForSeconds(_timeForFiling);
        // The fade left the opacity at 0, so without this the next sweep would widen an invisible
        // shine.
        RestLook();
        co_await platform::WaitForSeconds(_pauseBEtween);
        // The caller's delay applies to the first round only.
        delay = 0.0f;
    }
}
