/*
 * Moves the icon's two bars between a shared expanded height and separate collapsed heights, by
 * tween or at once; a missing bar is skipped.
 */
#include "shell/effects/CollapseExpandButtonAnimation.h"

#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"

namespace {

void MoveBar(const platform::Ref<platform::GameObject>& bar, float y, float duration) {
    // SetUpdate(true) makes the tween ignore the time scale.
    if (platform::GameObject* object = bar.Get()) platform::Tween::LocalMoveY(object->transform(), y, duration).SetUpdate(true);
}

void PlaceBar(const platform::Ref<platform::GameObject>& bar, float y) {
    if (platform::GameObject* object = bar.Get()) {
        glm::vec3 position = object->transform()->localPosition();
        position.y = y;
        object->transform()->SetLocalPosition(position);
    }
}

} // namespace

void CollapseExpandButtonAnimation::StartAnimation() {
    // With collapse set, the upper bar goes to 6.5 and the lower to -9; otherwise both go to -1.
    MoveBar(itemUp, collapse ? UpperCollapsedY : ExpandedY, time);
    MoveBar(itemDown, collapse ? LowerCollapsedY : ExpandedY, time);
}

void CollapseExpandButtonAnimation::Reset() {
    // The choice is the reverse of StartAnimation's, so calling Reset first gives the animation
    // its full travel.
    PlaceBar(itemUp, collapse ? ExpandedY : UpperCollapsedY);
    PlaceBar(itemDown, collapse ? ExpandedY : LowerCollapsedY);
}
