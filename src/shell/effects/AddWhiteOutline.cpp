/*
 * Outlines the text on its own object at start, doing nothing without one; Apply can also be
 * called directly for another text.
 */
#include "shell/effects/AddWhiteOutline.h"

#include "platform/ui/Text.h"
#include "shell/helpers/ColorHelper.h"

void AddWhiteOutline::Start() {
    if (auto* text = GetComponent<platform::Text>()) Apply(*text);
}

void AddWhiteOutline::Apply(platform::Text& text) {
    text.SetOutline(true);
    text.SetOutlineWidth(OutlineWidth);
    text.SetOutlineColor(ColorHelper::WhiteColor);
}
