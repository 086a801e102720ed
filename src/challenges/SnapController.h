#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace platform {
class RecyclingListView;
}

// The picker snaps only once the finger is off: off while dragging, and at once after a slow release.
class SnapController : public platform::Component {
public:
    void SetUp(platform::RecyclingListView& view);
    void OnBeginDrag();
    void OnEndDrag();

private:
    platform::Ref<platform::RecyclingListView> _view;
    bool _snapAtRest = false;
};
