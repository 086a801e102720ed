/*
 * Walks the parents up to the root and keeps the last canvas met, so the outermost wins.
 */
#include "platform/ui/Canvas.h"

namespace platform {

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* object = gameObject()->parent(); object; object = object->parent())
        if (Canvas* canvas = object->GetComponent<Canvas>()) root = canvas;
    return root;
}

} // namespace platform
