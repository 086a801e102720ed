#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct LocalNotification {
    int Id = 0; // assigned by the scheduler
    std::string Title;
    std::string Body;
    std::string SmallIcon;
    std::string ChannelId; // filled by the scheduler: its default (first) channel
    std::chrono::local_seconds DeliveryTime{};
};

enum class NotificationPermission { NotRequested, Pending, Granted, Denied, DeniedDontAskAgain };

// The device's local-notification scheduler.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Registers the channels; the first is the default one. Accepted once: a second set-up
    // throws std::runtime_error and changes nothing.
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // Schedules on the default channel and returns the id it assigned. May throw.
    virtual int Schedule(const LocalNotification& notification) = 0;
    // Unknown or already cancelled ids are ignored.
    virtual void Cancel(int id) = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;
    // Asks the user; the status stays Pending until the user answers.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission PermissionStatus() const = 0;
};

} // namespace platform
