#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"

#include <glm/glm.hpp>

// The coach's speech balloon bobs in place: a big jump, two small ones back and forth, a rest, again.
class BallonAnimation : public platform::Component {
public:
    static constexpr float JumpYBig = 25.0f;
    static constexpr float JumpYSmall = 5.0f;
    // Seconds of rest between two rounds of jumps.
    static constexpr float delay = 2.0f;
    // Seconds of the big jump; each small one takes half of it.
    static constexpr float jumpingTime = 0.3f;

    // down: the big jump goes downwards (a balloon below the coach).
    void StartAnimation(bool down);
    void StopAnimation();

    bool Running() const { return _running; }
    bool Down() const { return _down; }

private:
    void Jumps();
    platform::Coroutine Co_Rest();

    bool _down = false;
    bool _running = false;
    // Where the jumps start and end; a stop puts the balloon back there.
    glm::vec3 _rest{0.0f};
    platform::CoroutineHandle _waitCo;
};
