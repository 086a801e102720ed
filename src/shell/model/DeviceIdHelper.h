#pragma once
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

// The device id and device type sent to the back end.
class DeviceIdHelper {
public:
    using Source = std::function<std::string()>;

    // The device's own id. Fails when the device gives none (the id exists on Android only).
    static std::string GetDeviceId() {
        std::string id = _source ? _source() : EnvironmentId();
        if (id.empty())
            throw std::runtime_error("this device has no device id");
        return id;
    }

    // Always 2.
    static int GetDeviceType() { return 2; }

    // Where the id comes from; by default the APP_DEVICE_ID environment variable.
    static void SetSource(Source source) { _source = std::move(source); }
    static void Reset() { _source = nullptr; }

private:
    static std::string EnvironmentId() {
        const char* id = std::getenv("APP_DEVICE_ID");
        return id ? id : "";
    }

    inline static Source _source;
};
