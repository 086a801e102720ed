/*
 * Casts rays from a point above the target to the camera's near-plane corners and to a point
 * behind it, and hides the tagged colliders they meet. Update keeps refreshing the countdown of
 * pieces still in the way, while the coroutine begun in Start counts down and restores. Both work
 * on Hidden, which keeps each piece's own material until it is put back.
 */
#include "motion/HideObjects.h"

#include "platform/runtime/GameObject.h"
#include "platform/world/Physics.h"
#include "platform/runtime/WaitForSeconds.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

void HideObjects::Start() {
    cam = GetComponent<platform::Camera>();
    StartCoroutine(Co_Restore());
}

void HideObjects::Update() {
    if (!target || !cam) return;
    UpdateClipPoints(transform()->rotation(), transform()->position());
    const glm::vec3 origin = target->position() + offset;
    // Needs the clip points of this frame: ClipPoints[4] lies one unit behind the camera, and its
    // distance becomes the length of all five rays.
    ds = glm::distance(origin, ClipPoints[4]);
    for (const glm::vec3& point : ClipPoints) HideAlong(origin, point);
}

void HideObjects::UpdateClipPoints(const glm::quat& rotation, const glm::vec3& position) {
    if (!cam) return;
    const float n = cam->nearClipPlane;
    // A vl of 2 would give exactly half the angle; 2.24 narrows it, so 60 degrees becomes about
    // 26.8.
    const float a = n * std::tan(glm::radians(cam->fieldOfView) / vl);
    const float aspect = cam->aspect();
    const float b = aspect != 0.0f ? a / aspect : a;
    ClipPoints[0] = position + rotation * glm::vec3(-a, b, n);
    ClipPoints[1] = position + rotation * glm::vec3(a, b, n);
    ClipPoints[2] = position + rotation * glm::vec3(-a, -b, n);
    ClipPoints[3] = position + rotation * glm::vec3(a, -b, n);
    ClipPoints[4] = position - rotation * glm::vec3(0, 0, 1);
}

void HideObjects::HideAlong(const glm::vec3& origin, const glm::vec3& end) {
    for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(origin, end - origin, ds)) {
        if (!hit.collider || hit.tag != HideTag) continue;
        auto found = Hidden.find(hit.collider);
        // A piece already hidden just gets its ticks back. Recording it again would store Fade as
        // its oldMat and lose the real material.
        if (found != Hidden.end() && found->second.collider) {
            found->second.ResetTicks(TicksAfterHit);
            continue;
        }
        HiddenOb record;
        record.ResetTicks(TicksAfterHit);
        record.collider = hit.collider;
        if (auto* renderer = hit.collider->GetComponent<platform::Renderer>()) {
            record.renderer = renderer;
            record.oldMat = renderer->sharedMaterial();
            renderer->SetSharedMaterial(Fade);
            renderer->SetEnabled(false);
        }
        Hidden[hit.collider] = std::move(record);
    }
}

platform::Coroutine HideObjects::Co_Restore() {
    while (true) {
        co_await platform::WaitForSeconds(TickSeconds);
        RestoreTick();
    }
}

void HideObjects::RestoreTick() {
    for (auto& [collider, record] : Hidden) {
        // A piece whose collider went is dropped; its renderer went with it.
        if (!record.collider) {
            Remove.push_back(collider);
            continue;
        }
        if (!record.AddTick()) continue;
        if (record.renderer) {
            record.renderer->SetSharedMaterial(record.oldMat);
            record.renderer->SetEnabled(true);
        }
        Remove.push_back(collider);
    }
    // Erased after the loop, because erasing inside the range-for would invalidate its iterator.
    for (platform::Collider* collider : Remove) Hidden.erase(collider);
    Remove.clear();
}
