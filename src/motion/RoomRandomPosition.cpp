/*
 * Moves and turns two props by uniform random draws around fixed local anchor points, keeping
 * their heights.
 */
#include "motion/RoomRandomPosition.h"

#include "platform/base/Random.h"

void RoomRandomPosition::randomPosition() {
    using platform::Random;
    const float r1 = Random::Range(-0.6f, 0.42f);
    const float r2 = Random::Range(-0.6f, 2.06f);
    const float r3 = Random::Range(-0.93f, 0.0f);
    const float r4 = Random::Range(-0.44f, 1.65f);
    const float yaw = Random::Range(-180.0f, 180.0f);
    // The ball's x lands between -1.36 and -0.34 (-0.94 - 0.42 and -0.94 + 0.6); its height stays.
    if (_ball2) {
        const float height = _ball2->localPosition().y;
        _ball2->SetLocalPosition({-0.94f - r1, height, -2.66f - r2});
    }
    if (_cylinder3) {
        _cylinder3->SetEulerAngles({0.0f, yaw, 0.0f});
        const float height = _cylinder3->localPosition().y;
        _cylinder3->SetLocalPosition({0.72f - r3, height, -3.07f - r4});
    }
}
