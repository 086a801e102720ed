/*
 * Supplies the base class with the single flag that this state clears on entry.
 */
#include "motion/State4_TriggerBehaviour.h"

namespace {
const std::vector<std::string>& ClearedFlags() {
    static const std::vector<std::string> flags{"EndSeq"};
    return flags;
}
} // namespace

State4_TriggerBehaviour::State4_TriggerBehaviour() : FlagClearingBehaviour(ClearedFlags(), false) {}
