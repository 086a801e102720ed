#pragma once
#include "shell/effects/PlatformSwitcher.h"

// Raises its element by Height, in every look.
class HeightSwitcher : public PlatformSwitcher {
public:
    void Switch() override;
    int Height = 20;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<HeightSwitcher>(*this); }
};
