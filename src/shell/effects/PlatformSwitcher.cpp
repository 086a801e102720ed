/*
 * Supplies the switchers with settings and with the element's parts. The settings are copied, so
 * Construct has to come before Start, which switches at once; if none can be resolved, the current
 * values stay.
 */
#include "shell/effects/PlatformSwitcher.h"

#include "platform/wiring/DiContainer.h"
#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"

#include <stdexcept>

void PlatformSwitcher::Construct(platform::DiContainer& container) {
    if (auto settings = container.TryResolve<PlatformSettings>()) _settings = *settings;
}

platform::RectTransform* PlatformSwitcher::Rect() const {
    // Gives null when the transform is not a RectTransform, so callers must test it.
    return dynamic_cast<platform::RectTransform*>(transform());
}

platform::Image& PlatformSwitcher::RequiredImage() const {
    auto* image = GetComponent<platform::Image>();
    if (!image) throw std::runtime_error("missing rounded-corner image on game object: " + name());
    return *image;
}
