#pragma once
#include "platform/services/IGalleryPicker.h"
#include "platform/base/LifetimeGuard.h"

namespace platform {

// "Picks" the path the test set (nothing: the user cancels) and loads real image files.
class HeadlessGalleryPicker : public IGalleryPicker {
public:
    void PickImage(const std::string& title, const std::string& mimeType,
                   std::function<void(std::optional<std::string>)> done) override;
    std::optional<Picture> LoadImage(const std::filesystem::path& path, int maxSize) override;

    void SetPickedPath(std::optional<std::string> path) { _picked = std::move(path); }
    const std::string& LastTitle() const { return _title; }
    const std::string& LastMimeType() const { return _mimeType; }

private:
    std::optional<std::string> _picked;
    std::string _title;
    std::string _mimeType;
    LifetimeGuard _guard;
};

} // namespace platform
