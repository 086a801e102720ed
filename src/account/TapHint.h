#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Toggle.h"

#include <functional>
#include <vector>

class HandAnimations;

// The tap hint of the onboarding questions: every few seconds, until the user has answered, the
// hand ticks an answer and unticks it again. The answers are locked while it does, so its taps
// never count as the user's.
struct TapHint {
    static constexpr float Wait = 5.0f;
    static constexpr float Pause = 0.45f;

    platform::Ref<HandAnimations> hand;
    std::vector<platform::Ref<platform::Toggle>> answers;
    int shown = 0; // the answer the hand ticks
    std::function<bool()> answered;
    // Runs when the answers are locked (true) and unlocked again (false).
    std::function<void(bool locked)> lock;

    // The repeating hint, run as a timed routine of owner.
    static platform::Coroutine Run(platform::Ref<platform::Component> owner, TapHint hint);

private:
    static platform::Coroutine Co_Untick(platform::Ref<platform::Component> owner, TapHint hint);
    void Lock(bool locked) const;
};
