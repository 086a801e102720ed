#pragma once
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The right and left elbow hints of one tension point; either may be absent.
struct UpvPoint {
    platform::Ref<platform::Transform> rightUpv;
    platform::Ref<platform::Transform> leftUpv;
};
