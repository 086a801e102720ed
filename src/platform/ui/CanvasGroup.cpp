/*
 * Combines the canvas groups on an object and its ancestors. One upward walk serves three queries:
 * opacity multiplies along the way, while the two touch queries stop at the first group that
 * refuses.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace platform {

void CanvasGroup::SetAlpha(float alpha) {
    // Going from 0.5 to 0.2 bumps nothing; going from 0.2 to 0 does.
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    // Only whether a group is see-through shows, as for graphics.
    if ((clamped > 0.0f) != (_alpha > 0.0f)) ViewRevision::Bump(gameObject());
    _alpha = clamped;
}

namespace {
template <class Visit>
void ForGroups(const GameObject* object, Visit&& visit) {
    for (; object; object = object->parent()) {
        bool stop = false;
        // Read in place: this runs for every object the display and the touch checks look at.
        for (const auto& component : object->components()) {
            if (component->IsDestroyed()) continue;
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->enabled()) continue;
            if (!visit(*group)) return;
            // The walk stops only after this object's other components, so a second group beside
            // this one still counts.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    // Groups at 0.5 and 0.4 give 0.2; no group gives 1.
    ForGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    // The assignment is also the visitor's result: a refusal ends the walk with allowed false.
    ForGroups(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts(); });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& group) { return allowed = group.interactable(); });
    return allowed;
}

} // namespace platform
