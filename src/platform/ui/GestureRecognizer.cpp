/*
 * Remembers where a stroke began and judges it on release, by length and then by main axis.
 * Pinches carry no state here: the caller passes the distances for each step.
 */
#include "platform/ui/GestureRecognizer.h"

#include <cmath>

namespace platform {

void GestureRecognizer::PointerDown(const glm::vec2& position) {
    _start = position;
    _down = true;
}

void GestureRecognizer::PointerUp(const glm::vec2& position) {
    if (!_down) return;
    _down = false;
    const glm::vec2 stroke = position - _start;
    if (glm::length(stroke) < _minSwipeDistance) return;
    SwipeGesture swipe;
    swipe.start = _start;
    swipe.end = position;
    // A tie counts as horizontal, and positive y is up: (-120, 50) is Left.
    if (std::abs(stroke.x) >= std::abs(stroke.y)) swipe.direction = stroke.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    else swipe.direction = stroke.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
    _onSwipe.Invoke(swipe);
}

void GestureRecognizer::PinchStep(const glm::vec2& center, float previousDistance, float distance,
                                  float startDistance) {
    // Both are divisors below. With start 100, previous 120 and now 150, scale is 1.25 and
    // totalScale 1.5.
    if (previousDistance <= 0.0f || startDistance <= 0.0f) return;
    _onPinch.Invoke({center, distance / previousDistance, distance / startDistance});
}

void GestureRecognizer::Reset() {
    // Listeners go too, so they must be added again after a reset.
    _onSwipe.RemoveAllListeners();
    _onPinch.RemoveAllListeners();
    _minSwipeDistance = 100.0f;
    _start = glm::vec2(0.0f);
    _down = false;
}

} // namespace platform
