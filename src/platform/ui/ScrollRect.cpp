/*
 * Scrolls by moving the content's anchored position, which is the only record of where the view
 * stands. Drags, the wheel and inertia go through MoveBy, while SetNormalizedPosition writes the
 * position itself; both raise onValueChanged only when the content moved. The limits, x from
 * -range to 0 and y from 0 to range, hold because SetContent pins the content to the top-left
 * corner.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
    if (!content) return;
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* view = _viewport.Get()) return view;
    return dynamic_cast<RectTransform*>(transform());
}

// How far the content exceeds the view on each axis: 300 by 1000 in a view of 300 by 400 gives 0
// and 600. An axis on which the content fits gets 0 and cannot move.
glm::vec2 ScrollRect::Range() const {
    const RectTransform* content = _content.Get();
    const RectTransform* view = viewport();
    if (!content || !view) return glm::vec2(0.0f);
    return glm::max(content->rect().size() - view->rect().size(), glm::vec2(0.0f));
}

// Vertically 1 is the top and 0 the bottom: with a range of 600, an anchored y of 150 reads as
// 0.75. An axis without range reads as its start.
glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* content = _content.Get();
    if (!content) return {0.0f, 1.0f};
    const glm::vec2 range = Range();
    const glm::vec2 at = content->anchoredPosition();
    return {range.x > 0.0f ? -at.x / range.x : 0.0f, range.y > 0.0f ? 1.0f - at.y / range.y : 1.0f};
}

// Ignores the horizontal and vertical switches, which limit only MoveBy and the drag velocity.
void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const glm::vec2 range = Range();
    const glm::vec2 clamped = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
    const glm::vec2 before = content->anchoredPosition();
    content->SetAnchoredPosition({-clamped.x * range.x, (1.0f - clamped.y) * range.y});
    if (content->anchoredPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::MoveBy(glm::vec2 delta) {
    RectTransform* content = _content.Get();
    if (!content) return;
    if (!_horizontal) delta.x = 0.0f;
    if (!_vertical) delta.y = 0.0f;
    const glm::vec2 range = Range();
    glm::vec2 at = content->anchoredPosition() + delta;
    at.x = std::clamp(at.x, -range.x, 0.0f);
    at.y = std::clamp(at.y, 0.0f, range.y);
    if (at == content->anchoredPosition()) return;
    content->SetAnchoredPosition(at);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    _lastDragTime = Time::unscaledTimeAsDouble();
    onBeginDrag.Invoke(data);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging) return;
    MoveBy(data.delta);
    // A drag between frames has no time of its own: count it as one frame.
    const double now = Time::unscaledTimeAsDouble();
    // The floor also avoids dividing by zero: a step of 10 within the same frame counts as 600 per
    // second.
    const double dt = std::max(now - _lastDragTime, 1.0 / 60.0);
    _lastDragTime = now;
    _velocity = data.delta / static_cast<float>(dt);
    if (!_horizontal) _velocity.x = 0.0f;
    if (!_vertical) _velocity.y = 0.0f;
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (!_dragging) return;
    _dragging = false;
    // With inertia on, the last velocity stays and LateUpdate carries on from it.
    if (!_inertia) _velocity = glm::vec2(0.0f);
    onEndDrag.Invoke(data);
}

void ScrollRect::OnScroll(PointerEventData& data) { MoveBy({data.scrollDelta.x, -data.scrollDelta.y}); }

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (_dragging || dt <= 0.0f || _velocity == glm::vec2(0.0f)) return;
    MoveBy(_velocity * dt);
    _velocity *= std::pow(_decelerationRate, dt);
    // The decay alone would only creep towards zero, so it is cut off below 1.
    if (glm::length(_velocity) < 1.0f) _velocity = glm::vec2(0.0f);
}

// Listeners, the drag flag and the velocity are left out, so the copy starts at rest. Its
// references still point at the source's objects until RemapReferences exchanges them.
std::shared_ptr<Component> ScrollRect::Clone() const {
    auto copy = std::make_shared<ScrollRect>();
    copy->_content = _content;
    copy->_viewport = _viewport;
    copy->_horizontal = _horizontal;
    copy->_vertical = _vertical;
    copy->_inertia = _inertia;
    copy->_decelerationRate = _decelerationRate;
    return copy;
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    _content = map.Map(_content);
    _viewport = map.Map(_viewport);
}

} // namespace platform
