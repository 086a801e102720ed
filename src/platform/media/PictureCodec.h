#pragma once
#include "platform/media/Picture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// PNG and JPEG bytes to and from RGBA8 pictures.
class PictureCodec {
public:
    // Empty when the picture is not valid.
    static std::vector<std::uint8_t> EncodePng(const Picture& picture);
    // quality 1..100; the alpha channel is dropped.
    static std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality = 75);
    // Any format the decoder knows (PNG, JPEG among them), always as RGBA8. On failure
    // errorText, when given, says why.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, std::string* errorText = nullptr);
    static std::optional<Picture> LoadFile(const std::filesystem::path& path);
    static bool WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

} // namespace platform
