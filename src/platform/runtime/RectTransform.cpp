/*
 * Works out a view's rectangle and position from its anchors on every read, so a resized parent or
 * screen takes effect without an update step. Each size query climbs through ParentRect until the
 * parents run out or one is not a RectTransform.
 */
#include "platform/runtime/RectTransform.h"

#include "platform/runtime/Screen.h"

#include <cmath>

namespace platform {

Rect RectTransform::ParentRect() const {
    const Transform* up = parent();
    if (!up) return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (const auto* rectParent = dynamic_cast<const RectTransform*>(up)) return rectParent->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect parentRect = ParentRect();
    // Per axis: a parent 800 wide, anchors 0.25 and 0.75 and a sizeDelta of 20 give 400 + 20 =
    // 420; with pivot 0.5 the left edge is at -210.
    const glm::vec2 size = parentRect.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The pivot can stay as it is: with anchors 0 and 1 the reference point lies at the same fraction
// of the parent.
void RectTransform::StretchToParent() {
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _sizeDelta = glm::vec2(0.0f);
    _anchoredPosition = glm::vec2(0.0f);
}

namespace {
// Where the pivot sits in the parent before anchoredPosition moves it.
glm::vec2 AnchorReference(const Rect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot) {
    // With a parent from x = -400, 800 wide, and anchors 0.25 and 0.75, pivot 0 gives -200 and
    // pivot 0.5 gives 0.
    return parentRect.min() + parentRect.size() * glm::mix(anchorMin, anchorMax, pivot);
}
} // namespace

glm::vec3 RectTransform::localPosition() const {
    const glm::vec2 reference = AnchorReference(ParentRect(), _anchorMin, _anchorMax, _pivot);
    return {reference + _anchoredPosition, _localZ};
}

void RectTransform::SetLocalPosition(const glm::vec3& position) {
    const glm::vec2 reference = AnchorReference(ParentRect(), _anchorMin, _anchorMax, _pivot);
    // Inverts localPosition for the current parent rectangle and anchors; changing those later
    // moves the view again.
    _anchoredPosition = glm::vec2(position) - reference;
    _localZ = position.z;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::mat4 world = localToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const glm::vec2& screenPoint,
                                                       glm::vec2& localPoint) {
    if (!rect) return false;
    // Cast the screen point along +Z onto the rect's plane.
    const glm::vec3 normal = rect->forward();
    // The plane is edge-on to the ray, so the division below would blow up; localPoint is left
    // unwritten.
    if (std::abs(normal.z) < 1e-6f) return false;
    const glm::vec3 origin(screenPoint, 0.0f);
    // The ray runs along (0, 0, 1), so each unit travelled gains normal.z towards the plane.
    const float distance = glm::dot(rect->position() - origin, normal) / normal.z;
    const glm::vec3 hit = origin + glm::vec3(0.0f, 0.0f, distance);
    localPoint = glm::vec2(rect->InverseTransformPoint(hit));
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform* rect, const glm::vec2& screenPoint) {
    glm::vec2 local;
    // The order matters: local is set only when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

} // namespace platform
