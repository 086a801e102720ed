/*
 * Loops by handing over between a tween and a coroutine: Jumps plays three jumps, its completion
 * starts Co_Rest, and that calls Jumps again. Both hand-overs test _running, so a stop ends the
 * loop.
 */
#include "home/BallonAnimation.h"

#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/Tween.h"

void BallonAnimation::StartAnimation(bool down) {
    // Stopping first returns a balloon caught in mid-jump, so _rest is not read from a point in
    // the air.
    StopAnimation();
    _down = down;
    _running = true;
    _rest = transform()->localPosition();
    Jumps();
}

void BallonAnimation::StopAnimation() {
    StopCoroutine(_waitCo);
    platform::Tween::Kill(transform());
    // A jump cut short would leave the balloon off its place, and the next start would keep that.
    if (_running) transform()->SetLocalPosition(_rest);
    _running = false;
}

void BallonAnimation::Jumps() {
    platform::Transform* balloon = transform();
    // With down set the three heights are -25, 5 and -5; otherwise 25, -5 and 5.
    const float way = _down ? -1.0f : 1.0f;
    platform::Ref<BallonAnimation> self(this);
    platform::Tween::NewSequence()
        .Append(platform::Tween::LocalJump(balloon, _rest, way * JumpYBig, 1, jumpingTime))
        .Append(platform::Tween::LocalJump(balloon, _rest, -way * JumpYSmall, 1, jumpingTime / 2.0f))
        .Append(platform::Tween::LocalJump(balloon, _rest, way * JumpYSmall, 1, jumpingTime / 2.0f))
        .SetTarget(balloon)
        .OnComplete([self] {
            if (self && self->_running) self->_waitCo = self->StartCoroutine(self->Co_Rest());
        });
}

platform::Coroutine BallonAnimation::Co_Rest() {
    co_await platform::WaitForSeconds(delay);
    if (_running) Jumps();
}
