#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Text;

// Base of the controls: whether it takes input, and the graphic that shows it.
class Selectable : public Component, public IPointerHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { ViewRevision::Set(_interactable, interactable, gameObject()); }
    // Takes input now: interactable, active and enabled, and no view group above says otherwise.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    // The first label on the control or under it (for reading what it says).
    Text* label() const;

    unsigned HandledPointerEvents() const override { return 0; }
    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
};

} // namespace platform
