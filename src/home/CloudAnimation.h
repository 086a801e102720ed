#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Transform;
}

// A cloud of the celebration popup: it bobs up and down and crosses from its anchor's x to the
// mirrored x, again and again, from StartAnimation until it is started again. The loops run on
// the tween clock, so they go on while the cloud is hidden between crossings.
class CloudAnimation : public platform::Component {
public:
    void StartAnimation();

    std::shared_ptr<Component> Clone() const override { return std::make_shared<CloudAnimation>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;

    // Its local x is where every crossing starts.
    platform::Ref<platform::Transform> _cloudAnchor;
    // Height of the bob, seconds of each bob, of each crossing, and before the first.
    float _intensity = 100.0f;
    float _duration = 3.0f;
    float _leftDuration = 8.0f;
    float _offset = 2.0f;

private:
    float AnchorX() const;
    // The height the first start found: every start bobs from it, so a killed bob leaves no drift.
    bool _restKnown = false;
    float _restY = 0.0f;
    void BobDown();
    void BobUp();
    void Cross();
};
