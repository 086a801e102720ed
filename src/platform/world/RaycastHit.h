#pragma once
#include <glm/glm.hpp>

#include <string>

namespace platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    std::string tag; // the hit collider's object's tag
};

} // namespace platform
