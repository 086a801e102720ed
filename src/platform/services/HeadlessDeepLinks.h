#pragma once
#include "platform/services/IDeepLinks.h"
#include "platform/base/LifetimeGuard.h"

#include <utility>
#include <vector>

namespace platform {

// Links come from the test or the command line through Inject.
class HeadlessDeepLinks : public IDeepLinks {
public:
    int Subscribe(std::function<void(const DeepLink&)> listener) override;
    void Unsubscribe(int id) override;

    // Raises the link to the listeners at the next MainThread::Drain, as the receiver would.
    void Inject(const std::string& url);
    size_t ListenerCount() const { return _listeners.size(); }

private:
    std::vector<std::pair<int, std::function<void(const DeepLink&)>>> _listeners;
    int _nextId = 1;
    LifetimeGuard _guard;
};

} // namespace platform
