#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// Makes the sports outfit follow the coach's joints: each rotation constraint in the outfit takes the
// scene object tagged "Joints" that bears its object's name as a source.
class RuviSportsConstraint : public platform::Component {
public:
    // Set in the scene: the coach's model (not read) and the root of the sports outfit.
    void SetModels(platform::Transform* srcModel, platform::Transform* dstModel) {
        _srcModel = srcModel;
        _dstModel = dstModel;
    }
    // Binds again in the next frame.
    void BindAgain() { _cns = true; }

    void Start() override;
    void Update() override;
    void constraintChar();

private:
    platform::Ref<platform::Transform> _srcModel;
    platform::Ref<platform::Transform> _dstModel;
    bool _cns = false;
};
