/*
 * Forwards the end of each drag on a list to the history controller's ReloadData, through a single
 * subscription.
 */
#include "home/ReloadControllerHistory.h"

#include "home/HistoryController.h"
#include "platform/ui/RecyclingListView.h"

void ReloadControllerHistory::SetUp(platform::RecyclingListView& list, HistoryController& controller) {
    // The listener reads ScrollController when a drag ends, so a later SetUp can change the
    // controller without subscribing again.
    ScrollController = platform::Ref<HistoryController>(&controller);
    scroller = platform::Ref<platform::RecyclingListView>(&list);
    if (_listener >= 0) return; // once: a drag asks once
    platform::Ref<ReloadControllerHistory> self(this);
    _listener = list.onEndDrag.AddListener([self](platform::PointerEventData&) {
        if (self && self->ScrollController) self->ScrollController->ReloadData();
    });
}
