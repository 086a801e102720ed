#pragma once
#include "motion/TensionPoints.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/anim/IAnimatorIK.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

#include <vector>

namespace platform {
class Animator;
}

// The hand inverse kinematics of a coach: pulls each hand onto the anchor point of the current
// tension (code, point) and bends the elbow toward its hint, with a weight that blends in while a
// tension layer comes in and out when the sequencer releases the hold. The hand of the previous
// tension is held where it was while the new one blends in.
class IkControl : public platform::Component, public platform::IAnimatorIK {
public:
    // Blend phases of transitionState.
    static constexpr float Idle = 0.0f, BlendingIn = 0.5f, FullyOn = 1.0f, BlendingOut = 1.5f;
    // The longest a wait on a blend lasts, in game seconds, so that playback never hangs on a hand.
    static constexpr float BlendWaitLimit = 3.0f;

    platform::Animator* animator = nullptr;
    bool ikActive = false;
    // Entry k - 1 serves tension code k.
    std::vector<TensionPoints> tensionObjs;
    int jointId = 0, tpId = 0;
    int jointIdTMP = 0, tpIdTMP = 0;
    float ikposblend = 0.0f;
    float ikposblendTMP = 0.0f;
    float ikrotblend = 0.0f;
    float transitionState = Idle;
    float startTime = 0.0f;
    float divider = 1.0f;
    bool release = false;
    bool notTension = false;
    platform::Ref<platform::Transform> head;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnAnimatorIK(int layerIndex) override;

    // Builds the anchor table from the scene's active objects.
    void SetInitData();

    void Activate();
    void JointSet(int jId, int tId);
    void Deactivate();
    void resetIk();
    bool tensionExistLeft(int joint, int tp) const;
    bool tensionExistRight(int joint, int tp) const;
    float ikPB() const { return ikposblend; }
    bool isOnIk() const { return transitionState > Idle; }

    // Waits until the blend is not above threshold, or BlendWaitLimit seconds of game time have passed.
    platform::Coroutine Co_WaitForBlend(float threshold);

    // The anchor slots of a (code, point); null outside the table.
    const HandPoint* Hand(int code, int point) const;
    const UpvPoint* Upv(int code, int point) const;

private:
    void BlendByPosture();
    bool TensionLayerComingIn() const;
    void StartBlendIn();
    void PlaceHand(bool left, const HandPoint& hand, const UpvPoint* hint, float weight, bool rotationWeight);
};
