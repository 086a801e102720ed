#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"

// A circular fill that follows a dial's fill, with the arc's two ends turned to match.
class CircleFill : public platform::Component {
public:
    void Update() override;
    void FillCircleValue(float fill);

    platform::Ref<platform::Image> _wheelImage;
    platform::Ref<platform::Image> circleFillImage;
    platform::Ref<platform::RectTransform> handlerEdgeImage;
    platform::Ref<platform::RectTransform> fillHandler;
};
