/*
 * Holds a number within two bounds and moves it with the pointer. Presses and drags both go
 * through FollowPointer, so a press alone already moves the value. The stored value is fitted
 * again whenever a bound or the whole-number rule changes.
 */
#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A value between minValue and maxValue, dragged left to right across the control.
class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;

    Slider() = default;
    // The listeners of onValueChanged are not copied, so a clone starts with none; a field added
    // later must be listed here too.
    Slider(const Slider& other) : Selectable(other), _min(other._min), _max(other._max), _whole(other._whole), _value(other._value) {}

    float value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);
    float minValue() const { return _min; }
    // Fitting to a new bound is silent: with value 0.8, a maximum of 0.5 leaves 0.5 and calls no
    // listener.
    void SetMinValue(float min) { ViewRevision::Set(_min, min, gameObject()); Set(_value, false); }
    float maxValue() const { return _max; }
    void SetMaxValue(float max) { ViewRevision::Set(_max, max, gameObject()); Set(_value, false); }
    bool wholeNumbers() const { return _whole; }
    void SetWholeNumbers(bool whole) { _whole = whole; Set(_value, false); }

    unsigned HandledPointerEvents() const override { return PointerDown | AllDrag; }
    void OnPointerDown(PointerEventData& data) override { FollowPointer(data); }
    void OnDrag(PointerEventData& data) override { FollowPointer(data); }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Slider>(*this); }

private:
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& data);

    float _min = 0.0f;
    float _max = 1.0f;
    bool _whole = false;
    float _value = 0.0f;
};

} // namespace platform
