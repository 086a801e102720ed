#pragma once
#include "platform/runtime/Component.h"
#include "platform/services/ILocalNotifications.h"

#include <vector>

// The local-notification scheduler as a component of the process-wide host: it hands the
// notifications service's requests to the device's scheduler.
class LocalNotificationScheduler : public platform::Component {
public:
    // Accepted once: a second set-up throws std::runtime_error and changes nothing.
    void Initialize(const std::vector<platform::NotificationChannel>& channels);
    // The id the device's scheduler gave; may throw.
    int Schedule(const platform::LocalNotification& notification);
    void Cancel(int id);
};
