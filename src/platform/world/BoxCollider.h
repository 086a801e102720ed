#pragma once
#include "platform/world/Collider.h"

namespace platform {

// A box in its object's space (turned and scaled with the object).
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    Bounds bounds() const override;
    std::optional<float> Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const override;
};

} // namespace platform
