/*
 * Collects the active children that have a RectTransform, in sibling order, and leaves their
 * positions to Place.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"

namespace platform {

void LayoutGroup::Arrange() {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject()->children())
        if (child->activeSelf() && !child->IsDestroyed())
            if (auto* rect = dynamic_cast<RectTransform*>(child->transform())) children.push_back(rect);
    Place(children);
}

void LayoutGroup::PutAt(RectTransform& child, glm::vec2 topLeft) {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    // Converts a y-down corner to a y-up pivot position: size 100 x 40, centred pivot and corner
    // (10, 20) give (60, -40).
    const glm::vec2 size = child.rect().size();
    const glm::vec2 pivot = child.pivot();
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

} // namespace platform
