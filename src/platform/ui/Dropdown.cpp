/*
 * Keeps the chosen index within the options and the caption in step with it. Direct changes go
 * through Set, which alone notifies listeners; adding or clearing options refreshes the caption
 * silently.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace platform {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) _options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. An unchanged index returns early, with no
    // event.
    index = _options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
    if (index == _value) return;
    _value = index;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // The index is 0 while the list is empty, so the size check prevents a read past the end.
    if (Text* caption = _captionText.Get())
        caption->SetText(_value < static_cast<int>(_options.size()) ? _options[_value].text : std::string());
}

void Dropdown::Show() {
    if (IsInteractable() && !_options.empty()) _expanded = true;
}

bool Dropdown::Choose(int index) {
    if (!IsInteractable() || index < 0 || index >= static_cast<int>(_options.size())) return false;
    // Picking the current entry still closes the list and returns true, though no event follows.
    _expanded = false;
    SetValue(index);
    return true;
}

void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    _captionText = map.Map(_captionText);
}

} // namespace platform
