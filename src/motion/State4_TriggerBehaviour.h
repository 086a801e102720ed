#pragma once
#include "motion/FlagClearingBehaviour.h"

// Entering its state clears the end of the sequence.
class State4_TriggerBehaviour : public FlagClearingBehaviour {
public:
    State4_TriggerBehaviour();
    void ResetState(platform::Animator& animator) { Clear(animator); }
};
