#pragma once
#include "platform/runtime/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// Placement of a scene object relative to its parent. Axes as in the engine: +X right, +Y up,
// +Z forward. Euler angles are degrees applied Z first, then X, then Y.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other) = default;
    ~Transform() override = default;

    virtual glm::vec3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(const glm::vec3& position) { _localPosition = position; }
    glm::quat localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation) { _localRotation = glm::normalize(rotation); }
    glm::vec3 localEulerAngles() const { return EulerFromQuaternion(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { _localRotation = QuaternionFromEuler(degrees); }
    glm::vec3 localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) { _localScale = scale; }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    // World scale read off the world matrix; exact without skew (no rotated non-uniform parents).
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Turns forward toward the target with up as the hint (no change when target is here).
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0)) {
        LookAt(target.position(), worldUp);
    }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const {
        return glm::inverse(rotation()) * direction;
    }

    // Hierarchy, forwarded to the object.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    static glm::quat QuaternionFromEuler(const glm::vec3& degrees);
    // Each angle in [0, 360).
    static glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

    // Copies the placement; the clone is placed by Instantiate.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Transform>(*this); }

protected:
    // The placement relative to the parent, before this object's own rotation and scale.
    glm::mat4 ParentMatrix() const;

private:
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
};

} // namespace platform
