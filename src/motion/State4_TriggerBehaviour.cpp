#include "motion/State4_TriggerBehaviour.h"

State4_TriggerBehaviour::State4_TriggerBehaviour()
    : FlagClearingBehaviour({"EndSeq"},
                            false) {}
