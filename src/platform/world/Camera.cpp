/*
 * Derives a camera's view values from its transform and the screen, and looks up the main camera
 * by tag.
 */
#include "platform/world/Camera.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Transform.h"

namespace platform {

float Camera::aspect() const {
    // Zero or less means not set.
    if (_aspect > 0.0f) return _aspect;
    // The cast avoids integer division: 1920 by 1080 gives about 1.78, not 1.
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

glm::vec3 Camera::position() const { return transform()->position(); }
glm::vec3 Camera::forward() const { return transform()->forward(); }

Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    return nullptr;
}

} // namespace platform
