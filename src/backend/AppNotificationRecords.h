#pragma once
#include "platform/base/JsonRecord.h"

// Body of "api/notifications/set_read"; id 0 marks every notice of the user.
struct AppNotificationUpdate {
    int id = 0;
    int read_status = 0;
};
JSON_RECORD(AppNotificationUpdate, id, read_status)

// Body of "api/notifications/nudge"; user id 0 nudges every member of a group challenge.
struct SendNudge {
    int user_id = 0;
    int challenge_id = 0;
};
JSON_RECORD(SendNudge, user_id, challenge_id)
