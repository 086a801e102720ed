/*
 * Start hides the button at scale 0, and ScaleAndBounce chains two tweens to bring it in.
 */
#include "shell/effects/ButtonScaleAndBounce.h"

#include "platform/ui/Tween.h"

#include <glm/glm.hpp>

platform::Transform* ButtonScaleAndBounce::Target() const {
    platform::Transform* button = _button.Get();
    return button ? button : transform();
}

void ButtonScaleAndBounce::Start() {
    _button = transform();
    _button->SetLocalScale(glm::vec3(0.0f));
}

void ButtonScaleAndBounce::ScaleAndBounce() {
    // The Ref is captured so the completion step can check that the button still exists. With
    // _scaleTime 0.6 the settling takes 0.3 seconds, 0.9 in all.
    platform::Ref<platform::Transform> button(Target());
    const float settleTime = _scaleTime / 2.0f;
    platform::Tween::Scale(button.Get(), Overshoot, _scaleTime).OnComplete([button, settleTime] {
        if (button) platform::Tween::Scale(button.Get(), 1.0f, settleTime);
    });
}
