/*
 * Converts RGBA8 pictures to and from encoded bytes with stb, and moves such bytes to and from
 * files. Both encoders refuse an invalid picture, gather stb's output through Append, and empty
 * the result if the writer fails, so partial output is not returned. LoadFile reads the whole file
 * into memory and leaves the decoding to Decode.
 */
#include "platform/media/PictureCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>

namespace platform {
namespace {
// stb may hand over its output in several pieces, so each is added after the last; context is the
// vector whose address the encoder passed.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
} // namespace

std::vector<std::uint8_t> PictureCodec::EncodePng(const Picture& picture) {
    std::vector<std::uint8_t> out;
    if (!picture.IsValid()) return out;
    if (!stbi_write_png_to_func(Append, &out, picture.Width, picture.Height, 4, picture.Pixels.data(),
                                picture.Width * 4))
        out.clear();
    return out;
}

std::vector<std::uint8_t> PictureCodec::EncodeJpeg(const Picture& picture, int quality) {
    std::vector<std::uint8_t> out;
    if (!picture.IsValid()) return out;
    // The JPEG writer ignores alpha when given four channels; keep it explicit with RGB.
    std::vector<std::uint8_t> rgb(static_cast<size_t>(picture.Width) * picture.Height * 3);
    // Pixel i starts at byte 4i in the source and 3i in the target: pixel 2 copies bytes 8 to 10
    // into 6 to 8.
    for (size_t i = 0, n = rgb.size() / 3; i < n; ++i)
        std::copy_n(&picture.Pixels[i * 4], 3, &rgb[i * 3]);
    if (!stbi_write_jpg_to_func(Append, &out, picture.Width, picture.Height, 3, rgb.data(),
                                std::clamp(quality, 1, 100)))
        out.clear();
    return out;
}

std::optional<Picture> PictureCodec::Decode(std::span<const std::uint8_t> bytes, std::string* errorText) {
    // stb takes the size as an int, so a larger buffer is refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        if (errorText) *errorText = "no picture data";
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb return four channels whatever the file holds; channels receives the
    // file's own count and is not used further.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                            &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        if (errorText) *errorText = reason ? reason : "picture could not be decoded";
        return std::nullopt;
    }
    Picture picture;
    picture.Width = width;
    picture.Height = height;
    // The pixels are copied out first because stb's buffer has to be released with its own free
    // function.
    picture.Pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return picture;
}

std::optional<Picture> PictureCodec::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = Decode(bytes);
    // The name is the file name without folder or extension: icons/star.png gives star.
    if (picture) picture->Name = path.stem().string();
    return picture;
}

bool PictureCodec::WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace platform
