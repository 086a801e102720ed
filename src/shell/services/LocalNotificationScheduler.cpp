/*
 * Passes each call straight to the platform's local-notification service, so ids and exceptions
 * are the service's own and this component keeps no state.
 */
#include "shell/services/LocalNotificationScheduler.h"

#include "platform/services/Services.h"

void LocalNotificationScheduler::Initialize(const std::vector<platform::NotificationChannel>& channels) {
    platform::Services::LocalNotifications().Initialize(channels);
}

int LocalNotificationScheduler::Schedule(const platform::LocalNotification& notification) {
    return platform::Services::LocalNotifications().Schedule(notification);
}

void LocalNotificationScheduler::Cancel(int id) { platform::Services::LocalNotifications().Cancel(id); }
