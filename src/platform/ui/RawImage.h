#pragma once
#include "platform/ui/Graphic.h"
#include "platform/media/Picture.h"
#include "platform/base/Rect.h"

#include <memory>

namespace platform {

// A picture drawn as it is (a downloaded photo, a capture), with the part of it shown.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Picture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Picture> texture) { _texture = std::move(texture); }
    // Normalised part of the picture that fills the rectangle.
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { _uvRect = uv; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<RawImage>(*this); }

private:
    std::shared_ptr<Picture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace platform
