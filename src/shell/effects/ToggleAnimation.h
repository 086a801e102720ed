#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Toggle;
}

// The checkmark pop of a toggle: the toggle's first child pops in while the button bounces.
// A grouped toggle plays it only when it turns on.
class ToggleAnimation : public platform::Component {
public:
    void Start() override;
    void OnDestroy() override;

    static constexpr float PopDelay = 0.1f;
    static constexpr float PopTime = 0.25f;
    static constexpr float Overshoot = 1.1f;
    static constexpr float SettleTime = 0.1f;

private:
    void OnValueChanged(bool isOn);
    platform::Coroutine Co_PopCheckmark();

    platform::Ref<platform::Toggle> _toggle;
    int _listener = 0;
};
