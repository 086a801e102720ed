/*
 * Declares a switcher that leaves its element as it is.
 */
#pragma once
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "shell/effects/PlatformSwitcher.h"

// Placed in the scenes but changes nothing.
class SpaceSwitcher : public PlatformSwitcher {
public:
    // The base declares Switch pure virtual, so this empty body is needed to create the class.
    void Switch() override {}
    int Height = 15;
    platform::Ref<platform::Text> Label;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SpaceSwitcher>(*this); }
};
