/*
 * Interface for facts about the device and its system, so that callers need no platform calls of
 * their own.
 */
#pragma once
#include <string>

namespace platform {

// The device's own queries.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceUniqueId() const = 0;
    virtual int AndroidApiLevel() const = 0;
    virtual bool AreNotificationsEnabled() const = 0;
};

} // namespace platform
