#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

#include <glm/glm.hpp>

// The rating popup's pointing hand: rests at a low point, rises to its home and falls back,
// forever, until its tweens are killed.
class HandAnimation : public platform::Component {
public:
    static constexpr float ParkedX = 500.0f;
    // The low point, from the home position.
    static constexpr glm::vec2 LowOffset{30.0f, -40.0f};

    void Awake() override;

    // Starts the loop again from the low point (a running loop is killed first).
    void StartRateHandAnimation();
    // Stops, shrinks to 0 and parks at local x 500, at once.
    void StopAnimation();
    // Parks at local x 500 at once.
    void Initialize();

    float _ratePeriod = 1.0f;
    glm::vec2 _origialPosition{0.0f};

private:
    glm::vec3 At(glm::vec2 point) const;
    void Rest();
    void Rise();
    void Fall();
    void Park();

    platform::Ref<platform::Transform> _hand;
};
