#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/runtime/Component.h"

namespace platform {

// Opacity and touch handling for a view and everything under it.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // Off: nothing under the group receives touches (they go to what lies behind).
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { ViewRevision::Set(_blocksRaycasts, blocks, gameObject()); }
    // Off: the controls under the group ignore taps.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { ViewRevision::Set(_interactable, interactable, gameObject()); }
    // The groups above this one stop counting.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { ViewRevision::Set(_ignoreParentGroups, ignore, gameObject()); }

    // Walks the enabled groups from the object up to the first that ignores its parents.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);

    std::shared_ptr<Component> Clone() const override { return std::make_shared<CanvasGroup>(*this); }

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
};

} // namespace platform
