#pragma once
#include "platform/base/Rect.h"
#include "platform/runtime/Transform.h"

#include <array>

namespace platform {

// Placement of a view inside its parent's rectangle. The anchors are fractions of the parent
// rectangle; anchoredPosition is the pivot's offset from the anchor reference point; sizeDelta is
// what the rectangle adds to the anchors' span. A rect whose parent has no RectTransform sits in
// the screen (the overlay canvas): screen pixels are world units, origin bottom-left.
class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    glm::vec2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const glm::vec2& anchor) { _anchorMin = anchor; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const glm::vec2& anchor) { _anchorMax = anchor; }
    glm::vec2 pivot() const { return _pivot; }
    void SetPivot(const glm::vec2& pivot) { _pivot = pivot; }
    glm::vec2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& position) { _anchoredPosition = position; }
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const glm::vec2& size) { _sizeDelta = size; }
    // Stretches over the whole parent rectangle.
    void StretchToParent();

    // This view's rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // Local position follows the anchors: reading derives it, writing moves anchoredPosition.
    glm::vec3 localPosition() const override;
    void SetLocalPosition(const glm::vec3& position) override;

    // For the overlay canvas, screen pixels equal world units.
    static glm::vec2 WorldToScreenPoint(const glm::vec3& world) { return {world.x, world.y}; }
    // The screen point in the local space of rect; false when rect is missing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const glm::vec2& screenPoint,
                                                   glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const glm::vec2& screenPoint);

    std::shared_ptr<Component> Clone() const override { return std::make_shared<RectTransform>(*this); }

private:
    // The rectangle this one is anchored in, in the parent's local space.
    Rect ParentRect() const;

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
    float _localZ = 0.0f;
};

} // namespace platform
