/*
 * Sends foot goals, knee hints and their weights to the animator on each IK pass. Start finds the
 * animator, without which the pass does nothing. Activate resets the blends to 0 and turns the
 * targets on, and OnAnimatorIK then reads the public blend fields as they stand at that moment.
 */
#include "motion/IkControlFoot.h"

#include "platform/anim/Animator.h"

using platform::AvatarIKGoal;
using platform::AvatarIKHint;

void IkControlFoot::Start() { animator = GetComponent<platform::Animator>(); }

void IkControlFoot::Activate() {
    ikActive = true;
    ikposblend = 0;
    ikrotblend = 0;
}

void IkControlFoot::OnAnimatorIK(int) {
    if (!animator) return;
    struct Side {
        AvatarIKGoal goal;
        AvatarIKHint hint;
        const platform::Ref<platform::Transform>& foot;
        const platform::Ref<platform::Transform>& knee;
    };
    const Side sides[] = {{AvatarIKGoal::LeftFoot, AvatarIKHint::LeftKnee, footLeft, kneeLeft},
                          {AvatarIKGoal::RightFoot, AvatarIKHint::RightKnee, footRight, kneeRight}};
    for (const Side& side : sides) {
        // Zero weights are written on every inactive pass, so after Deactivate neither the foot
        // goal nor the knee hint keeps a pull.
        if (!ikActive) {
            animator->SetIKPositionWeight(side.goal, 0);
            animator->SetIKRotationWeight(side.goal, 0);
            animator->SetIKHintPositionWeight(side.hint, 0);
            continue;
        }
        if (side.foot) {
            animator->SetIKPosition(side.goal, side.foot->position());
            animator->SetIKRotation(side.goal, side.foot->rotation());
        }
        if (side.knee) animator->SetIKHintPosition(side.hint, side.knee->position());
        animator->SetIKPositionWeight(side.goal, ikposblend);
        animator->SetIKRotationWeight(side.goal, ikrotblend);
        animator->SetIKHintPositionWeight(side.hint, ikposblend);
    }
}
