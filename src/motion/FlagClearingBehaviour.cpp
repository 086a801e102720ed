/*
 * Entering the state runs the virtual Clear, which clears the shared flag list on the animator,
 * logging its size first if _warn is set.
 */
#include "motion/FlagClearingBehaviour.h"

#include "motion/AnimatorFlags.h"
#include "platform/base/Log.h"

void FlagClearingBehaviour::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    Clear(animator);
}

void FlagClearingBehaviour::Clear(platform::Animator& animator) {
    if (_warn) platform::Log::Warning("Coach flags cleared: " + std::to_string(_flags->size()));
    AnimatorFlags::Clear(animator, *_flags);
}
