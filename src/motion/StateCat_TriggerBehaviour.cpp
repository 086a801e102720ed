#include "motion/StateCat_TriggerBehaviour.h"

#include "platform/anim/Animator.h"

StateCat_TriggerBehaviour::StateCat_TriggerBehaviour()
    : FlagClearingBehaviour({"Tension_CatLean", "Tension_CatCat", "Tension_CatCow", "Tension_Child"},
                            true) {}

void StateCat_TriggerBehaviour::Clear(platform::Animator& animator) {
    FlagClearingBehaviour::Clear(animator);
    animator.SetFloat("Tension_Sports", 0);
    animator.SetFloat("Tension_OnFloorMoves", 0);
}
