/*
 * Reports a network state set by hand; it starts as ViaWiFi, so IsReachable is true until Set
 * changes it.
 */
#pragma once
#include "platform/services/IReachability.h"

namespace platform {

class HeadlessReachability : public IReachability {
public:
    NetworkReachability Current() const override { return _current; }
    void Set(NetworkReachability reachability) { _current = reachability; }

private:
    NetworkReachability _current = NetworkReachability::ViaWiFi;
};

} // namespace platform
