#pragma once
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/world/Material.h"
#include "platform/runtime/Ref.h"
#include "platform/world/Renderer.h"
#include "platform/runtime/Transform.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

// On the camera: hides the scenery (colliders tagged "HideObject") that stands between the camera
// and what it looks at, and shows each piece again ten restore ticks (0.1 s of game time each)
// after the last frame in which a ray met it.
class HideObjects : public platform::Component {
public:
    static constexpr const char* HideTag = "HideObject";
    static constexpr int TicksAfterHit = 10;
    static constexpr float TickSeconds = 0.1f;

    // One hidden piece of scenery.
    struct HiddenOb {
        int TicksToShow = 0;
        platform::Ref<platform::Renderer> renderer;
        std::shared_ptr<platform::Material> oldMat;
        platform::Ref<platform::Collider> collider;

        void ResetTicks(int value) { TicksToShow = value; }
        // Counts one tick; true when the piece is to be shown again.
        bool AddTick() { return TicksToShow-- <= 1; }
    };

    platform::Ref<platform::Transform> target;
    platform::Ref<platform::Camera> cam;
    float vl = 2.24f;
    float ds = 0.0f;
    glm::vec3 offset{0.0f, 1.0f, 0.0f};
    std::array<glm::vec3, 5> ClipPoints{};
    std::shared_ptr<platform::Material> Fade;
    std::shared_ptr<platform::Material> Opaque;
    std::map<platform::Collider*, HiddenOb> Hidden;
    std::vector<platform::Collider*> Remove;

    void Start() override;
    void Update() override;

    void UpdateClipPoints(const glm::quat& rotation, const glm::vec3& position);

private:
    void HideAlong(const glm::vec3& origin, const glm::vec3& end);
    platform::Coroutine Co_Restore();
    void RestoreTick();
};
