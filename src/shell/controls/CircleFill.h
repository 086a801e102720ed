#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Ref.h"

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
