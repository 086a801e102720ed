/*
 * Keeps an on/off value in step with its mark and its group. Presses and setters meet in Set,
 * which stores the value, lets the group object or turn the others off, then updates the mark and
 * notifies last.
 */
#include "platform/ui/Toggle.h"

#include "platform/runtime/ViewRevision.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

Toggle::Toggle(const Toggle& other)
    : Selectable(other), _isOn(other._isOn), _group(other._group), _graphic(other._graphic) {}

Toggle::~Toggle() = default;

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = group;
    if (group) {
        group->RegisterToggle(this);
        // Joining while on turns the group's other members off.
        if (_isOn && isActiveAndEnabled() && group->isActiveAndEnabled()) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = _graphic.Get()) mark->SetEnabled(_isOn);
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    SetIsOn(!_isOn);
    return true;
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    _isOn = on;
    ViewRevision::Bump(gameObject());
    ToggleGroup* group = _group.Get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The new value is already stored, so AnyTogglesOn does not count this toggle when it goes
        // off. If it was the last one on, it is put back on and listeners hear true.
        if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    _graphic = map.Map(_graphic);
    // A copy joins the group of the copy, or the template's group when that stayed outside.
    ToggleGroup* group = map.Map(_group.Get());
    _group = nullptr;
    // Registering directly instead of through SetGroup means that cloning a toggle which is on
    // turns no other member off.
    if (group) group->RegisterToggle(this), _group = group;
}

} // namespace platform
