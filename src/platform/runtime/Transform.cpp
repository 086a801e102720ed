/*
 * Derives world placement from the local position, rotation and scale by walking up the parents on
 * each call; nothing is cached, so a moved parent shows at once. World setters convert back to
 * local values through the parent's inverse. Parent and child links live in the GameObject, and
 * the hierarchy methods pass calls on to it.
 */
#include "platform/runtime/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace platform {
namespace {
// fmod keeps the sign, so -90 becomes 270 after the first correction.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative such as -1e-8 plus 360 rounds to exactly 360 in float, which this turns into
    // 0.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
} // namespace

// The rightmost factor acts first. EulerFromQuaternion extracts in the same YXZ order, so the two
// must change together.
glm::quat Transform::QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::EulerFromQuaternion(const glm::quat& rotation) {
    float y = 0.0f, x = 0.0f, z = 0.0f;
    // The extraction hands back y, x, z; the return puts them in x, y, z order.
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::mat4 Transform::ParentMatrix() const {
    const Transform* up = parent();
    return up ? up->localToWorldMatrix() : glm::mat4(1.0f);
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition()) * glm::mat4_cast(_localRotation);
    // Scale acts first, then rotation, then translation: with no rotation or parent, scale 2 and
    // position 5 on X take local 1 to 7.
    return ParentMatrix() * glm::scale(local, _localScale);
}

// Goes through the virtual localPosition, so a subclass that overrides it is respected.
glm::vec3 Transform::position() const { return glm::vec3(ParentMatrix() * glm::vec4(localPosition(), 1.0f)); }

void Transform::SetPosition(const glm::vec3& position) {
    // Needs an invertible parent matrix, so no ancestor may have a zero scale.
    SetLocalPosition(glm::vec3(glm::inverse(ParentMatrix()) * glm::vec4(position, 1.0f)));
}

glm::quat Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* up = parent();
    // World is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

glm::vec3 Transform::lossyScale() const {
    const glm::mat3 world(localToWorldMatrix());
    // A rotation's transpose is its inverse, so this strips the rotation and leaves the scale on
    // the diagonal.
    const glm::mat3 scaled = glm::transpose(glm::mat3_cast(rotation())) * world;
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    if (glm::length(direction) < 1e-6f) return;
    const glm::vec3 forward = glm::normalize(direction);
    // With up on Y and forward on Z this gives +X, as the axes require; the reverse order would
    // give -X.
    glm::vec3 right = glm::cross(worldUp, forward);
    // The cross product vanishes when forward and the hint are parallel, and normalizing it would
    // then divide by zero.
    if (glm::length(right) < 1e-6f) {
        // Looking along the up hint: any perpendicular will do.
        right = glm::cross(std::abs(forward.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), forward);
    }
    right = glm::normalize(right);
    // Already of unit length, since forward and right are perpendicular unit vectors.
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    // Inverts the whole matrix, so every scale from here up to the root must be nonzero.
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(point, 1.0f));
}

Transform* Transform::parent() const {
    // Null for a root object, and also while the transform has no object.
    GameObject* object = gameObject();
    return object && object->parent() ? object->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject()->GetChild(index);
    return child ? child->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* found = gameObject()->FindChild(path);
    return found ? found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }

} // namespace platform
