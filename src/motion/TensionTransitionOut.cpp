/*
 * Lowers a layer's weight from the moment its state is entered, using the time and duration
 * recorded there. Each update recomputes the weight until it reaches zero, and the exit clears the
 * layer however far the fade got.
 */
#include "motion/TensionTransitionOut.h"

#include "motion/LayerFade.h"
#include "motion/ProgressionActor.h"

void TensionTransitionOut::Configure(const platform::JsonNode& settings) {
    if (settings.Has("option")) option = settings["option"].AsInt();
}

void TensionTransitionOut::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    startTime = platform::Time::time();
    duration = animator.GetFloat("DurationInOut");
    t = 0.0f;
    animOut = true;
}

void TensionTransitionOut::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo&, int layerIndex) {
    // A positive option multiplies the duration: option 2 stretches 0.5 to 1, while option 1
    // equals option 0.
    if (option == 0)
        t = LayerFade::Progress(startTime, duration);
    else if (option > 0)
        t = LayerFade::Progress(startTime, duration * static_cast<float>(option));
    if (!animOut) return;
    const float weight = 1.0f - LayerFade::Smooth(t);
    animator.SetLayerWeight(layerIndex, weight);
    // Once the weight reaches zero, later updates stop writing it, so a weight set elsewhere is
    // not overwritten.
    if (weight <= 0.0f) animOut = false;
}

void TensionTransitionOut::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int layerIndex) {
    animOut = false;
    ClearLayer(animator, layerIndex);
}

void TensionTransitionOut::ClearLayer(platform::Animator& animator, int layerIndex) {
    for (const std::string& name : ProgressionActor::FadeOutFloats()) animator.SetFloat(name, 0);
    animator.SetLayerWeight(layerIndex, 0);
}
