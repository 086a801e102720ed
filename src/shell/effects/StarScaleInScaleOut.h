#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// A celebration star that pulses in and out endlessly until stopped.
class StarScaleInScaleOut : public platform::Component {
public:
    static constexpr float PeakScale = 1.1f;

    void Awake() override;

    // After delay seconds, pulses endlessly; a running pulse is replaced, not doubled.
    void StartScale(float delay);
    // Stops and hides the star at once.
    void StopAnimation();
    // Hides the star at once.
    void DefaultState();

    float _scaleTime = 0.5f;

private:
    void Grow();
    void Shrink();

    platform::Ref<platform::Transform> _star;
};
