#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The device's health-data store (phones that have one). The answer arrives on the main thread.
class IHealthStore {
public:
    virtual ~IHealthStore() = default;
    virtual bool IsAvailable() const = 0;
    virtual void RequestAuthorization(const std::vector<std::string>& dataTypes,
                                      std::function<void(bool granted)> done) = 0;
};

} // namespace platform
