/*
 * Puts AndroidImage on the element's own image, if there is one.
 */
#include "shell/effects/ImageSwitcher.h"

#include "platform/ui/Image.h"

void ImageSwitcher::Switch() {
    if (auto* image = GetComponent<platform::Image>()) image->SetSprite(AndroidImage);
}
