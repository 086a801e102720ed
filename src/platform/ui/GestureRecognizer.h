#pragma once
#include "platform/ui/UiEvent.h"

#include <glm/glm.hpp>

namespace platform {

enum class SwipeDirection { Left, Right, Up, Down };

struct SwipeGesture {
    SwipeDirection direction = SwipeDirection::Left;
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};
};

struct PinchGesture {
    glm::vec2 center{0.0f};
    float scale = 1.0f;      // finger distance now over the previous step's
    float totalScale = 1.0f; // over the distance when the pinch began
};

// Turns pointer strokes into swipes and two-finger moves into pinches. Fed by Input.
class GestureRecognizer {
public:
    static UiEvent<const SwipeGesture&>& onSwipe() { return _onSwipe; }
    static UiEvent<const PinchGesture&>& onPinch() { return _onPinch; }

    // A stroke at least this long (screen pixels) is a swipe.
    static float minSwipeDistance() { return _minSwipeDistance; }
    static void SetMinSwipeDistance(float pixels) { _minSwipeDistance = pixels; }

    static void PointerDown(const glm::vec2& position);
    static void PointerUp(const glm::vec2& position);
    static void PinchStep(const glm::vec2& center, float previousDistance, float distance, float startDistance);

    static void Reset();

private:
    static inline UiEvent<const SwipeGesture&> _onSwipe;
    static inline UiEvent<const PinchGesture&> _onPinch;
    static inline float _minSwipeDistance = 100.0f;
    static inline glm::vec2 _start{0.0f};
    static inline bool _down = false;
};

} // namespace platform
