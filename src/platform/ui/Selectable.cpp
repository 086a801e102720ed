/*
 * Decides whether a control takes input at this moment and carries its graphic reference through
 * the two steps of cloning, copy and remap.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace platform {

Selectable::Selectable(const Selectable& other)
    : Component(other), IPointerHandler(other), _interactable(other._interactable),
      _targetGraphic(other._targetGraphic) {}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Text* Selectable::label() const { return gameObject()->GetComponentInChildren<Text>(true); }

// Until this runs, a copy still refers to the graphic its source used.
void Selectable::RemapReferences(const CloneMap& map) { _targetGraphic = map.Map(_targetGraphic); }

} // namespace platform
