#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"

#include <functional>

// The press bounce every button plays before its action: down to bounce x scale and back, then the action.
class BounceButton : public platform::Component {
public:
    using Action = std::function<void()>;

    // The pressed scale as a factor of the rest scale.
    float bounce = 0.8f;
    float scale = 1.0f;

    // The callback runs 0.35 s of game time later. Nothing runs on an inactive object. A call while a
    // bounce runs is ignored and its callback dropped, so one tap never runs an action twice.
    void BounceButtonAnimation(Action returnCallback);
    bool IsBouncing() const { return _bouncing && _bounceRoutine.IsRunning(); }

    static constexpr float PressTime = 0.1f;
    static constexpr float ReleaseTime = 0.25f;

private:
    platform::Coroutine Co_Bounce();

    Action _returnCallback;
    platform::CoroutineHandle _bounceRoutine;
    bool _bouncing = false;
};
