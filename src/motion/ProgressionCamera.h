#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/world/Camera.h"

#include <array>

// The camera rig of the playback component: the scene camera on its pivot, the move eased between
// two settings, and the staged tour stop's camera values. The manager holds it; the staging eases
// it every frame and the sequencer starts its moves.
class ProgressionCamera {
public:
    // Camera settings: yaw, pitch, height, distance, lateral offset.
    using CameraSetting = std::array<float, 5>;
    static constexpr CameraSetting CamStart{0, 0, 0, -3, 0};

    // Places the rig at once; while _rotate is set at a tour stop the camera looks at _lookingTarget
    // and the pivot stands over it.
    void camSetup(const CameraSetting& setting, bool atTourStop);
    // Starts a move at game time now.
    void StartMove(const CameraSetting& from, const CameraSetting& to, float seconds, float now);
    // The per-frame step at game time now: from camFrom to camTo over duration (smoothstep), with the
    // field of view while _camFieldFrom is above 0. Past a tenth beyond the move (or with no move at
    // all: duration 0) the camera is left to direct settings.
    void Ease(float now, bool atTourStop);

    // The scene camera (its field of view is 60 outside tour clips) and its pivot.
    platform::Ref<platform::Camera> _cam;
    platform::Ref<platform::Transform> _camBase;
    // The occlusion fader on the camera.
    platform::Ref<platform::Component> _hideObjects;
    // The current move: start and end settings, its start in game seconds and its length.
    CameraSetting camFrom = CamStart;
    CameraSetting camTo = CamStart;
    float startTime = 0.0f;
    float duration = 1.5f;
    // The lateral offset carried from one pose's move into the next.
    float camRot = 0.0f;
    // The field of view at the start and end of a move.
    float _camFieldFrom = 0.0f, _camFieldTo = 0.0f;
    // The camera yaw of the pose playing.
    float _cameraRotateX = 0.0f;
    // The staged tour stop: look target, camera distance, pitch and field of view, after the limits.
    bool _rotate = false;
    platform::Ref<platform::Transform> _lookingTarget;
    float _distance = 0.0f, _tourAngle = 0.0f, _cameraField = 60.0f;
};
