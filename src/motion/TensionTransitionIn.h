#pragma once
#include "motion/LayerFade.h"

// Fades its tension layer in over the controller's "DurationInOut".
class TensionTransitionIn : public FadeInBehaviour {
protected:
    float Duration(platform::Animator& animator) override { return animator.GetFloat("DurationInOut"); }
};
