/*
 * Supplies the base class with a fixed list of floor posture flags and two tension parameters to
 * clear.
 */
#include "motion/State2_TriggerBehaviour.h"

namespace {
const std::vector<std::string>& ClearedFlags() {
    static const std::vector<std::string> flags{"Plank", "Cat", "Knee Sit", "Cobra", "Tension_PlankLean", "Tension_Squat"};
    return flags;
}
} // namespace

State2_TriggerBehaviour::State2_TriggerBehaviour() : FlagClearingBehaviour(ClearedFlags(), true) {}
