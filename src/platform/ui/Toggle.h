#pragma once
#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// An on/off control, optionally one of a group. Inside an enabled group a toggle that turns on
// turns the others off, and one cannot turn off the last one on unless the group allows it.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool isOn() const { return _isOn; }
    // Notifies onValueChanged when the value changes (or when the group keeps it on).
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    // The check mark: enabled while on.
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    unsigned HandledPointerEvents() const override { return PointerClick; }
    void OnPointerClick(PointerEventData&) override { Press(); }
    // A tap from code: flips the toggle when it can take input. True when it did.
    bool Press();

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Toggle>(*this); }
    void RemapReferences(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
};

} // namespace platform
