#pragma once
#include "platform/media/Picture.h"

#include <memory>
#include <string>

namespace platform {
class Image;
}

// The coach guide's pictures, shipped with the app.
class ChibiRuviLoad {
public:
    // The picture at path among the app's resources; none when it is not shipped.
    static std::shared_ptr<platform::Picture> Load(const std::string& path);
    // Puts the picture on the image; the image keeps the path as the picture's name either way.
    static void Show(platform::Image& image, const std::string& path);
};
