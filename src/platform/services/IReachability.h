/*
 * Interface for the current network state; IsReachable treats a carrier link and WiFi alike.
 */
#pragma once

namespace platform {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaWiFi };

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability Current() const = 0;
    bool IsReachable() const { return Current() != NetworkReachability::NotReachable; }
};

} // namespace platform
