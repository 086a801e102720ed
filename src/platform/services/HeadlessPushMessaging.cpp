/*
 * Imitates a provider that calls back from a thread of its own: each call starts a worker that
 * posts the callback through _guard, then joins it, so no thread outlives the call.
 */
#include "platform/services/HeadlessPushMessaging.h"

#include <thread>

namespace platform {

void HeadlessPushMessaging::CheckDependencies(std::function<void(PushDependencyStatus)> done) {
    ++_checks;
    // Read before the worker starts, so a later SetDependencyStatus does not change this answer.
    const auto status = _status;
    std::thread worker([this, status, done = std::move(done)] {
        _guard.Post([status, done] {
            if (done) done(status);
        });
    });
    worker.join();
}

void HeadlessPushMessaging::DeliverTokenFromThread(const std::string& token) {
    std::thread provider([this, token] {
        _guard.Post([this, token] {
            // The handler is looked up when the posted call runs, so one set after delivery still
            // gets the token.
            if (_tokenReceived) _tokenReceived(token);
        });
    });
    provider.join();
}

void HeadlessPushMessaging::DeliverMessageFromThread(const PushMessage& message) {
    std::thread provider([this, message] {
        _guard.Post([this, message] {
            if (_messageReceived) _messageReceived(message);
        });
    });
    provider.join();
}

} // namespace platform
