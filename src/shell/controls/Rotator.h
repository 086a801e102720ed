#pragma once
#include "platform/runtime/Component.h"

// A spinner: turns its object about its forward axis by Speed degrees every frame.
class Rotator : public platform::Component {
public:
    void Update() override;

    float Speed = 0.1f;
};
