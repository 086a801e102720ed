#pragma once
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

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
