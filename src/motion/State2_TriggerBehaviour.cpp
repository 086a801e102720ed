#include "motion/State2_TriggerBehaviour.h"

State2_TriggerBehaviour::State2_TriggerBehaviour()
    : FlagClearingBehaviour({"Plank", "Cat", "Knee Sit", "Cobra", "Tension_PlankLean", "Tension_Squat"},
                            true) {}
