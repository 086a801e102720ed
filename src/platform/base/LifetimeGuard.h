#pragma once
#include "platform/base/MainThread.h"

#include <functional>
#include <memory>

namespace platform {

// Posts work to the main thread that runs only while the owner is still alive, so an answer
// that arrives after a service was replaced (a test's reset) is dropped instead of touching a
// destroyed object. The owner must be destroyed on the main thread.
class LifetimeGuard {
public:
    LifetimeGuard() = default;
    LifetimeGuard(const LifetimeGuard&) = delete;
    LifetimeGuard& operator=(const LifetimeGuard&) = delete;

    void Post(std::function<void()> work) const {
        MainThread::Post([alive = std::weak_ptr<bool>(_alive), work = std::move(work)] {
            if (alive.lock() && work) work();
        });
    }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
