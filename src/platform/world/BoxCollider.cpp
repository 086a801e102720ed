/*
 * Takes a box given in its object's space and works through the object's transform, giving either
 * the axis-aligned world box around it or the distance at which a ray meets it.
 */
#include "platform/world/BoxCollider.h"

#include "platform/runtime/Transform.h"

#include <algorithm>
#include <limits>

namespace platform {

Bounds BoxCollider::bounds() const {
    const glm::mat4 world = transform()->localToWorldMatrix();
    const glm::vec3 half = size * 0.5f;
    // Starts inside out, so the first corner sets both ends.
    Bounds box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The low three bits choose a sign per axis: corner 5 (binary 101) is +x, -y, +z.
        const glm::vec3 local = center + glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                                   corner & 4 ? half.z : -half.z);
        const glm::vec3 point = glm::vec3(world * glm::vec4(local, 1.0f));
        box.min = glm::min(box.min, point);
        box.max = glm::max(box.max, point);
    }
    return box;
}

std::optional<float> BoxCollider::Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const {
    // In the box's own space the ray keeps its parameter, so t is the world distance.
    const glm::mat4 toLocal = transform()->worldToLocalMatrix();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f)) - center;
    // With w = 0 translation leaves the direction alone. Normalising d here would put t in local
    // units.
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    const glm::vec3 half = size * 0.5f;
    float enter = 0.0f, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces stays between them or misses, and dividing by d would be
        // meaningless.
        if (std::abs(d[axis]) < 1e-8f) {
            if (o[axis] < -half[axis] || o[axis] > half[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-half[axis] - o[axis]) / d[axis];
        float t2 = (half[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        // With half 0.5, o -3 and d 1 the slab spans 2.5 to 3.5; the ray hits only while all spans
        // overlap.
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

} // namespace platform
