/*
 * Turns a field's focus events into border colours, through listeners added in Start.
 */
#include "shell/effects/InputSelectDeselect.h"

#include "shell/helpers/ColorHelper.h"

void InputSelectDeselect::Start() {
    // A repeated Start adds no second pair of listeners; without a field nothing is marked bound,
    // so a later Start can still bind.
    if (_bound || !_inputField) return;
    _bound = true;
    platform::Ref<InputSelectDeselect> self = this;
    _inputField->onSelect.AddListener([self](const std::string&) {
        if (self) self->OnSelect();
    });
    _inputField->onDeselect.AddListener([self](const std::string&) {
        if (self) self->OnDeselect();
    });
}

void InputSelectDeselect::OnSelect() {
    if (_border) _border->SetColor(ColorHelper::BlackColor);
    if (_inputField) _inputField->SetText("");
}

void InputSelectDeselect::OnDeselect() {
    if (_border) _border->SetColor(ColorHelper::LightGrayColor1);
}
