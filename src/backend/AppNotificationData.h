#pragma once
#include "challenges/model/AppNotificationItem.h"

#include <optional>
#include <vector>

// The in-app notices (one shared instance); absent until the first list answer, then replaced by each;
// absent again after a logout.
struct AppNotificationData {
    std::optional<std::vector<AppNotificationItem>> Items;
};
