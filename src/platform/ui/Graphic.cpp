/*
 * Decides whether a graphic shows and whether it takes a touch, each from its own state plus the
 * canvas groups above it.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::IsVisible() const {
    return isActiveAndEnabled() && _color.a > 0.0f && CanvasGroup::EffectiveAlpha(gameObject()) > 0.0f;
}

bool Graphic::Raycast(const glm::vec2& screenPoint) const {
    // Opacity is not asked here, so a fully see-through graphic still takes touches.
    if (!_raycastTarget || !isActiveAndEnabled()) return false;
    const RectTransform* rect = rectTransform();
    if (!rect || !RectTransform::RectangleContainsScreenPoint(rect, screenPoint)) return false;
    return CanvasGroup::AllowsRaycasts(gameObject());
}

} // namespace platform
