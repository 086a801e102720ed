/*
 * Supplies the base class with the anchor group's flags plus one more to clear.
 */
#include "motion/State1_TriggerBehaviour.h"

#include "motion/AnchorStateBehaviour.h"

namespace {
const std::vector<std::string>& ClearedFlags() {
    // Built once, on first use, from a copy, so adding "Star" leaves Group1 itself unchanged.
    static const std::vector<std::string> flags = [] {
        std::vector<std::string> all = AnchorStateBehaviour::Group1();
        all.push_back("Star");
        return all;
    }();
    return flags;
}
} // namespace

State1_TriggerBehaviour::State1_TriggerBehaviour() : FlagClearingBehaviour(ClearedFlags(), false) {}
