/*
 * Applies the underline look first and then widens the result, keeping its height and offset.
 */
#include "shell/effects/InputSwitcherProfile.h"

#include "platform/runtime/RectTransform.h"

void InputSwitcherProfile::SwitchDefaultLook(platform::Image& image, platform::RectTransform& rect) {
    InputSwitcher1::SwitchDefaultLook(image, rect);
    rect.SetSizeDelta({rect.sizeDelta().x + ExtraWidth, rect.sizeDelta().y});
}
