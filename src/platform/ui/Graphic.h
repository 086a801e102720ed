#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/runtime/Component.h"

#include <glm/glm.hpp>

namespace platform {

class RectTransform;

// Something drawn in a view: a colour (red, green, blue, opacity in 0..1) and whether it takes touches.
class Graphic : public Component {
public:
    glm::vec4 color() const { return _color; }
    void SetColor(const glm::vec4& color) { SeeThroughChange(color.a); _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SeeThroughChange(alpha); _color.a = alpha; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    bool maskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }

    RectTransform* rectTransform() const;
    // Drawn now: active and enabled, with some opacity after the view groups above it.
    bool IsVisible() const;
    // Takes a touch at this screen point: a raycast target, active and enabled, inside its
    // rectangle, and no view group above it lets touches through.
    bool Raycast(const glm::vec2& screenPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    // The display shows only whether a graphic is see-through, so a fade is no change until it
    // reaches or leaves zero.
    void SeeThroughChange(float alpha) const {
        if ((alpha > 0.0f) != (_color.a > 0.0f)) ViewRevision::Bump(gameObject());
    }

    glm::vec4 _color{1.0f};
    bool _raycastTarget = true;
    bool _maskable = true;
};

} // namespace platform
