#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <glm/glm.hpp>

#include <functional>

namespace platform {
class Graphic;
class Image;
class RectTransform;
struct PointerEventData;
} // namespace platform

// The rotary minutes dial: a finger turns the element (clockwise as the angle grows) between the
// steering bounds; the owning screen glides it to a value and reads the minutes back from its
// rotation. A fill image follows the ring.
class Wheel : public platform::Component {
public:
    static constexpr float DefaultLerpTime = 0.5f;

    void Start() override;
    void Update() override;

    // The element's rotation about the normal in [0, 360), 0 read as 360.
    float Angle() const;
    bool WheelBeingHeld() const { return _wheelBeingHeld; }
    float WheelAngle() const { return _wheelAngle; }
    float LerpTime() const { return _lerpTime; }

    // Turns at once: no glide, no release action.
    void UpdateAngle(float angle);
    // Glides from the current angle to target (not bounded) with the current glide time.
    void MoveTo(float target);
    void SetWheelAngle(float angle, float time);
    void SetDefaultLerpTimeAndStopMoving();

    void OnPointerDown(const glm::vec2& position);
    void OnDrag(const glm::vec2& position);
    void OnPointerUp(const glm::vec2& position);

    platform::Ref<platform::Graphic> UIElement;
    platform::Ref<platform::Image> _fillWheel;
    bool _isInScrollView = false;
    float MinimumSteeringAngle = 20.0f;
    float MaximumSteeringAngle = 200.0f;
    bool IsMoving = false;
    // Run when the finger leaves the dial and when a glide ends.
    std::function<void()> OnWheelReleased;

private:
    void ComputeCenter();
    void Rotate(float angle);
    platform::RectTransform* Rect();

    platform::Ref<platform::RectTransform> _rect;
    glm::vec2 _centerPoint{0.0f};
    float _wheelAngle = 0.0f;
    float _wheelPrevAngle = 0.0f;
    bool _wheelBeingHeld = false;
    float _startValue = 0.0f;
    float _targetValue = 0.0f;
    float _startingLerpTime = 0.0f;
    float _lerpTime = DefaultLerpTime;
    bool _wired = false;
};
