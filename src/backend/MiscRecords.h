#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// Request bodies of the app-content connector.

// "api/feedback".
struct FeedbackSend {
    std::string feedback;
};
JSON_RECORD(FeedbackSend, feedback)

// "api/users/save_app_version".
struct ApplicationVersion {
    int app_version = 0;
};
JSON_RECORD(ApplicationVersion, app_version)

// "api/users/routine_notification".
struct EnableNotificationsSend {
    int status = 0;
};
JSON_RECORD(EnableNotificationsSend, status)

// "api/badges/share".
struct BadgeShare {
    bool display_badge = true;
};
JSON_RECORD(BadgeShare, display_badge)

// Records of the same protocol that no request sends (the tip puts its values in the query).
struct TipData {
    int timezone = 0;
};
JSON_RECORD(TipData, timezone)

struct PointsSend {
    std::string minutes;
    std::string routine_id;
};
JSON_RECORD(PointsSend, minutes, routine_id)
