#pragma once
#include "platform/media/Picture.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// What the filter screens share about their lists of toggles and their switch sprites.
namespace filtertoggles {

using Toggles = std::vector<platform::Ref<platform::Toggle>>;

// A sprite known by name only.
inline std::shared_ptr<platform::Picture> Sprite(const std::string& name) {
    auto picture = std::make_shared<platform::Picture>();
    picture->Name = name;
    return picture;
}

inline bool AllOn(const Toggles& toggles) {
    return std::all_of(toggles.begin(), toggles.end(), [](const auto& toggle) { return !toggle || toggle->isOn(); });
}

inline bool AnyOn(const Toggles& toggles) {
    return std::any_of(toggles.begin(), toggles.end(), [](const auto& toggle) { return toggle && toggle->isOn(); });
}

// The toggles' states in list order: the flags the routine request reads.
inline std::vector<bool> States(const Toggles& toggles) {
    std::vector<bool> out;
    for (const auto& toggle : toggles) out.push_back(toggle && toggle->isOn());
    return out;
}

// Switches every toggle of a group off when all are on, else all on.
inline void SwitchAll(const Toggles& toggles) {
    const bool on = !AllOn(toggles);
    for (const auto& toggle : toggles)
        if (toggle) toggle->SetIsOn(on);
}

// Wires a button to a screen's action, run only while the screen is the active one.
template <class Screen>
void WireWhileActive(platform::Button* button, Screen* screen, void (Screen::*action)()) {
    if (!button) return;
    platform::Ref<Screen> self(screen);
    button->onClick.AddListener([self, action] {
        if (self && self->IsActive) (self.Get()->*action)();
    });
}

// Next's bounce, then then() on the screen; further taps wait until leaving is cleared again.
template <class Screen>
void BounceOnce(platform::Button* button, Screen* screen, bool& leaving, void (Screen::*then)()) {
    if (leaving) return;
    leaving = true;
    platform::Ref<Screen> self(screen);
    ViewBuilder::Bounce(button, [self, then] {
        if (self) (self.Get()->*then)();
    });
}

} // namespace filtertoggles
