#pragma once
#include <glm/glm.hpp>

#include <memory>

namespace platform {
class Image;
class RawImage;
class RectTransform;
struct Picture;
}

// Fitting and cropping of a downloaded picture inside its parent's rectangle, keeping its aspect.
struct RawImageExtensions {
    // Fits inside the parent, less the padding share; a picture turned a quarter fits the
    // parent's swapped sides. Returns the new size.
    static glm::vec2 SizeToParent(platform::RawImage& picture, float padding = 0.0f);
    // Fills the parent's width (a rectangle narrower than tall) or height; the parent's mask
    // cuts off the rest. Returns the new size.
    static glm::vec2 CropImage(platform::RawImage& picture, float padding = 0.0f);
    // The same for a picture shown as an image's sprite.
    static glm::vec2 CropImage(platform::Image& picture, float padding = 0.0f);

private:
    static glm::vec2 Crop(platform::RectTransform* rect, const std::shared_ptr<platform::Picture>& texture,
                          float padding);
};
