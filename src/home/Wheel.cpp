/*
 * Turns pointer positions into the rotation of one UI element and glides that element to a given
 * angle. Start wires the pointer events and finds the centre; drags then go through
 * WheelMath::DragStep into _wheelAngle, while MoveTo notes a start, a target and a time that
 * Update plays out frame by frame. Both paths end in Rotate and then in OnWheelReleased. Angle
 * reads the element's own rotation, so the fill follows a glide while _wheelAngle still holds the
 * old value.
 */
#include "home/Wheel.h"

#include "home/WheelMath.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Time.h"

void Wheel::Start() {
    if (!UIElement) UIElement = gameObject()->GetComponent<platform::Graphic>();
    if (auto* element = UIElement.Get()) {
        _rect = element->gameObject()->GetComponent<platform::RectTransform>();
        // Listeners are added once even if Start runs again; a second set would run
        // OnWheelReleased twice for each release.
        if (!_wired) {
            _wired = true;
            auto* events = element->gameObject()->GetComponent<platform::PointerEvents>();
            if (!events) events = element->gameObject()->AddComponent<platform::PointerEvents>();
            // The events component sits on the element's object, so the listeners hold a Ref and
            // test it, rather than a bare this, in case the wheel goes first.
            platform::Ref<Wheel> self(this);
            events->onPointerDown.AddListener([self](platform::PointerEventData& data) {
                if (self) self->OnPointerDown(data.position);
            });
            events->onDrag.AddListener([self](platform::PointerEventData& data) {
                if (self) self->OnDrag(data.position);
            });
            events->onPointerUp.AddListener([self](platform::PointerEventData& data) {
                if (self) self->OnPointerUp(data.position);
            });
        }
    }
    ComputeCenter();
}

platform::RectTransform* Wheel::Rect() {
    if (!_rect && UIElement) _rect = UIElement->gameObject()->GetComponent<platform::RectTransform>();
    return _rect.Get();
}

void Wheel::ComputeCenter() {
    auto* rect = Rect();
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    const glm::vec2 bottomLeft = platform::RectTransform::WorldToScreenPoint(corners[0]);
    const glm::vec2 topRight = platform::RectTransform::WorldToScreenPoint(corners[2]);
    // The two corners are opposite ends of a diagonal, so their midpoint is the centre however far
    // the element is turned: (100, 200) and (300, 400) give (200, 300).
    _centerPoint = (bottomLeft + topRight) * 0.5f;
}

void Wheel::Rotate(float angle) {
    // Rotation about the normal grows anticlockwise, hence the minus sign. An angle of 90 is read
    // back as 270, which WheelMath shows as 15 minutes.
    if (auto* rect = Rect()) rect->SetLocalEulerAngles({0.0f, 0.0f, -angle});
}

float Wheel::Angle() const {
    const auto* rect = _rect.Get();
    return WheelMath::NormalizeReading(rect ? rect->localEulerAngles().z : 0.0f);
}

void Wheel::UpdateAngle(float angle) {
    // Both values move together so that the next drag step starts from here. A glide in progress
    // keeps running and writes its own angle in Update, so stop it first if this angle has to
    // stay.
    _wheelAngle = angle;
    _wheelPrevAngle = angle;
    Rotate(angle);
}

void Wheel::MoveTo(float target) {
    _startValue = _wheelAngle;
    _targetValue = target;
    _startingLerpTime = platform::Time::time();
    IsMoving = true;
}

void Wheel::SetWheelAngle(float angle, float time) {
    // The time stays in force for later MoveTo calls until SetDefaultLerpTimeAndStopMoving
    // restores the default.
    _lerpTime = time;
    MoveTo(angle);
}

void Wheel::SetDefaultLerpTimeAndStopMoving() {
    IsMoving = false;
    _lerpTime = DefaultLerpTime;
}

void Wheel::OnPointerDown(const glm::vec2& position) {
    IsMoving = false;
    _wheelBeingHeld = true;
    // Taking the finger's direction as the starting point keeps the dial from jumping: the first
    // drag turns it by the movement since the press, not by the finger's position.
    _wheelPrevAngle = WheelMath::TouchDirection(position, _centerPoint);
}

void Wheel::OnDrag(const glm::vec2& position) {
    // Scrolling can move the dial under the finger, which would leave the stored centre out of
    // date.
    if (_isInScrollView) ComputeCenter();
    const auto step = WheelMath::DragStep(_wheelAngle, _wheelPrevAngle, position, _centerPoint, MinimumSteeringAngle,
                                          MaximumSteeringAngle);
    _wheelAngle = step.Angle;
    _wheelPrevAngle = step.PrevAngle;
    Rotate(_wheelAngle);
}

void Wheel::OnPointerUp(const glm::vec2& position) {
    OnDrag(position);
    // The action is copied before it is called, so it may replace OnWheelReleased while it runs.
    // WheelBeingHeld still reads true inside it.
    if (auto released = OnWheelReleased) released();
    _wheelBeingHeld = false;
}

void Wheel::Update() {
    if (IsMoving) {
        bool done = false;
        const float angle = WheelMath::Glide(_startValue, _targetValue, platform::Time::time() - _startingLerpTime,
                                             _lerpTime, done);
        Rotate(angle);
        if (done) {
            // Cleared before the release action runs, so that action may start another glide
            // without it being cancelled here.
            IsMoving = false;
            _wheelAngle = _targetValue;
            _wheelPrevAngle = _targetValue;
            Rotate(_targetValue);
            ComputeCenter();
            if (auto released = OnWheelReleased) released();
        }
    }
    // Runs in each frame, glide or not, so drags are followed too: a reading of 270 fills a
    // quarter, and 360 empties the ring.
    if (auto* fill = _fillWheel.Get()) fill->SetFillAmount(1.0f - Angle() / 360.0f);
}
