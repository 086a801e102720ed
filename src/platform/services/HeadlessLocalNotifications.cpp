/*
 * Keeps scheduled notifications in a list under rising ids, which Cancel uses to remove them.
 */
#include "platform/services/HeadlessLocalNotifications.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void HeadlessLocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    // A second call throws before touching the channels, so the first set stays.
    if (_initialized) throw std::runtime_error("local notifications are already initialized");
    _initialized = true;
    _channels = channels;
}

int HeadlessLocalNotifications::Schedule(const LocalNotification& notification) {
    if (_scheduleFailure) {
        // Copied before the reset destroys it; the failure is then used up, and no id is spent on
        // it.
        const std::string message = *_scheduleFailure;
        _scheduleFailure.reset();
        throw std::runtime_error(message);
    }
    LocalNotification scheduled = notification;
    scheduled.Id = _nextId++;
    // Overrides the caller's channel with the first registered one, or with none.
    scheduled.ChannelId = _channels.empty() ? std::string() : _channels.front().Id;
    _scheduled.push_back(scheduled);
    return scheduled.Id;
}

void HeadlessLocalNotifications::Cancel(int id) {
    // Recorded even when no scheduled notification has this id.
    _cancelled.push_back(id);
    std::erase_if(_scheduled, [id](const LocalNotification& n) { return n.Id == id; });
}

void HeadlessLocalNotifications::RequestPermission() {
    ++_permissionRequests;
    _permission = _autoAnswer.value_or(NotificationPermission::Pending);
}

} // namespace platform
