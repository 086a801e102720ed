/*
 * Adds Height to the current anchored y, so a repeated Switch raises the element again: 0, 20, 40.
 */
#include "shell/effects/HeightSwitcher.h"

#include "platform/runtime/RectTransform.h"

void HeightSwitcher::Switch() {
    platform::RectTransform* rect = Rect();
    if (!rect) return;
    const glm::vec2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x, at.y + static_cast<float>(Height)});
}
