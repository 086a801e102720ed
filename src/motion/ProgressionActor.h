#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace platform {
class Animator;
}
class IkControl;
class WallShow;

// One coach actor of playback, on the coach model beside its animator and inverse kinematics. The
// pose-to-animator driver builds on it; the playback set-up needs only the parts below.
class ProgressionActor : public platform::Component {
public:
    void Start() override;

    // The scene's prop component, handed over by the playback component when it starts.
    void SetWallInstance(WallShow* walls);
    WallShow* wallShow() const { return _wallShow.Get(); }

    // The coach's animation state machine and hand inverse kinematics on the same object.
    platform::Animator* animator() const;
    IkControl* ikControl() const;

    // Indices of the layers "Base" and "Head", looked up at start.
    int BaseLayerIndex = 0;
    int HeadLayerIndex = 0;

protected:
    platform::Ref<WallShow> _wallShow;
};
