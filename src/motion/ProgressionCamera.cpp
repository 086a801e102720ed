/*
 * Blends the camera rig between two settings. StartMove records a move, Ease turns the current
 * time into a smoothstep weight and mixes every value with it, and camSetup writes the result to
 * pivot and camera.
 */
#include "motion/ProgressionCamera.h"

#include <algorithm>

namespace {
constexpr float EaseOvershoot = 1.1f;
} // namespace

void ProgressionCamera::camSetup(const CameraSetting& setting, bool atTourStop) {
    const auto [angleY, angleX, py, dist, camPose] = setting;
    float x = 0, z = 0;
    if (_rotate && atTourStop && _lookingTarget) {
        if (_cam) _cam->transform()->LookAt(*_lookingTarget);
        glm::vec3 target = _lookingTarget->position();
        x = target.x;
        z = target.z;
    }
    if (_camBase) {
        _camBase->SetPosition({x, py, z});
        _camBase->SetEulerAngles({angleX, angleY, 0});
    }
    if (_cam) _cam->transform()->SetLocalPosition({camPose, 0, dist - 0.3f});
}

void ProgressionCamera::StartMove(const CameraSetting& from, const CameraSetting& to, float seconds, float now) {
    startTime = now;
    duration = seconds;
    camFrom = from;
    camTo = to;
}

void ProgressionCamera::Ease(float now, bool atTourStop) {
    float t = (now - startTime) / duration;
    // The negated test also returns on NaN, which 0 / 0 gives when duration is 0. Between 1 and
    // 1.1 the clamp below makes the last steps land on camTo itself.
    if (!(t <= EaseOvershoot)) return;
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = t * t * (3.0f - 2.0f * t);
    if (_camFieldFrom > 0.0f && _cam) _cam->fieldOfView = (1 - s) * _camFieldFrom + s * _camFieldTo;
    CameraSetting eased{};
    for (size_t i = 0; i < eased.size(); ++i) eased[i] = (1 - s) * camFrom[i] + s * camTo[i];
    camSetup(eased, atTourStop);
}
