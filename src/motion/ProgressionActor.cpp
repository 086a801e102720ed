/*
 * Turns pose records into animator floats, bools and triggers. BuildProgressionSequenceRoot sets
 * the anchor and stores it in curRoot, which the later steps use to order entries, reject tensions
 * and decide on a hip shift, so it has to run before BuildProgressionSequence. That coroutine
 * walks the entries one by one, sending tensions to ApplyTension, which also drives the hand IK
 * and the walls, and writing joints directly. Pose states report back through
 * OnAnimatorStateEnter, which releases the head after a wait.
 */
#include "motion/ProgressionActor.h"

#include "motion/BaseBehaviour.h"
#include "motion/IkControl.h"
#include "motion/ProgressionManager.h"
#include "motion/TensionCodes.h"
#include "motion/WallShow.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/WaitForSeconds.h"

#include <algorithm>
#include <set>

namespace {

constexpr float StepSeconds = 1.0f;
constexpr float AnkleWaitSeconds = 0.5f;
constexpr float HipShift = 0.25f;
constexpr int CatInOrderRootMap = 3690;

// Movement lists may be shorter than three values; a missing one reads as 0, which means no
// movement on that axis.
float Value(const Dof& entry, size_t index) { return index < entry.movement.size() ? entry.movement[index] : 0.0f; }

bool IsTension(const Dof& entry) { return entry.joint == "Tension"; }

bool AnkleWaitPose(int rootMap) { return rootMap == 3382 || (rootMap >= 4596 && rootMap <= 4599); }

// Poses listed here, by anchor or by variant, keep the hips where they are when a leg joint moves.
bool NoHipShift(const std::string& root, int rootMap) {
    static const std::set<std::string> seated{"L Sit", "Straddle Sit", "Diamond Sit", "Knee Sit", "Dead Man", "Plank", "Cat"};
    return rootMap == 6598 || rootMap == 7098 || seated.count(root) > 0;
}

// A code the anchor cannot take is played as no tension.
bool FitsAnchor(float code, const std::string& root) {
    // Only the codes tested below are tied to an anchor; any other code fits everywhere. CatCow on
    // a Plank anchor, for instance, is refused.
    const int known = TensionCodes::Known(code);
    if (known == TensionCodes::Child) return root == "Cat" || root == "Knee Sit";
    if (known == TensionCodes::CatLean || known == TensionCodes::CatCat || known == TensionCodes::CatCow) return root == "Cat";
    if (known == TensionCodes::CobraUp) return root == "Cobra";
    return true;
}

} // namespace

void ProgressionActor::Start() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    // Outside the test scene the object starts inactive. The setup below still runs in this same
    // call, so the behaviours are linked and the layer indices known when it is activated later.
    if (!active || active->name() != TestScene) gameObject()->SetActive(false);
    if (platform::Animator* coach = animator()) {
        // Gives each state behaviour a pointer back to this actor.
        for (BaseBehaviour* behaviour : coach->GetBehaviours<BaseBehaviour>()) behaviour->ProgressionActor = this;
        BaseLayerIndex = coach->GetLayerIndex("Base");
        HeadLayerIndex = coach->GetLayerIndex("Head");
    }
}

void ProgressionActor::SetWallInstance(WallShow* walls) { _wallShow = walls; }

WallShow* ProgressionActor::wallShow() const { return _wallShow.Get(); }

platform::Animator* ProgressionActor::animator() const { return GetComponent<platform::Animator>(); }

IkControl* ProgressionActor::ikControl() const { return GetComponent<IkControl>(); }

const std::vector<std::string>& ProgressionActor::MemberFloats() {
    static const std::vector<std::string> floats{
        "Tension_Lunge", "Tension_Waist", "Neck_FE", "Neck_Side", "Neck_Rotate", "Chest_FE", "Chest_Side",
        "Chest_Rotate", "Tension_Head", "Tension_Chest", "Tension_Head_R", "Tension_Head_L", "Tension_Hip_Right",
        "Tension_Ankle_Right", "Tension_Knee_Right", "Tension_Hip_Left", "Tension_Ankle_Left", "Tension_Knee_Left",
        "Tension_Wrist", "Tension_Shoulder_Right", "Tension_Body", "Hip_Move_UD", "Tension_Sports",
        "Tension_OnFloorMoves", "Tension_StandingMoves", "Tension_DiamondPoses", "Tension_DeadManPoses",
        "Tension_StraddleSitPoses", "Tension_MaskedAll", "Tension_CatPoses"};
    return floats;
}

// Used by ZeroTensions between tension entries. The neck and chest angles and Hip_Move_UD are not
// in this list, so joint movements already applied in a pose survive a change of tension.
const std::vector<std::string>& ProgressionActor::TensionFloats() {
    static const std::vector<std::string> floats{
        "Tension_Head", "Tension_Chest", "Tension_Head_R", "Tension_Head_L", "Tension_Hip_Right",
        "Tension_Knee_Right", "Tension_Hip_Left", "Tension_Knee_Left", "Tension_Wrist", "Tension_Shoulder_Right",
        "Tension_Body", "Tension_Lunge", "Tension_Waist", "Tension_Sports", "Tension_OnFloorMoves",
        "Tension_StandingMoves", "Tension_DiamondPoses", "Tension_DeadManPoses", "Tension_StraddleSitPoses",
        "Tension_MaskedAll", "Tension_CatPoses"};
    return floats;
}

std::vector<std::string> ProgressionActor::FadeOutFloats() {
    // Skips the first two names of MemberFloats, Tension_Lunge and Tension_Waist. This depends on
    // their position, so new names must not be put before or between them.
    return {MemberFloats().begin() + 2, MemberFloats().end()};
}

void ProgressionActor::BuildProgressionSequenceRoot(const std::string& progressionKey) {
    platform::Animator* coach = animator();
    if (!coach) return;
    coach->SetFloat("AnimSpeed", 1);
    coach->SetTrigger(progressionKey);
    // Stored only when there is an animator, so curRoot names the last anchor that was really
    // triggered.
    curRoot = progressionKey;
}

void ProgressionActor::ResetMembers() {
    platform::Animator* coach = animator();
    if (!coach) return;
    for (const std::string& name : MemberFloats()) coach->SetFloat(name, 0);
    for (const char* flag : {"Tension", "HeadRest", "AnchorRest", "Hip_Move"}) coach->SetBool(flag, false);
}

void ProgressionActor::ZeroTensions() {
    platform::Animator* coach = animator();
    if (!coach) return;
    for (const std::string& name : TensionFloats()) coach->SetFloat(name, 0);
}

// Reorders without dropping or changing an entry. On a Plank anchor, Hip_Left, Tension, Knee_Left
// becomes Tension, Hip_Left, Knee_Left; within each group the given order is kept.
std::vector<Dof> ProgressionActor::OrderForAnchor(const std::vector<Dof>& entries, int root_map) const {
    std::vector<Dof> ordered;
    ordered.reserve(entries.size());
    if ((curRoot == "Cat" && root_map != CatInOrderRootMap) || curRoot == "Plank") {
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(ordered), IsTension);
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(ordered), [](const Dof& e) { return !IsTension(e); });
    } else if (curRoot == "Lunge Left" || curRoot == "Lunge Right") {
        // On a lunge anchor only lunge tensions move to the front. Hip_Left, lunge A, lunge B
        // becomes lunge B, lunge A, Hip_Left, and other tensions stay among the joints.
        auto isLunge = [](const Dof& e) { return IsTension(e) && Value(e, 0) == TensionCodes::Lunge; };
        // Each lunge tension goes ahead of those moved before it.
        for (const Dof& e : entries)
            if (isLunge(e)) ordered.insert(ordered.begin(), e);
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(ordered), [&](const Dof& e) { return !isLunge(e); });
    } else {
        ordered = entries;
    }
    return ordered;
}

// The entries are taken by value because the coroutine outlives the call. The record is a plain
// pointer used after waits, so when given it must stay valid until the coroutine ends.
platform::Coroutine ProgressionActor::BuildProgressionSequence(std::vector<Dof> progressionKey, int playmode,
                                                               int root_map, float holdTime, std::vector<Dof>* record) {
    (void)holdTime;
    // Held as a Ref and tested again after waits, because the animator can disappear while the
    // coroutine is suspended.
    platform::Ref<platform::Animator> coach(animator());
    bool hipShifted = false;
    // Lives across the whole loop, since ApplyTension may reuse the trigger chosen by an earlier
    // tension entry.
    std::string poseTrigger;
    ikTensionOn = false;
    if (coach) coach->SetFloat("AnimSpeed", 1);
    std::vector<Dof> entries = OrderForAnchor(progressionKey, root_map);
    platform::Log::Info("Pose variant " + std::to_string(root_map));

    for (Dof& entry : entries) {
        if (!coach) co_return;
        if (IsTension(entry)) {
            if (ApplyTension(entry, poseTrigger, record)) {
                platform::Log::Info("Tension " + std::to_string(Value(entries.front(), 0)) + " " +
                                    std::to_string(Value(entries.front(), 1)));
                // A tension that was applied gets a second to itself before the next entry. A code
                // of 0, or one the anchor refused, goes on without waiting.
                co_await platform::WaitForSeconds(StepSeconds);
            }
            continue;
        }

        const std::string& joint = entry.joint;
        const float m0 = Value(entry, 0), m1 = Value(entry, 1), m2 = Value(entry, 2);
        // The hips shift once per sequence, and the first hip or knee entry picks the side:
        // Knee_Left followed by Hip_Right gives -0.25 and no second shift.
        if (!hipShifted && !NoHipShift(curRoot, root_map)) {
            const bool left = joint == "Hip_Left" || joint == "Knee_Left";
            const bool right = joint == "Hip_Right" || joint == "Knee_Right";
            if (left || right) {
                coach->SetFloat("Hip_Move_UD", left ? -HipShift : HipShift);
                coach->SetTrigger("Hip_Move");
                hipShifted = true;
            }
        }
        // All three angles are written before any trigger fires, so the states started below find
        // their values in place.
        coach->SetFloat(joint + "_FE", m0);
        coach->SetFloat(joint + "_Side", m1);
        coach->SetFloat(joint + "_Rotate", m2);
        // In mode 1 each axis that moves gets its own trigger and second: with 30, 0, 10 the joint
        // trigger fires, then a second later the _R trigger, and the entry takes two seconds. In
        // other modes the triggers go out together.
        if (playmode == 1) {
            const std::pair<float, std::string> steps[] = {{m0, joint}, {m1, joint + "_S"}, {m2, joint + "_R"}};
            for (const auto& [value, trigger] : steps) {
                if (value == 0) continue;
                if (!coach) co_return;
                coach->SetTrigger(trigger);
                co_await platform::WaitForSeconds(StepSeconds);
            }
        } else {
            if (m0 != 0) coach->SetTrigger(joint);
            if (m1 != 0) coach->SetTrigger(joint + "_S");
            if (m2 != 0) coach->SetTrigger(joint + "_R");
            if (joint == "Ankle_Left" && AnkleWaitPose(root_map)) co_await platform::WaitForSeconds(AnkleWaitSeconds);
        }
    }
}

// Applies one tension entry; true when the entry takes its second (a code that is not 0).
bool ProgressionActor::ApplyTension(Dof& entry, std::string& poseTrigger, std::vector<Dof>* record) {
    platform::Animator* coach = animator();
    // Cleared first, even for a code that ends up refused, so the previous tension's floats don't
    // linger. The -1 values further down must come after this, or they would be reset to 0.
    ZeroTensions();
    // Guarantees a first element, because movement[0] is read and written below. An empty entry
    // thus counts as code 0.
    if (entry.movement.empty()) entry.movement.push_back(0);
    const float code = entry.movement[0];
    const float point = Value(entry, 1);
    if (code != 0 && !FitsAnchor(code, curRoot)) {
        if (record) {
            // Finds the matching entry by comparing whole movements, so it has to run before
            // entry.movement[0] is cleared below. Only the first match is changed, which makes the
            // record show the tension as not played.
            auto same = std::find_if(record->begin(), record->end(), [&](const Dof& e) {
                return IsTension(e) && e.movement == entry.movement;
            });
            if (same != record->end()) same->movement[0] = 0;
        }
        entry.movement[0] = 0;
    }
    if (entry.movement[0] == 0) {
        // The walls are told about a code of 0 too, not just about tensions that are applied.
        if (WallShow* walls = wallShow()) walls->ShowWall(entry.movement);
        return false;
    }

    const std::string name = TensionCodes::Name(code);
    const TensionCodes::Kind kind = TensionCodes::KindOf(code);
    const int known = TensionCodes::Known(code);
    tensionJoint = name;
    if (kind == TensionCodes::Kind::Posture) {
        // Posture tensions have a trigger of their own and set no float for the point.
        poseTrigger = "Tension_" + name;
    } else if (known == TensionCodes::Head) {
        // Points above 3 go right, the rest left: point 4 sets Tension_Head_R to 4 and fires
        // Tension_R, while point 3 sets Tension_Head_L and fires Tension_L.
        const std::string suffix = point > 3 ? "_R" : "_L";
        coach->SetFloat("Tension_Head" + suffix, point);
        poseTrigger = "Tension" + suffix;
    } else if (known == TensionCodes::Body && point < 5) {
        // The trigger of the pose's previous tension entry stands.
    } else {
        coach->SetFloat("Tension_" + name, point);
        poseTrigger = "Tension";
    }
    if (kind == TensionCodes::Kind::HandIK) {
        ikTensionOn = true;
        for (const char* layer : {"Tension_Lunge", "Tension_Waist", "Tension_Sports", "Tension_OnFloorMoves"})
            coach->SetFloat(layer, -1);
    }
    if (known == TensionCodes::Lunge && point == 0) coach->SetFloat("Tension_Sports", -1);

    // Empty only when no earlier entry of this sequence chose a trigger, as with a Body tension
    // below point 5 that comes first.
    if (!poseTrigger.empty()) coach->SetTrigger(poseTrigger);
    if (ikTensionOn) {
        if (IkControl* ik = ikControl()) {
            ik->Activate();
            ik->JointSet(static_cast<int>(code), static_cast<int>(point));
        }
        ikTensionOn = false;
    }
    if (WallShow* walls = wallShow()) walls->ShowWall(entry.movement);
    return true;
}

void ProgressionActor::OnAnimatorStateEnter(int layerIndex, bool isPose) {
    // Each pose state entered starts its own wait; other states are ignored.
    if (isPose) StartCoroutine(IHoldPose(layerIndex));
}

platform::Coroutine ProgressionActor::IHoldPose(int layerIndex) {
    (void)layerIndex;
    // The head is released after at least one second, and later still if an audio pause is on by
    // then. The animator is looked up after the waits, not before, so one that has gone in the
    // meantime is skipped.
    co_await platform::WaitForSeconds(1.0f);
    while (ProgressionManager::PauseForAudio) co_await platform::NextFrame();
    if (platform::Animator* coach = animator()) coach->SetTrigger("HeadRest");
}
