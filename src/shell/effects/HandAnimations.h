#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

#include <functional>
#include <string>
#include <vector>

// The onboarding tap hint: a hand that slides in, taps with expanding ripple circles and fades
// away. The picture named "Finger" is the finger and must be the last picture under the hand.
class HandAnimations : public platform::Component {
public:
    using Action = std::function<void()>;

    inline static const std::string FingerName = "Finger";
    static constexpr float ParkedX = 500.0f;
    static constexpr float PressedScale = 0.8f;

    void Awake() override;

    // Slides the hand to the resting x. The callback is not run: callers wait the move themselves.
    void MoveHandToOriginalPosition(Action afterMoveCallback);
    // One tap; clickCallback runs when the finger springs back.
    void ClickAnimation(Action clickCallback);
    // Hides the circles at once and fades the hand out after hideAfter seconds.
    void DisableHand(float hideAfter);

    platform::Ref<platform::Transform> _originalPosition;
    float _movePeriod = 0.45f;
    float _clickPeriod = 0.45f;
    float _hidePeriod = 0.45f;

    const std::vector<platform::Ref<platform::Image>>& FingerCircles() const { return _fingerCircles; }

private:
    static bool IsFinger(const platform::Image& picture) { return picture.name() == FingerName; }
    void FingerDefault();
    void HideHand();
    void ResetHand();
    void Park();

    platform::Ref<platform::Transform> _hand;
    std::vector<platform::Ref<platform::Image>> _fingerCircles;
    Action _clickCallback;
};
