/*
 * Drives the beat from a coroutine that starts a scale tween and then waits by the clock, because
 * starting a tween does not hold the coroutine up. The loop has no exit of its own.
 */
#include "shell/effects/HeartBeating.h"

#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"

#include <glm/glm.hpp>

void HeartBeating::StartBeating(float delay) { StartCoroutine(Co_Beat(delay)); }

platform::Coroutine HeartBeating::Co_Beat(float delay) {
    transform()->SetLocalScale(glm::vec3(0.0f));
    co_await platform::WaitForSeconds(delay);
    platform::Tween::Scale(transform(), _beat, _startBeatTime);
    co_await platform::WaitForSeconds(_startBeatTime);
    platform::Tween::Scale(transform(), 1.0f, _time);
    // The pause is counted from the start of the return, so 0.6 s with a 0.2 s return leaves 0.4 s
    // at rest.
    co_await platform::WaitForSeconds(_pause);
    for (;;) {
        platform::Tween::Scale(transform(), _beat, _time);
        co_await platform::WaitForSeconds(_time);
        platform::Tween::Scale(transform(), 1.0f, _time);
        co_await platform::WaitForSeconds(_pause);
    }
}
