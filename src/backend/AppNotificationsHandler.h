#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <string>

struct AppNotificationData;

// The in-app inbox: the notice list, the read mark, the unread and pending counts of the tab bar,
// and nudges. Every request is authenticated; none refreshes.
class AppNotificationsHandler : public ConnectorBase {
public:
    using StatusCallback = std::function<void(bool success, const std::string& message)>;
    using CountCallback = std::function<void(bool success, int unread, int pendingChallenges)>;

    void Construct(platform::DiContainer& container);

    // GET "api/notifications/get" into AppNotificationData.Items.
    void Get();
    // POST "api/notifications/set_read": every notice of the user read.
    void SetRead();
    // GET "api/notifications/get_unread_count".
    void GetTotalUnread();
    // POST "api/notifications/nudge"; user id 0 nudges every member of a group challenge.
    void Nudge(int userId, int challengeId);
    // POST "api/notifications/nudge" without a body: nudge everybody.
    void NudgeAll();

    StatusCallback OnGetAppNotifications;
    StatusCallback OnSet;
    CountCallback OnGetTotalUnread;
    StatusCallback OnNudgeSent;

private:
    void OnGetAnswer(const Answer& answer);
    void OnSetAnswer(const Answer& answer);
    void OnTotalUnreadAnswer(const Answer& answer);
    void OnNudgeAnswer(const Answer& answer);

    std::shared_ptr<AppNotificationData> _appNotificationData;
};
