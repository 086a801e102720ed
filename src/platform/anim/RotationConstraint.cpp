/*
 * Blends the world rotations of the live, positively weighted sources into one target and turns
 * the object toward it by the clamped constraint weight.
 */
#include "platform/anim/RotationConstraint.h"

#include <algorithm>

namespace platform {

int RotationConstraint::AddSource(const ConstraintSource& source) {
    _sources.push_back(source);
    return static_cast<int>(_sources.size()) - 1;
}

void RotationConstraint::RemoveSource(int index) {
    // Later sources move down one index, so indices handed out by AddSource for them no longer
    // fit.
    if (index >= 0 && index < sourceCount()) _sources.erase(_sources.begin() + index);
}

void RotationConstraint::Evaluate() {
    if (!constraintActive) return;
    // Weighted blend of unit quaternions, each turned into the first one's hemisphere.
    glm::quat sum(0.0f, 0.0f, 0.0f, 0.0f);
    glm::quat first(1.0f, 0.0f, 0.0f, 0.0f);
    float total = 0.0f;
    for (const auto& source : _sources) {
        Transform* target = source.sourceTransform.Get();
        if (!target || source.weight <= 0.0f) continue;
        glm::quat rotation = target->rotation();
        if (total == 0.0f) first = rotation;
        if (glm::dot(first, rotation) < 0.0f) rotation = -rotation;
        sum += rotation * source.weight;
        total += source.weight;
    }
    // Without a usable source the sum is the zero quaternion, which has no direction to normalise;
    // the object keeps its rotation.
    if (total <= 0.0f) return;
    const glm::quat blended = glm::normalize(sum);
    const float share = std::clamp(weight, 0.0f, 1.0f);
    transform()->SetRotation(glm::slerp(transform()->rotation(), blended, share));
}

} // namespace platform
