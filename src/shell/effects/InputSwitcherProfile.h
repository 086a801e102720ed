#pragma once
#include "shell/effects/InputSwitcher1.h"

// The profile screen's underline field: a little lower and 50 wider in the default look.
class InputSwitcherProfile : public InputSwitcher1 {
public:
    static constexpr float ExtraWidth = 50.0f;

    // Not used by the switch.
    int _yPosition = 10;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<InputSwitcherProfile>(*this); }

protected:
    void SwitchDefaultLook(platform::Image& image, platform::RectTransform& rect) override;
    float UnderlineOffset() const override { return -10.0f; }
};
