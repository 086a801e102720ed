/*
 * Clears the cat tension flags through the base class, then resets two layer floats that its list
 * does not hold.
 */
#include "motion/StateCat_TriggerBehaviour.h"

#include "platform/anim/Animator.h"

namespace {
const std::vector<std::string>& ClearedFlags() {
    static const std::vector<std::string> flags{"Tension_CatLean", "Tension_CatCat", "Tension_CatCow", "Tension_Child"};
    return flags;
}
} // namespace

StateCat_TriggerBehaviour::StateCat_TriggerBehaviour() : FlagClearingBehaviour(ClearedFlags(), true) {}

// ResetState calls this override too, so both routes zero the floats as well as the flags.
void StateCat_TriggerBehaviour::Clear(platform::Animator& animator) {
    FlagClearingBehaviour::Clear(animator);
    animator.SetFloat("Tension_Sports", 0);
    animator.SetFloat("Tension_OnFloorMoves", 0);
}
