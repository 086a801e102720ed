/*
 * Loops a hand between a low point and its home by chaining tweens: Rest waits, Rise and Fall
 * move, and each completion calls the next. Awake has to run first, since it records the transform
 * and the home x and y from which the targets are built.
 */
#include "shell/effects/HandAnimation.h"

#include "platform/ui/Tween.h"

void HandAnimation::Awake() {
    _hand = transform();
    const glm::vec3 position = transform()->position();
    _origialPosition = {position.x, position.y};
}

// The home has no z of its own, so the hand's current z is passed through and a move leaves its
// depth alone.
glm::vec3 HandAnimation::At(glm::vec2 point) const { return {point.x, point.y, _hand->position().z}; }

void HandAnimation::StartRateHandAnimation() {
    if (!_hand) return;
    platform::Tween::Kill(_hand.Get());
    _hand->SetPosition(At(_origialPosition + LowOffset));
    Rest();
}

// Each move's completion starts the next, so one kill ends the whole loop.
void HandAnimation::Rest() {
    if (!_hand) return;
    // The hand already stands at this target, so the move is only a wait: 2 s at a period of 1,
    // which makes a whole cycle 4 s.
    platform::Tween::Move(_hand.Get(), At(_origialPosition + LowOffset), 2.0f * _ratePeriod).OnComplete([this] { Rise(); });
}

void HandAnimation::Rise() {
    if (!_hand) return;
    platform::Tween::Move(_hand.Get(), At(_origialPosition), _ratePeriod).OnComplete([this] { Fall(); });
}

void HandAnimation::Fall() {
    if (!_hand) return;
    platform::Tween::Move(_hand.Get(), At(_origialPosition + LowOffset), _ratePeriod).OnComplete([this] { Rest(); });
}

void HandAnimation::StopAnimation() {
    if (!_hand) return;
    platform::Tween::Kill(_hand.Get());
    _hand->SetLocalScale(glm::vec3(0.0f));
    Park();
}

void HandAnimation::Initialize() { Park(); }

void HandAnimation::Park() {
    if (!_hand) return;
    glm::vec3 local = _hand->localPosition();
    _hand->SetLocalPosition({ParkedX, local.y, local.z});
}
