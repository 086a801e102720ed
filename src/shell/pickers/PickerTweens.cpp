/*
 * Animates a picker grid's zoom and fade, and the vertical collapse of a control. Each public call
 * sets the duration, checks that the move is possible from the current state, and starts the
 * tweens. The state flags change only when a tween completes, and isRunning is shared by zoom and
 * shrink, so a call made while either runs is dropped, not queued.
 */
#include "shell/pickers/PickerTweens.h"

#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"

platform::CanvasGroup* PickerTweens::Group() {
    auto* group = GetComponent<platform::CanvasGroup>();
    return group ? group : gameObject()->AddComponent<platform::CanvasGroup>();
}

void PickerTweens::ZoomOut(bool showAnimation) {
    duration = showAnimation ? AnimatedDuration : 0.0f;
    // Only a grid at normal size can zoom out; the duration has been changed even if the call
    // stops here.
    if (isRunning || !isSmall) return;
    Zoom(1.0f, ZoomedScale, 1.0f, 0.0f, false);
}

void PickerTweens::ZoomIn(bool showAnimation) {
    duration = showAnimation ? AnimatedDuration : 0.0f;
    if (isRunning || isSmall) return;
    Zoom(ZoomedScale, 1.0f, 0.0f, 1.0f, true);
}

void PickerTweens::Zoom(float fromScale, float toScale, float fromAlpha, float toAlpha, bool small) {
    // Set before the tweens start: a completion that ran at once would otherwise be overwritten,
    // and later calls would stay blocked.
    isRunning = true;
    platform::Ref<platform::Transform> target = transform();
    platform::Ref<platform::CanvasGroup> group = Group();
    platform::Tween::Value(fromScale, toScale, duration, [target](float scale) {
        if (target) target->SetLocalScale(glm::vec3(scale));
    })
        .SetEase(platform::Ease::OutQuad)
        .SetTarget(gameObject());
    // The fade has the same duration as the scaling and alone carries the completion, so the state
    // changes once per zoom.
    platform::Tween::Value(fromAlpha, toAlpha, duration, [group](float alpha) {
        if (group) group->SetAlpha(alpha);
    })
        .SetEase(platform::Ease::OutQuad)
        .SetTarget(gameObject())
        .OnComplete([this, group, toAlpha, small] {
            // The flags are updated before the group is tested, so a missing group cannot leave
            // the zoom marked as running.
            isRunning = false;
            isSmall = small;
            if (!group) return;
            // A grid that has faded out must let taps through to the one it uncovers.
            group->SetBlocksRaycasts(small);
            group->SetInteractable(small);
            group->SetAlpha(toAlpha);
        });
}

void PickerTweens::ShrinkOut(bool showAnimation) {
    duration = showAnimation ? AnimatedDuration : 0.0f;
    if (isRunning || !isFull) return;
    Shrink(1.0f, 0.0f, false);
}

void PickerTweens::ShrinkIn(bool showAnimation) {
    duration = showAnimation ? AnimatedDuration : 0.0f;
    if (isRunning || isFull) return;
    Shrink(0.0f, 1.0f, true);
}

void PickerTweens::Shrink(float from, float to, bool full) {
    isRunning = true;
    platform::Ref<platform::Transform> target = transform();
    platform::Tween::Value(from, to, duration, [target](float y) {
        if (!target) return;
        // Read anew at each step so that only y changes and x and z keep their current values.
        glm::vec3 scale = target->localScale();
        target->SetLocalScale({scale.x, y, scale.z});
    })
        .SetEase(platform::Ease::OutQuad)
        .SetTarget(gameObject())
        .OnComplete([this, full] {
            isRunning = false;
            isFull = full;
        });
}

void PickerTweens::startShrunk() {
    glm::vec3 scale = transform()->localScale();
    transform()->SetLocalScale({scale.x, 0.0f, scale.z});
    // Matches the flattened scale, so ShrinkIn is accepted next and ShrinkOut is ignored.
    isFull = false;
}
