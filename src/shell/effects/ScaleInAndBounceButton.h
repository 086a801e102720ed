#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"

// A pop-in: from nothing to an overshoot, then back to 1.
class ScaleInAndBounceButton : public platform::Component {
public:
    float bounce1 = 1.0f;    // overshoot scale
    float scaleTime = 0.0f;  // time to the overshoot
    float bounceTime = 0.0f; // time back to 1
    float bounce2 = 0.0f;    // nothing reads it

    void ScaleInAndBounce();
    // Stops the pop-in and its tweens where they are.
    void StopAnimation();

private:
    platform::Coroutine Co_ScaleInAndBounce();

    platform::CoroutineHandle _bounceCoorutine;
};
