/*
 * Clears one of two fixed groups of posture flags when the base layer is in the matching neutral
 * state, and tells whether a group is wholly off. Clearing and testing read the same lists, so a
 * posture added to a group is covered by both.
 */
#include "motion/AnchorStateBehaviour.h"

#include "motion/AnimatorFlags.h"
#include "platform/base/Log.h"

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<std::string>& AnchorStateBehaviour::Group1() {
    static const std::vector<std::string> flags{"Standing",   "TPose",       "Arms up",     "Straddle T",
                                                "Touch Toes", "Lunge Left", "Lunge Right", "Arms behind back"};
    return flags;
}

const std::vector<std::string>& AnchorStateBehaviour::Group2() {
    static const std::vector<std::string> flags{"Plank", "Cat", "Knee Sit", "Diamond Sit", "L Sit", "Straddle Sit", "Dead Man"};
    return flags;
}

void AnchorStateBehaviour::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    // Asks layer 0 whatever layer raised the event; in a state with another name nothing is
    // cleared.
    if (animator.GetCurrentAnimatorStateInfo(0).IsName("Zero1")) ResetState1(animator);
    if (animator.GetCurrentAnimatorStateInfo(0).IsName("Zero2")) ResetState2(animator);
}

void AnchorStateBehaviour::ResetState1(platform::Animator& animator) {
    platform::Log::Warning("Anchor postures of the standing group cleared");
    AnimatorFlags::Clear(animator, Group1());
}

void AnchorStateBehaviour::ResetState2(platform::Animator& animator) {
    platform::Log::Warning("Anchor postures of the floor group cleared");
    AnimatorFlags::Clear(animator, Group2());
}

bool AnchorStateBehaviour::Is1Off(const platform::Animator& animator) const { return !AnimatorFlags::AnySet(animator, Group1()); }

bool AnchorStateBehaviour::Is2Off(const platform::Animator& animator) const { return !AnimatorFlags::AnySet(animator, Group2()); }
