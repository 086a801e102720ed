/*
 * Lets stb_image decode the bytes, copies the pixels into the Picture and frees the library's
 * buffer; on failure the Picture stays as constructed and errorText gets the reason.
 */
#include "platform/PictureDecoder.h"

#include <stb_image.h>

#include <climits>

namespace platform {

Picture PictureDecoder::Decode(const std::string& bytes, std::string& errorText) {
    Picture picture;
    // stb_image takes the length as an int, so a larger size could not be passed on intact.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        errorText = "no picture data";
        return picture;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the source holds, so 2 x 2 pixels always give 16 bytes.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        errorText = reason ? reason : "picture could not be decoded";
        return picture;
    }
    picture.Width = width;
    picture.Height = height;
    // Widening the first factor keeps the product from overflowing int.
    picture.Pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return picture;
}

} // namespace platform
