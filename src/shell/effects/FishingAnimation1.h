#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

#include <glm/glm.hpp>

#include <vector>

// Slides a list of page elements in from, or out to, a multiple of the screen width, one after
// another; the home positions are those the elements had when the object was created.
class FishingAnimation1 : public platform::Component {
public:
    void Awake() override;

    // Every element out to `to` screen widths at once, then home one after another.
    void StartFishing(float to);
    // Every element lined up at the first one's home x, then out to `to` screen widths.
    void FishingNextAnim(float to);

    std::vector<platform::Ref<platform::Transform>> _elements;
    float _moveTime = 0.5f;
    float _delay = 0.05f;

    const std::vector<glm::vec2>& Original() const { return _original; }

private:
    platform::Coroutine Co_SlideIn(float to);
    platform::Coroutine Co_SlideOut(float to);
    static void SetLocalX(platform::Transform& element, float x);

    std::vector<glm::vec2> _original;
    int _screenWidth = 0;
};
