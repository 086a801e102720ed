/*
 * Answers a pick with the path set beforehand, and loads pictures by decoding the file and then
 * scaling it to the size limit.
 */
#include "platform/services/HeadlessGalleryPicker.h"

#include "platform/media/PictureCodec.h"
#include "platform/media/PictureScaler.h"

namespace platform {

void HeadlessGalleryPicker::PickImage(const std::string& title, const std::string& mimeType,
                                      std::function<void(std::optional<std::string>)> done) {
    _title = title;
    _mimeType = mimeType;
    // The path is copied at the call, so a later SetPickedPath affects only later picks.
    _guard.Post([picked = _picked, done = std::move(done)] {
        if (done) done(picked);
    });
}

std::optional<Picture> HeadlessGalleryPicker::LoadImage(const std::filesystem::path& path, int maxSize) {
    auto picture = PictureCodec::LoadFile(path);
    if (!picture) return std::nullopt;
    Picture scaled = PictureScaler::FitLongestSide(*picture, maxSize);
    // A failed scaling looks the same to the caller as a file that did not load.
    if (!scaled.IsValid()) return std::nullopt;
    return scaled;
}

} // namespace platform
