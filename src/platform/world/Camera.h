#pragma once
#include "platform/base/Color.h"
#include "platform/runtime/Component.h"

#include <glm/glm.hpp>

namespace platform {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A scene camera: what a render would use, kept for the code and the tests that read it.
class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};

    // Width over height; the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }

    glm::vec3 position() const;
    glm::vec3 forward() const;

    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* main();

private:
    float _aspect = 0.0f;
};

} // namespace platform
