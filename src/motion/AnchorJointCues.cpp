/*
 * Turns a pose's joint entries into animator bools and triggers, with waits between them, as the
 * anchor posture in currentRoot asks. The arms-behind-back part looks at the whole list first and
 * then sets bools; the sitting parts walk the entries in order and count lifts per leg. A hip-up
 * trigger needs exactly two lifts on one leg and none on the other. The counters and flags are
 * members that live across the waits, so one object serves one Run at a time.
 */
#include "motion/AnchorJointCues.h"

#include "motion/IkControl.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/WaitForSeconds.h"

#include <string>

namespace {

// The cast drops the fraction, so 5.9 gives 5. An entry without movement gives 0, which the
// sitting parts take as no tension.
int Code(const Dof& entry) { return entry.movement.empty() ? 0 : static_cast<int>(entry.movement[0]); }
int Point(const Dof& entry) { return entry.movement.size() < 2 ? 0 : static_cast<int>(entry.movement[1]); }
float First(const Dof& entry) { return entry.movement.empty() ? 0.0f : entry.movement[0]; }
bool IsTension(const Dof& entry) { return entry.joint == "Tension"; }

// A hip counts below 0.5 and a knee above it; exactly 0.5 counts for neither. An entry without
// movement reads as 0, so it counts for a hip but not for a knee.
bool RightLift(const Dof& entry) {
    return (entry.joint == "Hip_Right" && First(entry) < 0.5f) || (entry.joint == "Knee_Right" && First(entry) > 0.5f);
}
bool LeftLift(const Dof& entry) {
    return (entry.joint == "Hip_Left" && First(entry) < 0.5f) || (entry.joint == "Knee_Left" && First(entry) > 0.5f);
}

// Looks at code and point only, whatever joint the entry names.
template <class Match> bool Any(const std::vector<Dof>& entries, Match match) {
    for (const Dof& entry : entries)
        if (match(Code(entry), Point(entry))) return true;
    return false;
}

} // namespace

void AnchorJointCues::ClearCounters() {
    upsteps1 = upsteps2 = 0;
    lsitSet1 = lsitSet2 = ssitSet1 = ssitSet2 = false;
}

// Hip and knee of the right leg give 2 and 0, which passes; one lift on each leg gives 1 and 1,
// and three on one leg give 3 and 0, which do not.
bool AnchorJointCues::TwoAndNone() const { return (upsteps1 == 2 && upsteps2 == 0) || (upsteps2 == 2 && upsteps1 == 0); }

// entries and baseState are taken by value, so the coroutine keeps its own copies across the
// waits.
platform::Coroutine AnchorJointCues::Run(int currentRoot, std::vector<Dof> entries, int rootMapId,
                                         platform::Animator* animatorPtr, IkControl* ikPtr, std::string baseState) {
    // Frames pass during the waits and the animator or ik may go away meanwhile, so both are held
    // as Refs and tested at each use.
    platform::Ref<platform::Animator> animator(animatorPtr);
    platform::Ref<IkControl> ik(ikPtr);
    auto setBool = [&](const char* name) {
        if (animator) animator->SetBool(name, true);
    };
    auto fire = [&](const char* name) {
        if (animator) animator->SetTrigger(name);
    };

    if (currentRoot == ArmsUp) co_await platform::WaitForSeconds(0.4f);

    if (currentRoot == ArmsBehindBack) {
        // These flags are worked out over all entries before any bool is set, so an entry late in
        // the list still decides what an earlier one sets.
        const bool L = Any(entries, [](int c, int p) { return c == 1 && (p == 2 || p == 3); });
        const bool R = Any(entries, [](int c, int p) { return c == 1 && (p == 5 || p == 6); });
        const bool W = rootMapId != 6414 && Any(entries, [](int c, int p) { return c == 5 && p == 18; });
        const bool S = Any(entries, [](int c, int p) { return c == 2 && p == 5; });
        const bool F = Any(entries, [](int c, int p) { return c == 33 && (p == 20 || p == 21); });
        const bool V = rootMapId == 1 || rootMapId == 5621;
        // F wins over the rest: both standing bools are set and the entries are not looked at one
        // by one.
        if (F) {
            setBool("AB_Right_Standing");
            setBool("AB_Left_Standing");
            co_await platform::WaitForSeconds(0.3f);
        } else {
            // For these three root maps no entry sets a bool, but the S cue and the wait below
            // still apply.
            if (rootMapId != 6414 && rootMapId != 6415 && rootMapId != 6416) {
                for (const Dof& entry : entries) {
                    const int c = Code(entry), p = Point(entry);
                    // With an entry of code 1 and point 2, L holds, so a left tension sets
                    // AB_Left_Standing instead of AB_Left. Bools are only switched on here, so one
                    // entry does not undo another's.
                    if (ik && ik->tensionExistLeft(c, p)) setBool(L || W ? "AB_Left_Standing" : "AB_Left");
                    if (ik && ik->tensionExistRight(c, p)) setBool(W || R ? "AB_Right_Standing" : "AB_Right");
                    if (entry.joint == "Shoulder_Right") setBool(V ? "AB_Right_Standing" : "AB_Right");
                    if (entry.joint == "Shoulder_Left" && !L && !W) setBool(V ? "AB_Left_Standing" : "AB_Left");
                    if (entry.joint == "Elbow" && !W) {
                        setBool("AB_Left");
                        setBool("AB_Right");
                    }
                }
            }
            if (S) {
                setBool("AB_Right_Standing");
                setBool("AB_Left_Standing");
                co_await platform::WaitForSeconds(0.3f);
            } else {
                co_await platform::WaitForSeconds(0.2f);
            }
        }
    }

    // One hip entry is enough; the break keeps a second hip from firing the trigger again.
    if (currentRoot == KneeSit) {
        for (const Dof& entry : entries) {
            if (entry.joint == "Hip_Right" || entry.joint == "Hip_Left") {
                fire("Tension_KneeSitUp");
                break;
            }
        }
    }

    // Members keep what an earlier run left, and the counts below must start from zero.
    ClearCounters();

    if (currentRoot == DiamondSit) {
        bool armCue = false, rightLift = false, leftLift = false;
        for (const Dof& entry : entries) {
            // The first tension with a nonzero code ends the scan and rules out the hip-up cue,
            // even when its code matches no arm trigger; the one-second wait happens then too.
            if (IsTension(entry) && Code(entry) != 0) {
                const int c = Code(entry);
                if (c == 6 || c == 9)
                    fire("Zero_DiamondArm_Right");
                else if (c == 11 || c == 13)
                    fire("Zero_DiamondArm_Left");
                else if (c == 4 || c == 12 || c == 5 || c == 7)
                    fire("Zero_DiamondArms");
                co_await platform::WaitForSeconds(1.0f);
                armCue = true;
                break;
            }
            if (RightLift(entry)) {
                ++upsteps1;
                rightLift = true;
            } else if (LeftLift(entry)) {
                ++upsteps2;
                leftLift = true;
            }
        }
        // Hip_Right at 0 and Knee_Right at 1 give 2 and 0 and fire the right trigger. Since the
        // other leg must have no lifts, at most one of the two fires.
        if (!armCue && TwoAndNone()) {
            if (rightLift) fire("Tension_DiamondHipUp_Right");
            if (leftLift) fire("Tension_DiamondHipUp_Left");
        }
        ClearCounters();
    }

    // The base state can bring a run with another currentRoot here as well, which is why the
    // diamond part clears its counts when it ends.
    if (currentRoot == LSit || baseState == "LSit_Zero") {
        for (const Dof& entry : entries) {
            // A tension drops the flags but not the counts, so a lift has to follow it. Right hip,
            // tension, right knee ends with count 2 and the flag set again, and fires; right hip,
            // right knee, tension also has count 2, but no flag, and stays silent.
            if (IsTension(entry) && Code(entry) != 0) lsitSet1 = lsitSet2 = false;
            if (RightLift(entry)) {
                ++upsteps1;
                lsitSet1 = true;
            } else if (LeftLift(entry)) {
                ++upsteps2;
                lsitSet2 = true;
            }
            if (IsTension(entry) && Code(entry) == 31 && Point(entry) == 114) {
                fire("Zero_DiamondArms");
                co_await platform::WaitForSeconds(0.4f);
            }
        }
        if (TwoAndNone()) {
            if (lsitSet1) {
                fire("Tension_LSitUp_Right");
                lsitSet1 = false;
            }
            if (lsitSet2) {
                fire("Tension_LSitUp_Left");
                lsitSet2 = false;
            }
        }
        upsteps1 = upsteps2 = 0;
    }

    if (currentRoot == StraddleSit) {
        for (const Dof& entry : entries) {
            const int c = Code(entry);
            if (IsTension(entry) && c == 5 && Point(entry) != 38) {
                fire("Zero_DiamondArms");
                co_await platform::WaitForSeconds(1.0f);
            }
            // Codes 9 and 13 leave the lift flags standing; any other nonzero tension code drops
            // them, and again only a later lift sets them.
            if (IsTension(entry) && c != 0 && c != 9 && c != 13) ssitSet1 = ssitSet2 = false;
            if (RightLift(entry)) {
                ++upsteps1;
                ssitSet1 = true;
            } else if (LeftLift(entry)) {
                ++upsteps2;
                ssitSet2 = true;
            }
        }
        if (TwoAndNone()) {
            if (ssitSet1) {
                fire("Tension_StraddleSitUp_Right");
                ssitSet1 = false;
            }
            if (ssitSet2) {
                fire("Tension_StraddleSitUp_Left");
                ssitSet2 = false;
            }
        }
        upsteps1 = upsteps2 = 0;
    }
}
