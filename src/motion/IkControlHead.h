#pragma once
#include "platform/runtime/Component.h"
#include "platform/anim/IAnimatorIK.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

namespace platform {
class Animator;
}

// Turns the coach's head toward the camera while the animator flag "CamFollow" is set, fading the
// look-at in and out over two thirds of a second.
class IkControlHead : public platform::Component, public platform::IAnimatorIK {
public:
    static constexpr float MaxWeight = 0.5f;
    static constexpr float FadeRate = 1.5f;

    platform::Animator* animator = nullptr;
    platform::Ref<platform::Transform> camPos;
    platform::Ref<platform::Transform> headPos;
    float ikposblend = 0.0f;
    bool headActive = false;
    float blend = 0.0f;
    float startTime = 0.0f;
    bool ikActive = true;
    bool headBlend = false;

    void Start() override;
    void Update() override;
    void OnAnimatorIK(int layerIndex) override;
    void Activate();
    void Deactivate();
};
