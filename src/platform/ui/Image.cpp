/*
 * Keeps the picture and its name together, and marks the view changed when either differs.
 */
#include "platform/ui/Image.h"

#include "platform/runtime/ViewRevision.h"
#include "platform/runtime/RectTransform.h"

#include <algorithm>

namespace platform {

void Image::SetSprite(std::shared_ptr<Picture> sprite) {
    // Compared before the move below, which empties the argument; the name is therefore read from
    // the member.
    if (sprite != _sprite) ViewRevision::Bump(gameObject());
    _sprite = std::move(sprite);
    ViewRevision::Set(_spriteName, _sprite ? _sprite->Name : std::string(), gameObject());
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    // Without a picture the rectangle keeps its size.
    if (!_sprite) return;
    if (auto* rect = rectTransform())
        rect->SetSizeDelta({static_cast<float>(_sprite->Width), static_cast<float>(_sprite->Height)});
}

} // namespace platform
