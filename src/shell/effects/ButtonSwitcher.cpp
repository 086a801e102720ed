/*
 * Sets the image's corner roundness from ForcePlatform, with the Android value for everything but
 * Ios; without an image it logs the object's name and stops.
 */
#include "shell/effects/ButtonSwitcher.h"

#include "platform/ui/Image.h"
#include "platform/base/Log.h"

void ButtonSwitcher::Switch() {
    auto* image = GetComponent<platform::Image>();
    if (!image) {
        platform::Log::Info("missing image component on game object: " + name());
        return;
    }
    image->SetCornerRadius(_settings.ForcePlatform == Ios ? _settings.IosButtonRoundness
                                                          : _settings.AndroidButtonRoundness);
}
