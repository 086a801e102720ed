/*
 * Run repeats a round of two clicks: the first ticks the shown answer and starts Co_Untick, whose
 * click unticks it, sends the hand away and unlocks the answers. Owner and hand are tested again
 * after the waits, since either may be gone by then.
 */
#include "account/TapHint.h"

#include "platform/runtime/WaitForSeconds.h"
#include "shell/effects/HandAnimations.h"

void TapHint::Lock(bool locked) const {
    for (const auto& answer : answers)
        if (answer) answer->SetInteractable(!locked);
    if (lock) lock(locked);
}

// Both arguments are taken by value, so the coroutine keeps its own copies across the waits.
platform::Coroutine TapHint::Run(platform::Ref<platform::Component> owner, TapHint hint) {
    while (true) {
        co_await platform::WaitForSeconds(Wait);
        if (!owner || !hint.hand || (hint.answered && hint.answered())) co_return;
        hint.Lock(true);
        hint.hand->MoveHandToOriginalPosition({});
        co_await platform::WaitForSeconds(Pause);
        if (!owner || !hint.hand) co_return;
        hint.hand->ClickAnimation([owner, hint] {
            if (!owner || !hint.hand) return;
            // shown must be a valid index into answers; a null entry there is skipped.
            if (auto& answer = hint.answers[hint.shown]) answer->SetIsOn(true);
            owner->StartCoroutine(Co_Untick(owner, hint));
        });
        co_await platform::WaitForSeconds(Pause);
    }
}

platform::Coroutine TapHint::Co_Untick(platform::Ref<platform::Component> owner, TapHint hint) {
    co_await platform::WaitForSeconds(Pause);
    if (!owner || !hint.hand) co_return;
    hint.hand->ClickAnimation([owner, hint] {
        if (!owner || !hint.hand) return;
        if (auto& answer = hint.answers[hint.shown]) answer->SetIsOn(false);
        hint.hand->DisableHand(Pause);
        hint.Lock(false);
    });
}
