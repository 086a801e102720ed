#pragma once
#include "platform/anim/StateMachineBehaviour.h"

// Fades its tension layer out over the controller's "DurationInOut" (times `option` when above 0);
// leaving the state clears the tension floats and the layer's weight.
class TensionTransitionOut : public platform::StateMachineBehaviour {
public:
    float startTime = 0.0f;
    float duration = 0.0f;
    float t = 0.0f;
    bool animOut = false;
    int option = 0;

    void Configure(const platform::JsonNode& settings) override;
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;

    // The exit of both fade-out behaviours.
    static void ClearLayer(platform::Animator& animator, int layerIndex);
};
