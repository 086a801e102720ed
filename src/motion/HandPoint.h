#pragma once
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The right-hand and left-hand targets of one tension point; either may be absent.
struct HandPoint {
    platform::Ref<platform::Transform> rightPoint;
    platform::Ref<platform::Transform> leftPoint;
};
