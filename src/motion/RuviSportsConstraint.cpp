/*
 * Binds the outfit's rotation constraints to the coach's joints by object name, once at start and
 * again in the first update after a request.
 */
#include "motion/RuviSportsConstraint.h"

#include "platform/runtime/GameObject.h"
#include "platform/anim/RotationConstraint.h"

#include <algorithm>

void RuviSportsConstraint::Start() {
    _cns = false;
    constraintChar();
}

void RuviSportsConstraint::Update() {
    if (!_cns) return;
    // Cleared before binding, so one request gives one binding rather than one per frame.
    _cns = false;
    constraintChar();
}

void RuviSportsConstraint::constraintChar() {
    if (!_dstModel) return;
    const auto joints = platform::GameObject::FindGameObjectsWithTag("Joints");
    for (platform::RotationConstraint* constraint :
         _dstModel->gameObject()->GetComponentsInChildren<platform::RotationConstraint>(true)) {
        const std::string& name = constraint->gameObject()->name();
        // Names must match exactly; if several tagged joints share a name, the first one found is
        // used.
        auto joint = std::find_if(joints.begin(), joints.end(),
                                  [&](const platform::GameObject* object) { return object->name() == name; });
        // A constraint without a matching joint keeps its sources and its active state.
        if (joint == joints.end()) continue;
        platform::ConstraintSource source;
        source.sourceTransform = (*joint)->transform();
        source.weight = 1.0f;
        constraint->AddSource(source);
        constraint->constraintActive = true;
    }
}
