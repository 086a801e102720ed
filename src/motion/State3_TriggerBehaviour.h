#pragma once
#include "motion/FlagClearingBehaviour.h"

// Entering its state clears the seated anchor postures with their hip lifts and diamond arms.
class State3_TriggerBehaviour : public FlagClearingBehaviour {
public:
    State3_TriggerBehaviour();
    void ResetState3(platform::Animator& animator) { Clear(animator); }
};
