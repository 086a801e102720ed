#pragma once
#include "platform/media/Picture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The native image-gallery picker.
class IGalleryPicker {
public:
    virtual ~IGalleryPicker() = default;
    // Offers one image; done gets its path, or nothing when the user cancels. On the main thread.
    virtual void PickImage(const std::string& title, const std::string& mimeType,
                           std::function<void(std::optional<std::string> path)> done) = 0;
    // Loads a picked image scaled down so its longest side is at most maxSize pixels;
    // nothing when the file is not a readable image.
    virtual std::optional<Picture> LoadImage(const std::filesystem::path& path, int maxSize) = 0;
};

} // namespace platform
