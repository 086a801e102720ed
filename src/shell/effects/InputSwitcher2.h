#pragma once
#include "shell/effects/InputSwitcher1.h"

// The underline field with its underline lower down.
class InputSwitcher2 : public InputSwitcher1 {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<InputSwitcher2>(*this); }

protected:
    float UnderlineOffset() const override { return -25.0f; }
};
