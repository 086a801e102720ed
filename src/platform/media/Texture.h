#pragma once
#include "platform/media/Picture.h"

#include <memory>
#include <string>

namespace platform {

// A texture asset: a name and, when it was loaded or made at run time, its picture.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::shared_ptr<const Picture> picture;

    static std::shared_ptr<Texture> Named(const std::string& name, int width = 4, int height = 4) {
        auto texture = std::make_shared<Texture>();
        texture->name = name;
        texture->width = width;
        texture->height = height;
        return texture;
    }
};

} // namespace platform
