/*
 * Applies the group's rules by setting its members, whose own Set asks the group back through
 * AnyTogglesOn and NotifyToggleOn. Members are held as Refs, and dead ones are swept out when a
 * toggle registers or leaves.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    std::erase_if(_toggles, [](const Ref<Toggle>& ref) { return !ref; });
    if (std::none_of(_toggles.begin(), _toggles.end(), [&](const Ref<Toggle>& ref) { return ref.Get() == toggle; }))
        _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& ref) { return !ref || ref.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> members;
    for (const auto& ref : _toggles)
        if (Toggle* toggle = ref.Get(); toggle && toggle->isActiveAndEnabled() && toggle->group() == this)
            members.push_back(toggle);
    return members;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // toggles() returns a fresh list, so a listener that joins or leaves the group does not
    // disturb this loop.
    for (Toggle* other : toggles()) {
        if (other == toggle) continue;
        if (notify) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = _allowSwitchOff;
    // Without this, the last member to go off would find no other on and put itself back on in
    // Toggle::Set.
    _allowSwitchOff = true;
    for (Toggle* toggle : toggles()) {
        if (notify) toggle->SetIsOn(false);
        else toggle->SetIsOnWithoutNotify(false);
    }
    _allowSwitchOff = allow;
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles())
        if (toggle->isOn()) on.push_back(toggle);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::EnsureValidState() {
    const auto members = toggles();
    if (!_allowSwitchOff && !AnyTogglesOn() && !members.empty()) members.front()->SetIsOn(true);
    const auto on = ActiveToggles();
    // The first stays on, so the others are free to go off: with A and C on, A remains.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

std::shared_ptr<Component> ToggleGroup::Clone() const {
    // Members are not copied; cloned toggles register themselves in Toggle::RemapReferences.
    auto copy = std::make_shared<ToggleGroup>();
    copy->_allowSwitchOff = _allowSwitchOff;
    return copy;
}

} // namespace platform
