#pragma once
#include "platform/world/RaycastHit.h"

#include <glm/glm.hpp>

#include <limits>
#include <vector>

namespace platform {

class Collider;

// Ray casts against the enabled colliders of active objects, and the trigger zones. Overlaps
// between a trigger and another collider are found once a frame, in the animation step after the
// frame's routines; enter and exit go to the ITriggerReceiver components of both objects.
// Overlap is judged on the shapes' world boxes. A collider that is disabled while inside a
// zone leaves it without an exit, as in the engine.
class Physics {
public:
    // Every hit along the ray, nearest first. A zero direction hits nothing.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = std::numeric_limits<float>::infinity());
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());

    // The trigger step (the frame loop runs it; tests may call it between frames).
    static void UpdateTriggers();

    static void Reset();

private:
    friend class Collider;
    static void Add(Collider* collider);
    static void Remove(Collider* collider);
};

} // namespace platform
