#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Pointer events of an object as UI events, for code that listens instead of deriving (press
// handlers, scroll forwarders, drag-end watchers).
class PointerEvents : public Component, public IPointerHandler {
public:
    UiEvent<PointerEventData&> onPointerDown;
    UiEvent<PointerEventData&> onPointerUp;
    UiEvent<PointerEventData&> onPointerClick;
    UiEvent<PointerEventData&> onBeginDrag;
    UiEvent<PointerEventData&> onDrag;
    UiEvent<PointerEventData&> onEndDrag;
    UiEvent<PointerEventData&> onScroll;

    // Only events with listeners are taken, so the others still reach the handlers above.
    unsigned HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override { onPointerDown.Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { onPointerUp.Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { onPointerClick.Invoke(data); }
    void OnBeginDrag(PointerEventData& data) override { onBeginDrag.Invoke(data); }
    void OnDrag(PointerEventData& data) override { onDrag.Invoke(data); }
    void OnEndDrag(PointerEventData& data) override { onEndDrag.Invoke(data); }
    void OnScroll(PointerEventData& data) override { onScroll.Invoke(data); }
};

} // namespace platform
