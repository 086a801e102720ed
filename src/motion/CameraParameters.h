#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// On the root of every tour-stop scene: the stop's own camera pitch, (negative) distance, field of
// view and look target.
class CameraParameters : public platform::Component {
public:
    float Angle = 0.0f;
    float Distance = 0.0f;
    float CameraField = 60.0f;
    platform::Ref<platform::Transform> Target;

    std::shared_ptr<platform::Component> Clone() const override { return std::make_shared<CameraParameters>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;
};
