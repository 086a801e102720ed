/*
 * Passes a state's entry to the actor, and does nothing while none is set.
 */
#include "motion/BaseBehaviour.h"

#include "motion/ProgressionActor.h"

void BaseBehaviour::OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&, int layerIndex) {
    if (ProgressionActor) ProgressionActor->OnAnimatorStateEnter(layerIndex, IsPose);
}
