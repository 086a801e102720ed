#pragma once
#include "platform/runtime/Component.h"

namespace platform {
class RecyclingListView;
}
class ChallengesScrollerController;

// On the challenge list view: every drag that ends asks the data source whether a next page is due.
class ReloadController : public platform::Component {
public:
    void SetUp(platform::RecyclingListView& listView, ChallengesScrollerController& scroller);

private:
    int _listener = -1;
};
