/*
 * Links the end of a drag to the scroller's ReloadData through one listener, whose id doubles as
 * the mark that SetUp has already run.
 */
#include "challenges/ReloadController.h"

#include "challenges/ChallengesScrollerController.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RecyclingListView.h"

void ReloadController::SetUp(platform::RecyclingListView& listView, ChallengesScrollerController& scroller) {
    if (_listener >= 0) return; // once: a drag asks once
    platform::Ref<ChallengesScrollerController> target(&scroller);
    _listener = listView.onEndDrag.AddListener([target](platform::PointerEventData&) {
        if (target) target->ReloadData();
    });
}
