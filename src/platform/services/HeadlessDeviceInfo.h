/*
 * Each answer is a plain read of a field that a setter can replace, so a change shows at the next
 * call and nothing announces it.
 */
#pragma once
#include "platform/services/IDeviceInfo.h"

namespace platform {

// Settable answers; the operating-system text defaults to the host's kernel name and release.
class HeadlessDeviceInfo : public IDeviceInfo {
public:
    HeadlessDeviceInfo();
    std::string DeviceModel() const override { return _model; }
    std::string OperatingSystem() const override { return _operatingSystem; }
    std::string DeviceUniqueId() const override { return _uniqueId; }
    int AndroidApiLevel() const override { return _apiLevel; }
    bool AreNotificationsEnabled() const override { return _notificationsEnabled; }

    void SetDeviceModel(std::string model) { _model = std::move(model); }
    // Replaces the text the constructor took from the host.
    void SetOperatingSystem(std::string text) { _operatingSystem = std::move(text); }
    void SetDeviceUniqueId(std::string id) { _uniqueId = std::move(id); }
    void SetAndroidApiLevel(int level) { _apiLevel = level; }
    void SetNotificationsEnabled(bool enabled) { _notificationsEnabled = enabled; }

private:
    std::string _model = "Headless";
    // Needs no default, since both branches of the constructor assign it.
    std::string _operatingSystem;
    std::string _uniqueId = "headless-device";
    // Independent of the operating-system text: posing as another device means setting each value
    // separately.
    int _apiLevel = 33;
    bool _notificationsEnabled = true;
};

} // namespace platform
