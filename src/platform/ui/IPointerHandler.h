#pragma once
#include "platform/ui/PointerEventData.h"

namespace platform {

// Pointer events a component takes; the input finds, for each event, the nearest component on
// the touched object or above it that lists the event in HandledPointerEvents.
class IPointerHandler {
public:
    enum Events : unsigned {
        PointerDown = 1u << 0,
        PointerUp = 1u << 1,
        PointerClick = 1u << 2,
        BeginDrag = 1u << 3,
        Drag = 1u << 4,
        EndDrag = 1u << 5,
        Scroll = 1u << 6,
        AllDrag = BeginDrag | Drag | EndDrag,
    };

    virtual ~IPointerHandler() = default;
    virtual unsigned HandledPointerEvents() const = 0;
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
};

} // namespace platform
