#pragma once
#include "platform/services/ILocalNotifications.h"

#include <optional>

namespace platform {

// A scheduler that keeps what it was asked in memory; delivery never happens by itself.
class HeadlessLocalNotifications : public ILocalNotifications {
public:
    void Initialize(const std::vector<NotificationChannel>& channels) override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    std::vector<LocalNotification> Scheduled() const override { return _scheduled; }
    void RequestPermission() override;
    NotificationPermission PermissionStatus() const override { return _permission; }

    // Test side.
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    bool IsInitialized() const { return _initialized; }
    const std::vector<int>& CancelledIds() const { return _cancelled; }
    int PermissionRequests() const { return _permissionRequests; }
    // The user's answer to a pending request.
    void AnswerPermission(NotificationPermission answer) { _permission = answer; }
    // When set, a request is answered at once with this; otherwise it stays pending.
    void SetPermissionAnswer(std::optional<NotificationPermission> answer) { _autoAnswer = answer; }
    // The next Schedule throws with this message.
    void FailNextSchedule(const std::string& message) { _scheduleFailure = message; }

private:
    bool _initialized = false;
    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotification> _scheduled;
    std::vector<int> _cancelled;
    int _nextId = 1;
    NotificationPermission _permission = NotificationPermission::NotRequested;
    std::optional<NotificationPermission> _autoAnswer;
    int _permissionRequests = 0;
    std::optional<std::string> _scheduleFailure;
};

} // namespace platform
