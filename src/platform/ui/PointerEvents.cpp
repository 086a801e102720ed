/*
 * Reports which pointer events this component handles, judged by the listeners present at the time
 * of the call.
 */
#include "platform/ui/PointerEvents.h"

namespace platform {

unsigned PointerEvents::HandledPointerEvents() const {
    unsigned events = 0;
    if (onPointerDown.listenerCount()) events |= PointerDown;
    if (onPointerUp.listenerCount()) events |= PointerUp;
    if (onPointerClick.listenerCount()) events |= PointerClick;
    // A listener on any drag stage claims all of them.
    if (onBeginDrag.listenerCount() || onDrag.listenerCount() || onEndDrag.listenerCount()) events |= AllDrag;
    if (onScroll.listenerCount()) events |= Scroll;
    return events;
}

} // namespace platform
