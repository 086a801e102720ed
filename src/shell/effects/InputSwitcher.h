#pragma once
#include "shell/effects/PlatformSwitcher.h"

// An input field's frame: the iOS roundness and height in the iOS look, the Android roundness
// and height (at offset 0) otherwise. The variants give the default look their own form.
class InputSwitcher : public PlatformSwitcher {
public:
    void Switch() override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<InputSwitcher>(*this); }

protected:
    virtual void SwitchDefaultLook(platform::Image& image, platform::RectTransform& rect) { AndroidLook(image, rect); }
    void IosLook(platform::Image& image, platform::RectTransform& rect) const;
    void AndroidLook(platform::Image& image, platform::RectTransform& rect) const;
    static void SetHeight(platform::RectTransform& rect, float height);
    static void SetOffset(platform::RectTransform& rect, float offset);
};
