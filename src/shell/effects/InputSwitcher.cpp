/*
 * Shapes an input frame by its corner radius and height, choosing the look from ForcePlatform.
 * Only the fallback goes through the virtual SwitchDefaultLook, so a subclass can restyle the
 * default look without touching the two forced ones.
 */
#include "shell/effects/InputSwitcher.h"

#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"

#include <stdexcept>

void InputSwitcher::Switch() {
    platform::Image& image = RequiredImage();
    platform::RectTransform* rect = Rect();
    // Both parts are checked before anything is changed, so a missing one does not leave the
    // element half styled.
    if (!rect) throw std::runtime_error("input switcher needs a view: " + name());
    if (_settings.ForcePlatform == Ios) IosLook(image, *rect);
    else if (_settings.ForcePlatform == Android) AndroidLook(image, *rect);
    else SwitchDefaultLook(image, *rect);
}

// Leaves the anchored y as it was, while the Android look sets it to 0.
void InputSwitcher::IosLook(platform::Image& image, platform::RectTransform& rect) const {
    image.SetCornerRadius(_settings.IosButtonRoundness);
    SetHeight(rect, _settings.IosInputImageHeight);
}

void InputSwitcher::AndroidLook(platform::Image& image, platform::RectTransform& rect) const {
    image.SetCornerRadius(_settings.AndroidButtonRoundness);
    SetHeight(rect, _settings.AndroidInputImageHeight);
    SetOffset(rect, 0.0f);
}

void InputSwitcher::SetHeight(platform::RectTransform& rect, float height) {
    rect.SetSizeDelta({rect.sizeDelta().x, height});
}

void InputSwitcher::SetOffset(platform::RectTransform& rect, float offset) {
    rect.SetAnchoredPosition({rect.anchoredPosition().x, offset});
}
