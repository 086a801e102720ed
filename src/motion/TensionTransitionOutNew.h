#pragma once
#include "motion/TensionTransitionOut.h"
#include "platform/anim/StateMachineBehaviour.h"

// Leaving its state clears the tension floats and the layer's weight.
class TensionTransitionOutNew : public platform::StateMachineBehaviour {
public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int layerIndex) override {
        TensionTransitionOut::ClearLayer(animator, layerIndex);
    }
};
