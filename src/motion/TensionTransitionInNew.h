#pragma once
#include "motion/LayerFade.h"

// Fades its tension layer in over the duration set on its state.
class TensionTransitionInNew : public FadeInBehaviour {
public:
    void Configure(const platform::JsonNode& settings) override {
        if (settings.Has("duration")) _stateDuration = settings["duration"].AsFloat();
    }

protected:
    float Duration(platform::Animator&) override { return _stateDuration; }

private:
    float _stateDuration = 0.0f;
};
