#pragma once
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/base/JsonNode.h"

namespace platform {

class Animator;

// Behaviour placed on a state by the controller data; each animator gets its own instances.
// Enter runs when a transition into the state starts, Update every evaluation while the layer
// plays the state (also during a cross-fade), Exit when the layer has left it.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // The behaviour's settings as the controller data gives them (its whole JSON object).
    virtual void Configure(const JsonNode& settings) { (void)settings; }

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
};

} // namespace platform
