#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Transform.h"

#include <glm/glm.hpp>

// Remembers the local position the object had when it woke.
class OriginalPosition : public platform::Component {
public:
    void Awake() override { _originalLocalPosition = transform()->localPosition(); }
    glm::vec3 GetOriginalLocalPosition() const { return _originalLocalPosition; }

private:
    glm::vec3 _originalLocalPosition{0.0f};
};
