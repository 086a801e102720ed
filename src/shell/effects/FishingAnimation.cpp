/*
 * Starts one element's tween, waits _delay, then goes on to the next; empty entries still use up
 * their delay. Don't resize _elements meanwhile, as the loop's iterators live across the waits.
 */
#include "shell/effects/FishingAnimation.h"

#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"

void FishingAnimation::StartFishing(float to) { StartCoroutine(Co_StartFishing(to)); }

platform::Coroutine FishingAnimation::Co_StartFishing(float to) {
    for (const auto& element : _elements) {
        if (element) platform::Tween::LocalMoveX(element.Get(), to, _moveTime);
        co_await platform::WaitForSeconds(_delay);
    }
}
