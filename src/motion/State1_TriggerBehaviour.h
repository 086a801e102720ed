#pragma once
#include "motion/FlagClearingBehaviour.h"

// Entering its state clears the standing anchor postures and "Star".
class State1_TriggerBehaviour : public FlagClearingBehaviour {
public:
    State1_TriggerBehaviour();
    void ResetState1(platform::Animator& animator) { Clear(animator); }
};
