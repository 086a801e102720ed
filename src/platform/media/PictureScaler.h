#pragma once
#include "platform/media/Picture.h"

namespace platform {

// Bilinear rescaling of RGBA8 pictures.
class PictureScaler {
public:
    // An invalid picture or a size below 1 gives an invalid (empty) picture.
    static Picture Bilinear(const Picture& picture, int width, int height);
    // Scales down, keeping the aspect, so the longest side is at most maxSide; smaller pictures
    // come back unchanged.
    static Picture FitLongestSide(const Picture& picture, int maxSide);
};

} // namespace platform
