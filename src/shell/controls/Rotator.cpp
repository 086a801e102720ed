#include "shell/controls/Rotator.h"

#include "platform/runtime/Transform.h"

#include <glm/gtc/quaternion.hpp>

// Per frame, not per second, as the spinners were tuned.
void Rotator::Update() {
    platform::Transform* own = transform();
    own->SetLocalRotation(own->localRotation() * glm::angleAxis(glm::radians(Speed), glm::vec3(0, 0, 1)));
}
