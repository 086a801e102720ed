#pragma once
#include "shell/effects/PlatformSwitcher.h"

// A button's corner roundness: iOS roundness in the iOS look, Android roundness otherwise.
class ButtonSwitcher : public PlatformSwitcher {
public:
    void Switch() override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ButtonSwitcher>(*this); }
};
