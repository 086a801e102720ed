#pragma once
#include "platform/world/Collider.h"

namespace platform {

// A sphere around a point of its object; the radius grows with the object's largest scale.
class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    glm::vec3 worldCenter() const;
    float worldRadius() const;
    Bounds bounds() const override;
    std::optional<float> Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const override;
};

} // namespace platform
