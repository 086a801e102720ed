#pragma once
#include "platform/runtime/Component.h"

#include <glm/glm.hpp>

#include <optional>

namespace platform {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

// A shape for ray casts and trigger zones. A trigger collider reports objects entering and
// leaving it (ITriggerReceiver) and is still hit by ray casts, as the engine's are by default.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The world-space box around the shape.
    virtual Bounds bounds() const = 0;
    // Distance along the ray (direction of unit length) to the shape's surface; nothing when it
    // is missed within maxDistance. A ray starting inside hits at distance 0.
    virtual std::optional<float> Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
