/*
 * Places children in order from the top-left padding, moving on by each child's own size plus
 * spacing, along x or, when vertical, y.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/runtime/RectTransform.h"

namespace platform {

void HorizontalLayoutGroup::Place(const std::vector<RectTransform*>& children) {
    glm::vec2 at{padding().left, padding().top};
    for (RectTransform* child : children) {
        PutAt(*child, at);
        const glm::vec2 size = child->rect().size();
        if (_vertical) at.y += size.y + _spacing;
        else at.x += size.x + _spacing;
    }
}

} // namespace platform
