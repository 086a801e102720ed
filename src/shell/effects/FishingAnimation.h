#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

#include <vector>

// Slides a list of page elements one after another to a local x.
class FishingAnimation : public platform::Component {
public:
    void StartFishing(float to);

    std::vector<platform::Ref<platform::Transform>> _elements;
    float _moveTime = 0.0f;
    float _delay = 0.0f;

private:
    platform::Coroutine Co_StartFishing(float to);
};
