#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/runtime/Component.h"

#include <string>

namespace platform {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The drawing surface of a tree of views. Canvases are drawn, and take touches, in sort order:
// the highest on top; within a canvas later siblings lie over earlier ones.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { ViewRevision::Set(_sortingOrder, order); }
    // A nested canvas sorts on its own only with this set.
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { ViewRevision::Set(_overrideSorting, override); }
    // The camera of camera-space drawing, by name, and its distance to the plane.
    const std::string& worldCamera() const { return _worldCamera; }
    void SetWorldCamera(const std::string& camera) { _worldCamera = camera; }
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    // The top canvas this one sits in (itself when it is top-most).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Canvas>(*this); }

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::string _worldCamera;
    float _planeDistance = 100.0f;
};

} // namespace platform
