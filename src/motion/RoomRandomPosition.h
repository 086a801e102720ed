#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// On the gym: places the ball and cylinder props at random before each routine in the gym.
class RoomRandomPosition : public platform::Component {
public:
    platform::Ref<platform::Transform> _ball2;
    platform::Ref<platform::Transform> _cylinder3;

    void randomPosition();
};
