#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A viewport over a larger content view, moved by drags and gliding on after them. The content
// is pinned at the viewport's top-left (pivot and anchors (0, 1)); the normalised position is 0..1
// per axis: x 0 left, y 1 top.
class ScrollRect : public Component, public IPointerHandler {
public:
    UiEvent<glm::vec2> onValueChanged;
    UiEvent<PointerEventData&> onBeginDrag;
    UiEvent<PointerEventData&> onEndDrag;

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    // The visible area: the viewport set, else this object's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    // The share of velocity left after one second.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(const glm::vec2& position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    // Content movement in pixels per second (set by drags, decays in the frame loop).
    glm::vec2 velocity() const { return _velocity; }
    void SetVelocity(const glm::vec2& velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool isDragging() const { return _dragging; }

    unsigned HandledPointerEvents() const override { return AllDrag | Scroll; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;

    std::shared_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

private:
    // How far the content can move on each axis.
    glm::vec2 Range() const;
    void MoveBy(glm::vec2 delta);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    double _lastDragTime = 0.0;
};

} // namespace platform
