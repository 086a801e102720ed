#pragma once
#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Tweener.h"

// The zoom of one picker grid (and the vertical collapse of the whole control): zooming out
// grows the grid to four times its size while it fades away, uncovering the grid below it.
class PickerTweens : public platform::Component {
public:
    static constexpr float AnimatedDuration = 1.0f;
    static constexpr float ZoomedScale = 4.0f;

    void ZoomOut(bool showAnimation);
    void ZoomIn(bool showAnimation);
    // Collapse the control vertically and bring it back; the picker itself does not use them.
    void ShrinkOut(bool showAnimation);
    void ShrinkIn(bool showAnimation);
    void startShrunk();

    bool isTweenRunning() const { return isRunning; }
    bool canZoomOut() const { return isSmall; }
    bool canShrink() const { return isFull; }

    bool isRunning = false;
    float duration = 0.0f;
    // At its normal size and visible.
    bool isSmall = true;
    // Not collapsed.
    bool isFull = true;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<PickerTweens>(*this); }

private:
    platform::CanvasGroup* Group();
    void Zoom(float fromScale, float toScale, float fromAlpha, float toAlpha, bool small);
    void Shrink(float from, float to, bool full);
};
