#pragma once
#include "motion/LayerFade.h"

// Fades its tension layer in over one second.
class TensionTransition : public FadeInBehaviour {
public:
    bool animOut = false;

protected:
    float Duration(platform::Animator&) override { return 1.0f; }
};
