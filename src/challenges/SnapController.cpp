/*
 * Times the picker's snapping around a drag: snapping goes off when the drag begins and on again
 * when it ends, then the snap comes at once or when scrolling stops.
 */
#include "challenges/SnapController.h"

#include "platform/ui/RecyclingListView.h"

#include <cmath>

void SnapController::SetUp(platform::RecyclingListView& view) {
    _view = platform::Ref<platform::RecyclingListView>(&view);
    platform::Ref<SnapController> self(this);
    view.onBeginDrag.AddListener([self](platform::PointerEventData&) {
        if (self) self->OnBeginDrag();
    });
    view.onEndDrag.AddListener([self](platform::PointerEventData&) {
        if (self) self->OnEndDrag();
    });
    // A fast release snaps where the motion dies down.
    view.onScrollingChanged.AddListener([self](platform::RecyclingListView& list, bool scrolling) {
        if (!self || scrolling || !self->_snapAtRest) return;
        // Cleared before Snap, so the end of any scrolling the snap itself causes does not start
        // another one.
        self->_snapAtRest = false;
        list.Snap();
    });
}

void SnapController::OnBeginDrag() {
    if (auto* view = _view.Get()) view->SetSnapping(false);
}

void SnapController::OnEndDrag() {
    auto* view = _view.Get();
    if (!view) return;
    view->SetSnapping(true);
    // The sign is only the direction: a release at 0.4 snaps now, one at -300 waits for rest.
    _snapAtRest = std::abs(view->LinearVelocity()) >= 1.0f;
    if (!_snapAtRest) view->Snap();
}
