/*
 * Resizes RGBA8 pictures through stb. FitLongestSide derives a target size from a single scale
 * factor and hands the resampling to Bilinear, which checks its input before allocating the
 * output.
 */
#include "platform/media/PictureScaler.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>

namespace platform {

Picture PictureScaler::Bilinear(const Picture& picture, int width, int height) {
    Picture out;
    out.Name = picture.Name;
    if (!picture.IsValid() || width < 1 || height < 1) return out;
    out.Width = width;
    out.Height = height;
    out.Pixels.resize(static_cast<size_t>(width) * height * 4);
    // The triangle filter is bilinear interpolation when enlarging; clamped edges keep the
    // border colours.
    const int ok = stbir_resize_uint8_generic(picture.Pixels.data(), picture.Width, picture.Height, picture.Width * 4,
                                              out.Pixels.data(), width, height, width * 4, 4, 3, 0, STBIR_EDGE_CLAMP,
                                              STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr);
    // Zeroing the size makes IsValid false for the result, which still carries the source's name.
    if (!ok) {
        out.Width = out.Height = 0;
        out.Pixels.clear();
    }
    return out;
}

Picture PictureScaler::FitLongestSide(const Picture& picture, int maxSide) {
    const int longest = std::max(picture.Width, picture.Height);
    if (!picture.IsValid() || maxSide < 1 || longest <= maxSide) return picture;
    const double scale = static_cast<double>(maxSide) / longest;
    // Each side is kept at 1 or more, since Bilinear rejects less: 4000 by 10 with maxSide 100
    // scales by 0.025, and the height of 0.25 rounds to 0 and becomes 1.
    const int width = std::max(1, static_cast<int>(std::lround(picture.Width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.Height * scale)));
    return Bilinear(picture, width, height);
}

} // namespace platform
