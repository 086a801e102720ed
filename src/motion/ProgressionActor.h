#pragma once
#include "motion/model/Dof.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

#include <string>
#include <vector>

namespace platform {
class Animator;
}
class IkControl;
class WallShow;

// One coach actor of playback, on the coach model beside its animator and inverse kinematics: turns
// a pose's anchor posture, joint degrees of freedom and tension codes into the animator's parameters
// and triggers, and holds a pose once its state is entered.
class ProgressionActor : public platform::Component {
public:
    static constexpr const char* TestScene = "RuviProgressionTest";

    void Start() override;

    // The scene's prop component, handed over by the playback component when it starts.
    void SetWallInstance(WallShow* walls);
    WallShow* wallShow() const;

    // The coach's animation state machine and hand inverse kinematics on the same object.
    platform::Animator* animator() const;
    IkControl* ikControl() const;

    // Indices of the layers "Base" and "Head", looked up at start.
    int BaseLayerIndex = 0;
    int HeadLayerIndex = 0;

    // The anchor trigger fired last; the tension name of the last tension entry; set while one
    // tension entry needs the hand inverse kinematics.
    std::string curRoot;
    std::string tensionJoint;
    bool ikTensionOn = false;

    // Fires the anchor posture.
    void BuildProgressionSequenceRoot(const std::string& progressionKey);
    // Applies one pose's entries in order (playmode 1: one movement after another). A tension code
    // that does not fit the anchor is written back as 0 into the matching entry of record, when given
    // (the pose's own list, which must outlive the routine).
    platform::Coroutine BuildProgressionSequence(std::vector<Dof> progressionKey, int playmode, int root_map,
                                                 float holdTime, std::vector<Dof>* record = nullptr);
    // The entries in the order the anchor needs (tensions first under "Cat" and "Plank", the lunge
    // tensions first under the lunges).
    std::vector<Dof> OrderForAnchor(const std::vector<Dof>& entries, int root_map) const;
    void ResetMembers();
    void ZeroTensions();

    // A state with a BaseBehaviour was entered; a pose state starts a hold.
    void OnAnimatorStateEnter(int layerIndex, bool isPose);
    platform::Coroutine IHoldPose(int layerIndex);

    // The floats that ResetMembers clears; the fade-out exits clear them all but the first two.
    static const std::vector<std::string>& MemberFloats();
    static const std::vector<std::string>& TensionFloats();
    static std::vector<std::string> FadeOutFloats();

protected:
    platform::Ref<WallShow> _wallShow;

private:
    bool ApplyTension(Dof& entry, std::string& poseTrigger, std::vector<Dof>* record);
};
