#pragma once
#include "platform/anim/Animator.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/runtime/Time.h"

#include <algorithm>

// The smoothstep weight of a tension layer fading in or out from a start time over a duration.
struct LayerFade {
    static float Smooth(float x) {
        x = std::clamp(x, 0.0f, 1.0f);
        return x * x * (3.0f - 2.0f * x);
    }
    // Share of the fade done; a fade without duration is done at once.
    static float Progress(float startTime, float duration) {
        if (!(duration > 0.0f)) return 1.0f;
        return (platform::Time::time() - startTime) / duration;
    }
};

// Fades the layer of its state in from the moment the state is entered, until the weight is 1.
class FadeInBehaviour : public platform::StateMachineBehaviour {
public:
    float startTime = 0.0f;
    float duration = 0.0f;
    bool animIn = false;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) override {
        startTime = platform::Time::time();
        duration = Duration(animator);
        animIn = true;
    }
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo&, int layerIndex) override {
        if (!animIn) return;
        const float weight = LayerFade::Smooth(LayerFade::Progress(startTime, duration));
        animator.SetLayerWeight(layerIndex, weight);
        if (weight >= 1.0f) animIn = false;
    }
    void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) override { animIn = false; }

protected:
    virtual float Duration(platform::Animator& animator) = 0;
};
