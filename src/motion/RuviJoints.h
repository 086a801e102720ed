#pragma once
#include "platform/runtime/Component.h"

// Corrects one joint after each animation pass: its rotation becomes a turn about X alone.
class RuviJoints : public platform::Component {
public:
    // Degrees, set in the scene.
    float rotate = 0.0f;

    void LateUpdate() override;
};
