#pragma once
#include "shell/effects/InputSwitcher.h"

// An input field that the default look turns into a thin underline: the Android roundness, a
// quarter of the Android height, in the Android input colour, at a vertical offset.
class InputSwitcher1 : public InputSwitcher {
public:
    static constexpr float UnderlineShare = 0.25f;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<InputSwitcher1>(*this); }

protected:
    void SwitchDefaultLook(platform::Image& image, platform::RectTransform& rect) override;
    virtual float UnderlineOffset() const { return 10.0f; }
};
