/*
 * Turns a pointer position into a value by way of the 0..1 share of the width, and passes each
 * change through Set, which clamps, rounds and then notifies.
 */
#include "platform/ui/Slider.h"

#include "platform/runtime/ViewRevision.h"
#include "platform/runtime/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Slider::Set(float value, bool notify) {
    // Ordering the bounds first keeps std::clamp valid even while the minimum is above the
    // maximum.
    float clamped = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    if (_whole) clamped = std::round(clamped);
    if (!ViewRevision::Set(_value, clamped, gameObject())) return;
    if (notify) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const { return _max == _min ? 0.0f : (_value - _min) / (_max - _min); }

void Slider::SetNormalizedValue(float normalized) { SetValue(_min + (_max - _min) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    glm::vec2 local;
    if (!rect || !RectTransform::ScreenPointToLocalPointInRectangle(rect, data.position, local)) return;
    const Rect r = rect->rect();
    // With r.x -50 and width 200, a local x of 0 gives 0.25, or 2.5 on a 0..10 range.
    if (r.width > 0.0f) SetNormalizedValue((local.x - r.x) / r.width);
}

} // namespace platform
