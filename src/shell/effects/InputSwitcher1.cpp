/*
 * Draws the default look as a thin line, placed by the virtual UnderlineOffset so that subclasses
 * can move it.
 */
#include "shell/effects/InputSwitcher1.h"

#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"
#include "shell/helpers/ColorHelper.h"

void InputSwitcher1::SwitchDefaultLook(platform::Image& image, platform::RectTransform& rect) {
    image.SetCornerRadius(_settings.AndroidButtonRoundness);
    // A quarter of the height: 40 would become 10.
    SetHeight(rect, _settings.AndroidInputImageHeight * UnderlineShare);
    SetOffset(rect, UnderlineOffset());
    image.SetColor(ColorHelper::AndroidInput);
}
