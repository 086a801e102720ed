/*
 * Applies the default input look with the Android corner roundness and colour, scaling the Android
 * input height by UnderlineShare and shifting the rectangle by UnderlineOffset().
 */
#include "shell/InputSwitcher1.h"

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "shell/ColorHelper.h"

void InputSwitcher1::SwitchDefaultLook(platform::Image& image, platform::RectTransform& rect) {
    image.SetCornerRadius(_settings.AndroidButtonRoundness);
    SetHeight(rect, _settings.AndroidInputImageHeight * UnderlineShare);
    SetOffset(rect, UnderlineOffset());
    image.SetColor(ColorHelper::AndroidInput);
}
