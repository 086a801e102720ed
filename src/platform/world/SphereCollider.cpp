/*
 * Brings the sphere into world space from its object's transform, then derives both its box and
 * its ray hits from that world centre and radius.
 */
#include "platform/world/SphereCollider.h"

#include "platform/runtime/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

glm::vec3 SphereCollider::worldCenter() const { return transform()->TransformPoint(center); }

float SphereCollider::worldRadius() const {
    const glm::vec3 scale = glm::abs(transform()->lossyScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::bounds() const {
    const glm::vec3 c = worldCenter();
    const glm::vec3 r(worldRadius());
    return {c - r, c + r};
}

// Solves t*t + 2*b*t + c = 0, which holds for a direction of length 1. With radius 0.5 and a
// centre 3 straight ahead, c = 8.75, b = -3, the discriminant is 0.25 and t = 2.5.
std::optional<float> SphereCollider::Intersect(const glm::vec3& origin, const glm::vec3& direction,
                                               float maxDistance) const {
    const glm::vec3 offset = origin - worldCenter();
    const float r = worldRadius();
    const float c = glm::dot(offset, offset) - r * r;
    // An origin inside or on the sphere hits at distance 0.
    if (c <= 0.0f) return 0.0f;
    const float b = glm::dot(offset, direction);
    const float discriminant = b * b - c;
    // A positive b means the ray points away from the centre.
    if (b > 0.0f || discriminant < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    return t;
}

} // namespace platform
