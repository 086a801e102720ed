#pragma once
#include "platform/runtime/Component.h"
#include "platform/anim/IAnimatorIK.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

namespace platform {
class Animator;
}

// Places the coach's feet on targets and the knees toward hints set in the scene, while active.
class IkControlFoot : public platform::Component, public platform::IAnimatorIK {
public:
    platform::Animator* animator = nullptr;
    bool ikActive = false;
    platform::Ref<platform::Transform> footLeft, kneeLeft, footRight, kneeRight;
    float ikposblend = 0.0f;
    float ikrotblend = 0.0f;

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;
    void Activate();
    void Deactivate() { ikActive = false; }
};
