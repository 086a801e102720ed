/*
 * Declares a switcher whose result does not depend on ForcePlatform.
 */
#pragma once
#include "platform/media/Picture.h"
#include "shell/effects/PlatformSwitcher.h"

#include <memory>

// Shows AndroidImage, in every look.
class ImageSwitcher : public PlatformSwitcher {
public:
    void Switch() override;
    std::shared_ptr<platform::Picture> AndroidImage;
    // The clone shares the picture, since only the shared pointer is copied.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ImageSwitcher>(*this); }
};
