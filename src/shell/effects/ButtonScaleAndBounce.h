#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// A pop-in from the scale 0 the component sets when it starts: to 1.1, then back to 1 in half the time.
class ButtonScaleAndBounce : public platform::Component {
public:
    void Start() override;
    void ScaleAndBounce();

    float _scaleTime = 0.6f;

    static constexpr float Overshoot = 1.1f;

private:
    platform::Transform* Target() const;

    platform::Ref<platform::Transform> _button;
};
