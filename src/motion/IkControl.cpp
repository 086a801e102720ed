/*
 * Blends the coach's hands onto named anchor points and off again. JointSet chooses the code and
 * point, Activate restarts the blend, and Update moves transitionState from Idle through
 * BlendingIn and FullyOn to BlendingOut and back, computing ikposblend on the way. OnAnimatorIK
 * turns that weight into hand and elbow goals, and can keep the other hand on the previous anchor
 * with the weight saved in ikposblendTMP. Awake must have sized and filled tensionObjs before a
 * lookup can find an anchor.
 */
#include "motion/IkControl.h"

#include "motion/IkAnchorTable.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

using platform::Animator;
using platform::AvatarIKGoal;
using platform::AvatarIKHint;

namespace {

// 3x² - 2x³ over x clamped to [0, 1]; a blend whose input is not a number counts as done.
float Smooth(float x) {
    // std::clamp passes NaN through, and a NaN weight would never compare as 1 or more, leaving
    // the blend-in unfinished.
    if (std::isnan(x)) x = 1.0f;
    x = std::clamp(x, 0.0f, 1.0f);
    return 3 * x * x - 2 * x * x * x;
}

bool StateIs(const Animator& animator, int layer, std::initializer_list<const char*> names) {
    // An animator may have fewer layers than the numbers used here, which go up to 48; a missing
    // layer counts as no match.
    if (layer >= animator.layerCount()) return false;
    auto state = animator.GetCurrentAnimatorStateInfo(layer);
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return state.IsName(name); });
}

bool TransitionIs(const Animator& animator, int layer, std::initializer_list<const char*> names) {
    if (layer >= animator.layerCount()) return false;
    auto transition = animator.GetAnimatorTransitionInfo(layer);
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return transition.IsName(name); });
}

// The tension layers besides 3, 14, 15 and 17, which all come in through "Blend Tree 0".
constexpr int OtherTensionLayers[] = {18, 19, 20, 21, 22, 23, 24, 25, 48};

const glm::vec3 YAxis(0, 1, 0);

} // namespace

void IkControl::Awake() {
    // Sized before SetInitData, which indexes these lists without a check.
    tensionObjs.assign(IkAnchorTable::CodeCount, {});
    for (int code = 1; code <= IkAnchorTable::CodeCount; ++code) {
        tensionObjs[code - 1].handPoint.resize(IkAnchorTable::PointCount(code));
        tensionObjs[code - 1].upvPoint.resize(IkAnchorTable::PointCount(code));
    }
    SetInitData();
}

void IkControl::SetInitData() {
    // One walk of the scenes for all the anchors' names instead of one per name: the rig sits beside every screen.
    std::vector<std::string> names;
    for (const IkAnchorTable::Row& row : IkAnchorTable::Rows())
        for (const std::string* name : {&row.rightTarget, &row.leftTarget, &row.rightHint, &row.leftHint}) names.push_back(*name);
    const std::vector<platform::GameObject*> found = platform::GameObject::FindEach(names);
    // next walks names in the order they were pushed: right target, left target, right hint, left
    // hint. The second row owns entries 4 to 7, so its left target is entry 5. Both loops and the
    // four take calls must keep this order, or anchors end up on the wrong side.
    std::size_t next = 0;
    auto take = [&]() -> platform::Transform* {
        platform::GameObject* object = names[next].empty() ? nullptr : found[next];
        ++next;
        return object ? object->transform() : nullptr;
    };
    for (const IkAnchorTable::Row& row : IkAnchorTable::Rows()) {
        auto& points = tensionObjs[row.code - 1];
        HandPoint& hand = points.handPoint[row.point - 1];
        UpvPoint& upv = points.upvPoint[row.point - 1];
        hand.rightPoint = take();
        hand.leftPoint = take();
        upv.rightUpv = take();
        upv.leftUpv = take();
    }
}

void IkControl::Start() {
    animator = GetComponent<Animator>();
    startTime = platform::Time::time();
}

bool IkControl::TensionLayerComingIn() const {
    const Animator& a = *animator;
    if (TransitionIs(a, 3, {"Zero -> Blend Tree 0"}) || TransitionIs(a, 14, {"Zero -> Blend Tree"}) ||
        TransitionIs(a, 15, {"Zero -> Blend Tree"}) ||
        TransitionIs(a, 17, {"Zero -> Blend Tree 0", "Zero -> Tension_StraddleSit"}))
        return true;
    // The state is tested as well as the transition, so a transition that began and ended between
    // two updates is still noticed.
    if (StateIs(a, 3, {"Blend Tree 0"}) || StateIs(a, 14, {"Blend Tree"}) || StateIs(a, 15, {"Blend Tree"}) ||
        StateIs(a, 17, {"Blend Tree 0", "Tension_StraddleSit 0"}))
        return true;
    for (int layer : OtherTensionLayers)
        if (TransitionIs(a, layer, {"Zero -> Blend Tree 0"}) || StateIs(a, layer, {"Blend Tree 0"})) return true;
    return false;
}

void IkControl::StartBlendIn() {
    ikActive = true;
    transitionState = BlendingIn;
    // Read once here and kept for the whole blend-in. startTime is not touched, so the blend's
    // clock runs from Activate, not from the moment the layer comes in.
    divider = animator->GetFloat("DurationIK");
}

void IkControl::BlendByPosture() {
    if (jointId <= 13) return;
    if (transitionState == Idle && StateIs(*animator, 0, {"CatPose", "Plank", "CatPose_Zero", "Plank_Zero"})) {
        notTension = true;
        transitionState = BlendingIn;
        divider = 1;
    }
    if (transitionState == FullyOn && StateIs(*animator, 0, {"CatPose 0", "Plank 0", "PlankLean 0", "Plank_Zero"})) {
        transitionState = BlendingOut;
        startTime = platform::Time::time();
        // On the way out divider scales the weight: with 0.2 the hand drops to a fifth at once and
        // fades from there.
        divider = jointId == 14 && (tpId == 8 || tpId == 9 || tpId == 10) ? 0.2f : 1.0f;
    }
}

void IkControl::Update() {
    if (!ikActive || !animator) return;
    const float now = platform::Time::time();

    BlendByPosture();
    // Runs after BlendByPosture: a posture blend has already left Idle, so its divider of 1 is not
    // replaced by DurationIK.
    if (transitionState == Idle && TensionLayerComingIn()) StartBlendIn();

    // A cat or plank blend of the higher codes ends with its posture; every other hand blend ends with
    // the release, whatever its code, so that no hand stays on for good.
    if (release && transitionState == FullyOn && (jointId <= 14 || !notTension)) {
        transitionState = BlendingOut;
        startTime = now;
        divider = animator->GetFloat("DurationIK");
        release = false;
    }

    if (transitionState == BlendingIn) {
        if (ikposblend < 1) {
            float transitionTime = animator->GetFloat("TransitionTime");
            // Starts slowly and then rushes. With TransitionTime and divider at 1, the input is
            // 0.02 at the start, about 0.14 after half a second (weight about 0.05) and 1 after
            // one second. A divider of 2 moves the end to about 1.18 seconds.
            ikposblend = Smooth(std::pow(50.0f, now - startTime) / 50.0f / transitionTime / divider);
        }
        if (ikposblend >= 1) {
            transitionState = FullyOn;
            ikposblend = 1;
            return;
        }
    }

    if (transitionState == BlendingOut) {
        if (ikposblend > 0.01f) {
            if ((jointId == 12 && tpId == 5) || (jointId == 7 && tpId >= 4 && tpId <= 6)) divider = 2;
            // Smooth reaches 1 after one second, so the fade is over by then whatever the divider.
            // With 2 the value starts at 2 and is back at 1 after half a second.
            ikposblend = divider * (1 - Smooth(now - startTime));
        }
        if (ikposblend <= 0.01f) {
            release = false;
            notTension = false;
            ikActive = false;
            transitionState = Idle;
            // Clearing the held pair too keeps the next JointSet from taking over an anchor that
            // has already been let go.
            jointId = tpId = jointIdTMP = tpIdTMP = 0;
            ikposblend = 0;
        }
    }
}

// Code and point count from 1; outside the table the result is null. A non-null result may still
// have both targets empty, so callers test the side they need.
const HandPoint* IkControl::Hand(int code, int point) const {
    if (code < 1 || code > static_cast<int>(tensionObjs.size())) return nullptr;
    const auto& hands = tensionObjs[code - 1].handPoint;
    if (point < 1 || point > static_cast<int>(hands.size())) return nullptr;
    return &hands[point - 1];
}

const UpvPoint* IkControl::Upv(int code, int point) const {
    if (code < 1 || code > static_cast<int>(tensionObjs.size())) return nullptr;
    const auto& hints = tensionObjs[code - 1].upvPoint;
    if (point < 1 || point > static_cast<int>(hints.size())) return nullptr;
    return &hints[point - 1];
}

void IkControl::PlaceHand(bool left, const HandPoint& hand, const UpvPoint* hint, float weight, bool rotationWeight) {
    platform::Transform* target = left ? hand.leftPoint.Get() : hand.rightPoint.Get();
    // Without a target on this side nothing is set, not even a weight.
    if (!target) return;
    AvatarIKGoal goal = left ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
    AvatarIKHint elbow = left ? AvatarIKHint::LeftElbow : AvatarIKHint::RightElbow;
    animator->SetIKPosition(goal, target->position());
    if (hint)
        if (platform::Transform* elbowTarget = left ? hint->leftUpv.Get() : hint->rightUpv.Get())
            animator->SetIKHintPosition(elbow, elbowTarget->position());
    animator->SetIKPositionWeight(goal, weight);
    animator->SetIKHintPositionWeight(elbow, weight);
    // Palms face the anchor: a quarter turn about the target's own up axis.
    animator->SetIKRotation(goal, target->rotation() * glm::angleAxis(glm::radians(left ? -90.0f : 90.0f), YAxis));
    if (rotationWeight) animator->SetIKRotationWeight(goal, weight);
}

void IkControl::OnAnimatorIK(int) {
    if (!animator) return;
    if (!ikActive) {
        // With the control inactive, both hands and elbows get weight 0, which returns them to the
        // plain animation.
        for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
            animator->SetIKPositionWeight(goal, 0);
            animator->SetIKRotationWeight(goal, 0);
        }
        animator->SetIKHintPositionWeight(AvatarIKHint::LeftElbow, 0);
        animator->SetIKHintPositionWeight(AvatarIKHint::RightElbow, 0);
        return;
    }
    // During the blend-out the held hand follows the same falling weight, so both hands let go
    // together.
    if (transitionState == BlendingOut) ikposblendTMP = ikposblend;

    const HandPoint* hand = jointId > 0 && tpId > 0 ? Hand(jointId, tpId) : nullptr;
    if (!hand) return;
    const UpvPoint* hint = Upv(jointId, tpId);
    const bool prayer = jointId == 5 && tpId == 6;
    const bool heldSet = jointIdTMP >= 1 && tpIdTMP >= 1;
    const HandPoint* held = heldSet ? Hand(jointIdTMP, tpIdTMP) : nullptr;
    const UpvPoint* heldHint = heldSet ? Upv(jointIdTMP, tpIdTMP) : nullptr;
    const bool heldRotation = jointIdTMP != 5 && tpIdTMP != 6;

    if (hand->leftPoint) {
        PlaceHand(true, *hand, hint, ikposblend, !prayer);
        // The previous pair keeps the right hand in place while the left takes the new anchor.
        // After JointSet(4, 1) and JointSet(4, 3), the left goes to 4/3 and the right stays on
        // 4/1.
        if (held && held->rightPoint) PlaceHand(false, *held, heldHint, ikposblendTMP, heldRotation);
    }
    if (hand->rightPoint) {
        PlaceHand(false, *hand, hint, ikposblend, !prayer);
        if (held && held->leftPoint) PlaceHand(true, *held, heldHint, ikposblendTMP, heldRotation);
    }
}

void IkControl::Activate() {
    ikActive = true;
    startTime = platform::Time::time();
    transitionState = Idle;
    // Saved before the reset below, so a hand held from the previous pair keeps the weight it had
    // reached.
    ikposblendTMP = ikposblend;
    ikposblend = 0;
    ikrotblend = 0;
}

void IkControl::JointSet(int jId, int tId) {
    // One pair is remembered: a second call with the same values makes the held pair equal to the
    // current one and forgets the earlier anchor.
    jointIdTMP = jointId;
    tpIdTMP = tpId;
    jointId = jId;
    tpId = tId;
    platform::Log::Info("IK tension " + std::to_string(jId) + " " + std::to_string(tId));
}

// Stops the blend where it stands: ids, state and ikposblend stay, and the next OnAnimatorIK sets
// the weights to 0.
void IkControl::Deactivate() { ikActive = false; }

void IkControl::resetIk() {
    release = false;
    notTension = false;
    ikposblend = 0;
    if (jointId == 14 && (tpId == 1 || tpId == 2 || tpId == 8)) jointId = tpId = 0;
}

bool IkControl::tensionExistLeft(int joint, int tp) const {
    if (joint <= 0 || tp <= 0 || joint > IkAnchorTable::CodeCount) return false;
    // For these two codes the point count decides, not the side's target: 14/1 is true for left
    // and right although its row names a right target alone.
    if (joint == 5 || joint == 14) return tp <= IkAnchorTable::PointCount(joint);
    const HandPoint* hand = Hand(joint, tp);
    return hand && hand->leftPoint;
}

bool IkControl::tensionExistRight(int joint, int tp) const {
    if (joint <= 0 || tp <= 0 || joint > IkAnchorTable::CodeCount) return false;
    if (joint == 5 || joint == 14) return tp <= IkAnchorTable::PointCount(joint);
    const HandPoint* hand = Hand(joint, tp);
    return hand && hand->rightPoint;
}

platform::Coroutine IkControl::Co_WaitForBlend(float threshold) {
    // The waiter runs on another object: a hand component that goes away ends the wait.
    const platform::Ref<IkControl> self(this);
    const float started = platform::Time::time();
    // Ends at once if the weight is already at or below the threshold. The time limit frees the
    // waiter when the weight no longer moves, as after Deactivate.
    while (self && self->ikposblend > threshold && platform::Time::time() - started < BlendWaitLimit)
        co_await platform::NextFrame();
}
