#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <vector>

namespace platform {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one. Its rules
// hold only while the group is active and enabled.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    // Turns every other member off (with or without their notifications).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Members that are active and enabled, in the order they joined.
    std::vector<Toggle*> toggles() const;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Without allowSwitchOff, the first member turns on when none is; extra ones turn off.
    void EnsureValidState();

    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }
    std::shared_ptr<Component> Clone() const override;

private:
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace platform
