#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace platform {
class RecyclingListView;
}
class HistoryController;

// On the history list view: every drag that ends asks the list whether a next page is due.
class ReloadControllerHistory : public platform::Component {
public:
    void SetUp(platform::RecyclingListView& scroller, HistoryController& scrollController);

    platform::Ref<HistoryController> ScrollController;
    platform::Ref<platform::RecyclingListView> scroller;

private:
    int _listener = -1;
};
