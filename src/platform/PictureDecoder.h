#pragma once
#include "platform/Picture.h"

#include <string>

namespace platform {

// Decodes PNG, JPEG and the other formats stb_image reads into RGBA8.
class PictureDecoder {
public:
    // An invalid picture when the bytes are no picture; errorText then says why.
    static Picture Decode(const std::string& bytes, std::string& errorText);
};

} // namespace platform
