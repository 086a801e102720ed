#pragma once

// What the notification service asks of the app-content connector: the back end's copy of the
// notifications switch and the list of local reminder texts (which fills NotificationData).
class INotificationBackend {
public:
    virtual ~INotificationBackend() = default;
    virtual void EnableNotifications(bool enable) = 0;
    virtual void GetNotificationsList() = 0;
};
