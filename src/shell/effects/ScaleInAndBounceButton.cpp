/*
 * Pops an element in with a coroutine that times two scale tweens, and keeps its handle so that
 * the pop-in can be stopped midway.
 */
#include "shell/effects/ScaleInAndBounceButton.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"

#include <glm/glm.hpp>

void ScaleInAndBounceButton::ScaleInAndBounce() { _bounceCoorutine = StartCoroutine(Co_ScaleInAndBounce()); }

void ScaleInAndBounceButton::StopAnimation() {
    // Killing the tweens alone would not be enough: the waiting coroutine would still start the
    // second one.
    if (_bounceCoorutine.IsRunning()) StopCoroutine(_bounceCoorutine);
    _bounceCoorutine = {};
    platform::Tween::Kill(gameObject(), false);
}

platform::Coroutine ScaleInAndBounceButton::Co_ScaleInAndBounce() {
    transform()->SetLocalScale(glm::vec3(0.0f));
    platform::Tween::Scale(transform(), bounce1, scaleTime);
    co_await platform::WaitForSeconds(scaleTime);
    platform::Tween::Scale(transform(), 1.0f, bounceTime);
}
