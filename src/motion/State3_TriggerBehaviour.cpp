/*
 * Supplies the base class with the seated and lying postures to clear, together with the
 * parameters that belong to them.
 */
#include "motion/State3_TriggerBehaviour.h"

namespace {
const std::vector<std::string>& ClearedFlags() {
    // Names must match the animator's parameters letter for letter, spaces included; the lifts and
    // arms have separate right and left entries.
    static const std::vector<std::string> flags{"Diamond Sit", "L Sit", "Straddle Sit", "Dead Man",
                                                   "Tension_DiamondHipUp_Right", "Tension_DiamondHipUp_Left",
                                                   "Tension_LSitUp_Right", "Tension_LSitUp_Left",
                                                   "Tension_StraddleSitUp_Right", "Tension_StraddleSitUp_Left",
                                                   "Zero_DiamondArms", "Zero_DiamondArm_Right", "Zero_DiamondArm_Left"};
    return flags;
}
} // namespace

State3_TriggerBehaviour::State3_TriggerBehaviour() : FlagClearingBehaviour(ClearedFlags(), true) {}
