#pragma once
#include "motion/FlagClearingBehaviour.h"

// Entering its state clears the cat and child postures and zeroes the sports and floor layers.
class StateCat_TriggerBehaviour : public FlagClearingBehaviour {
public:
    StateCat_TriggerBehaviour();
    void ResetState(platform::Animator& animator) { Clear(animator); }
    void Clear(platform::Animator& animator) override;
};
