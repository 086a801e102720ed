/*
 * Computes a size for a picture from its pixel aspect and its parent's rectangle, then applies it
 * without moving the anchors. Both the fitting and the cropping path go through Prepare, which
 * settles the cases without a usable picture or parent, and end in SetSizeKeepingAnchors.
 */
#include "shell/helpers/RawImageExtensions.h"

#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/runtime/RectTransform.h"

#include <cmath>
#include <optional>

namespace {

// What a calculation needs once Prepare has succeeded: both pointers are set and both texture
// sides are above 0. The pointers are borrowed.
struct Fit {
    platform::RectTransform* rect = nullptr;
    platform::RectTransform* parent = nullptr;
    glm::vec2 texture{0.0f};
};

// Without a texture of some size the picture collapses to 0 by 0; without a parent rectangle
// nothing is done.
std::optional<Fit> Prepare(platform::RectTransform* rect, const std::shared_ptr<platform::Picture>& texture,
                           glm::vec2& result) {
    // Also keeps the later aspect divisions from dividing by zero. Whenever nothing is returned,
    // result already holds the size the caller must hand back.
    if (!texture || texture->Width <= 0 || texture->Height <= 0) {
        if (rect) rect->SetSizeDelta({0.0f, 0.0f});
        result = {0.0f, 0.0f};
        return std::nullopt;
    }
    auto* parent = rect ? dynamic_cast<platform::RectTransform*>(rect->parent()) : nullptr;
    if (!parent) {
        // The size stays as it is and is reported back unchanged.
        result = rect ? glm::vec2(rect->rect().width, rect->rect().height) : glm::vec2(0.0f);
        return std::nullopt;
    }
    return Fit{rect, parent, {static_cast<float>(texture->Width), static_cast<float>(texture->Height)}};
}

// The size set with the anchors kept: the anchors' span of the parent stays part of the rectangle.
void SetSizeKeepingAnchors(platform::RectTransform& rect, const platform::RectTransform& parent, glm::vec2 size) {
    const platform::Rect area = parent.rect();
    // The size delta is relative to the anchors' span. With anchors at 0 and 1 in a parent 400
    // wide, a width of 300 needs a delta of -100; with anchors together the span is 0 and the
    // delta is the size itself.
    const glm::vec2 span = (rect.anchorMax() - rect.anchorMin()) * glm::vec2(area.width, area.height);
    rect.SetSizeDelta(size - span);
}

} // namespace

glm::vec2 RawImageExtensions::SizeToParent(platform::RawImage& picture, float padding) {
    glm::vec2 result;
    auto fit = Prepare(picture.rectTransform(), picture.texture(), result);
    if (!fit) return result;
    const platform::Rect area = fit->parent->rect();
    float parentWidth = area.width;
    float parentHeight = area.height;
    const float angle = std::nearbyint(fit->rect->localEulerAngles().z);
    // The double remainder brings negative angles into 0..180, so -90, 90 and 270 all give 90.
    // Rounding the angle first lets 89.9999 count as a quarter turn.
    if (std::fmod(std::fmod(angle, 180.0f) + 180.0f, 180.0f) == 90.0f) std::swap(parentWidth, parentHeight);

    const float share = 1.0f - padding;
    const float aspect = fit->texture.x / fit->texture.y;
    // Tries the full height first and falls back to the full width if that is too wide. A 1600 by
    // 800 picture in a 400 by 300 parent would be 600 by 300, so it becomes 400 by 200.
    glm::vec2 size{0.0f, share * parentHeight};
    size.x = size.y * aspect;
    if (size.x > share * parentWidth) {
        size.x = share * parentWidth;
        size.y = size.x / aspect;
    }
    SetSizeKeepingAnchors(*fit->rect, *fit->parent, size);
    return size;
}

glm::vec2 RawImageExtensions::CropImage(platform::RawImage& picture, float padding) {
    return Crop(picture.rectTransform(), picture.texture(), padding);
}

glm::vec2 RawImageExtensions::CropImage(platform::Image& picture, float padding) {
    return Crop(picture.rectTransform(), picture.sprite(), padding);
}

glm::vec2 RawImageExtensions::Crop(platform::RectTransform* rect, const std::shared_ptr<platform::Picture>& texture,
                                   float padding) {
    glm::vec2 result;
    auto fit = Prepare(rect, texture, result);
    if (!fit) return result;
    const platform::Rect area = fit->parent->rect();
    const platform::Rect own = fit->rect->rect();
    const float share = 1.0f - padding;
    glm::vec2 size;
    // The rectangle's own shape before resizing picks the side, not the picture's; a square takes
    // the height branch. For a 100 by 200 rectangle in a parent 300 wide, a 400 by 800 picture
    // becomes 300 by 600.
    if (own.width < own.height) {
        size.x = share * area.width;
        size.y = size.x * fit->texture.y / fit->texture.x;
    } else {
        size.y = share * area.height;
        size.x = size.y * fit->texture.x / fit->texture.y;
    }
    SetSizeKeepingAnchors(*fit->rect, *fit->parent, size);
    return size;
}
