/*
 * Copies the wheel image's fill to the circle each frame and turns the two ends by matching
 * angles.
 */
#include "shell/controls/CircleFill.h"

void CircleFill::Update() {
    if (!_wheelImage) return;
    const float fill = _wheelImage->fillAmount();
    if (circleFillImage) circleFillImage->SetFillAmount(fill);
    FillCircleValue(fill);
}

void CircleFill::FillCircleValue(float fill) {
    // A fill of 0.25 gives 90 degrees: fillHandler turns to -90 and handlerEdgeImage to +90.
    const float angle = fill * 360.0f;
    if (fillHandler) fillHandler->SetLocalEulerAngles({0.0f, 0.0f, -angle});
    if (handlerEdgeImage) handlerEdgeImage->SetLocalEulerAngles({0.0f, 0.0f, angle});
}
