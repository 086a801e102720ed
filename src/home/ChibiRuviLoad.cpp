/*
 * Loads a picture by resource path and hands it to an image; a failed load hands over a null
 * sprite instead.
 */
#include "home/ChibiRuviLoad.h"

#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"

std::shared_ptr<platform::Picture> ChibiRuviLoad::Load(const std::string& path) {
    auto picture = platform::Resources::LoadPicture(path);
    if (!picture) return nullptr;
    return std::make_shared<platform::Picture>(std::move(*picture));
}

void ChibiRuviLoad::Show(platform::Image& image, const std::string& path) {
    image.SetSprite(Load(path));
    image.SetSpriteName(path);
}
