/*
 * Answers a toggle's value change by hiding the checkmark, bouncing the parent button and popping
 * the checkmark back from a coroutine. Start keeps the listener's id so that OnDestroy can remove
 * it, which matters because the listener captures a bare this.
 */
#include "shell/effects/ToggleAnimation.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Toggle.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/effects/BounceButton.h"

#include <glm/glm.hpp>

namespace {

// Gives null for an object without children; the coroutine looks the child up again after each
// wait, as it may have gone.
platform::Transform* Checkmark(const platform::GameObject& object) {
    return object.childCount() > 0 ? object.GetChild(0)->transform() : nullptr;
}

} // namespace

void ToggleAnimation::Start() {
    _toggle = GetComponent<platform::Toggle>();
    if (platform::Toggle* toggle = _toggle.Get())
        _listener = toggle->onValueChanged.AddListener([this](bool isOn) { OnValueChanged(isOn); });
}

void ToggleAnimation::OnDestroy() {
    if (platform::Toggle* toggle = _toggle.Get()) toggle->onValueChanged.RemoveListener(_listener);
}

void ToggleAnimation::OnValueChanged(bool isOn) {
    platform::Toggle* toggle = _toggle.Get();
    // A toggle without a group passes this test in both directions, on and off.
    if (!toggle || (toggle->group() && !isOn)) return;
    if (platform::Transform* checkmark = Checkmark(*gameObject())) checkmark->SetLocalScale(glm::vec3(0.0f));
    if (auto* bounce = GetComponentInParent<BounceButton>()) bounce->BounceButtonAnimation(nullptr);
    if (gameObject()->activeInHierarchy()) StartCoroutine(Co_PopCheckmark());
}

platform::Coroutine ToggleAnimation::Co_PopCheckmark() {
    // From the change, the overshoot is reached at 0.35 s and scale 1 at 0.45 s.
    co_await platform::WaitForSeconds(PopDelay);
    if (platform::Transform* checkmark = Checkmark(*gameObject())) platform::Tween::Scale(checkmark, Overshoot, PopTime);
    co_await platform::WaitForSeconds(PopTime);
    if (platform::Transform* checkmark = Checkmark(*gameObject())) platform::Tween::Scale(checkmark, 1.0f, SettleTime);
}
