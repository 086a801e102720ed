#pragma once
#include "motion/FlagClearingBehaviour.h"

// Entering its state clears the plank, cat, knee-sit and cobra postures with their leans.
class State2_TriggerBehaviour : public FlagClearingBehaviour {
public:
    State2_TriggerBehaviour();
    void ResetState2(platform::Animator& animator) { Clear(animator); }
};
