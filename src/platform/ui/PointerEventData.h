#pragma once
#include <glm/glm.hpp>

namespace platform {

class GameObject;

// One pointer's state as handed to the pointer handlers (screen pixels, origin bottom-left).
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 scrollDelta{0.0f};
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerEnter = nullptr; // the top-most object hit
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
};

} // namespace platform
