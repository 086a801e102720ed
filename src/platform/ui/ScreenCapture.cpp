/*
 * Paints the loaded scenes into a picture on the CPU. Collect walks every root depth first and
 * lists the graphics found under an enabled canvas, the list is sorted from back to front, and
 * Canvas2D blends each one over black. World coordinates are taken as screen pixels with y
 * upwards, while picture rows run downwards, so rows are flipped on writing and on sampling. The
 * layers hold plain pointers into the scenes, so the objects must stay alive until drawing is
 * done.
 */
#include "platform/ui/ScreenCapture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The order is the place in the walk and settles ties between equal sort orders. The graphic is
// not owned.
struct Layer {
    int sortOrder;
    int order;
    const Graphic* graphic;
};

// Adds an object before its children, so children are painted over it. An inactive object ends the
// walk for its whole subtree. The sort order and the canvas flag are passed by value, so a canvas
// affects only what lies below it.
void Collect(const GameObject& object, int sortOrder, bool inCanvas, std::vector<Layer>& layers) {
    if (!object.activeInHierarchy()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        // A nested canvas keeps the outer order unless it overrides it: 20 inside 5 stays 5
        // without the override. The outermost one uses its own.
        if (!inCanvas || canvas->overrideSorting()) sortOrder = canvas->sortingOrder();
        inCanvas = true;
    }
    if (inCanvas)
        for (const Graphic* graphic : object.GetComponents<Graphic>())
            layers.push_back({sortOrder, static_cast<int>(layers.size()), graphic});
    for (const auto& child : object.children()) Collect(*child, sortOrder, inCanvas, layers);
}

// Takes the nearest pixel without smoothing. The clamps catch u = 1, which would land one past the
// last column, and make coordinates outside 0 to 1 repeat the edge pixel. The picture needs at
// least one pixel.
glm::vec4 Sample(const Picture& picture, float u, float v) {
    const int x = std::clamp(static_cast<int>(u * picture.Width), 0, picture.Width - 1);
    // u, v from the bottom-left; picture rows run top to bottom.
    const int y = std::clamp(static_cast<int>((1.0f - v) * picture.Height), 0, picture.Height - 1);
    const auto* p = &picture.Pixels[(static_cast<size_t>(y) * picture.Width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

class Canvas2D {
public:
    Canvas2D(int width, int height) {
        _picture.Width = width;
        _picture.Height = height;
        _picture.Pixels.assign(static_cast<size_t>(width) * height * 4, 0);
        // Blend writes only the three colour channels, so the alpha set here stays opaque to the
        // end.
        for (size_t i = 3; i < _picture.Pixels.size(); i += 4) _picture.Pixels[i] = 255;
    }

    void Draw(const Graphic& graphic) {
        if (!graphic.IsVisible() || dynamic_cast<const Text*>(&graphic)) return;
        const RectTransform* rect = graphic.rectTransform();
        if (!rect) return;
        const auto corners = rect->GetWorldCorners();
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const auto& corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        const Picture* source = nullptr;
        Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
        float fill = 1.0f;
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            source = image->sprite().get();
            if (image->type() == Image::Type::Filled) fill = image->fillAmount();
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
            source = raw->texture().get();
            uv = raw->uvRect();
        }
        // Without a usable picture the rectangle is filled with the plain tint.
        if (source && !source->IsValid()) source = nullptr;
        glm::vec4 tint = graphic.color();
        tint.a *= CanvasGroup::EffectiveAlpha(graphic.gameObject());
        const float width = maxX - minX, height = maxY - minY;
        // Also protects the divisions by width and height below.
        if (width <= 0.0f || height <= 0.0f) return;
        // Filled images show the left part of their rectangle.
        const float drawnMaxX = minX + width * fill;
        // A pixel belongs to the rectangle when its centre does. Edges at 10.2 and 20.6 give
        // pixels 10 to 20, and two rectangles sharing an edge neither overlap nor leave a gap. The
        // outer bounds cut off what lies beyond the screen.
        const int x0 = std::max(0, static_cast<int>(std::ceil(minX - 0.5f)));
        const int x1 = std::min(_picture.Width, static_cast<int>(std::ceil(drawnMaxX - 0.5f)));
        const int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
        const int y1 = std::min(_picture.Height, static_cast<int>(std::ceil(maxY - 0.5f)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                glm::vec4 colour = tint;
                if (source) {
                    // Measured against the full width, not the filled one, so a half-filled image
                    // shows the left half of its picture instead of squeezing all of it in.
                    const float u = uv.x + uv.width * ((x + 0.5f - minX) / width);
                    const float v = uv.y + uv.height * ((y + 0.5f - minY) / height);
                    colour *= Sample(*source, u, v);
                }
                Blend(x, _picture.Height - 1 - y, colour);
            }
        }
    }

    // Moves the pixels out, so nothing may be drawn afterwards.
    Picture Take() { return std::move(_picture); }

private:
    void Blend(int x, int y, const glm::vec4& colour) {
        auto* p = &_picture.Pixels[(static_cast<size_t>(y) * _picture.Width + x) * 4];
        const float a = std::clamp(colour.a, 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c) {
            const float over = std::clamp(colour[c], 0.0f, 1.0f) * 255.0f;
            // White at half opacity over 100 gives 127.5 + 50, rounded to 178. With colour and
            // alpha clamped, the result always fits a byte.
            p[c] = static_cast<std::uint8_t>(std::lround(over * a + p[c] * (1.0f - a)));
        }
    }

    Picture _picture;
};

} // namespace

Picture ScreenCapture::CaptureScreenshotAsPicture() {
    std::vector<Layer> layers;
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) Collect(*root, 0, false, layers);
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.order < b.order;
    });
    // At least one pixel each way, even if the screen reports no size.
    Canvas2D screen(std::max(1, Screen::width()), std::max(1, Screen::height()));
    for (const auto& layer : layers) screen.Draw(*layer.graphic);
    Picture picture = screen.Take();
    picture.Name = "Screenshot";
    return picture;
}

} // namespace platform
