/*
 * Queues each request's callback, then answers the whole queue through the guard, at once if an
 * answer is scripted.
 */
#include "platform/services/HeadlessHealthStore.h"

namespace platform {

void HeadlessHealthStore::RequestAuthorization(const std::vector<std::string>& dataTypes,
                                               std::function<void(bool)> done) {
    ++_requests;
    _types = dataTypes;
    _pending.push_back(std::move(done));
    // This also answers older requests that were left pending.
    if (_answer) Answer(*_answer);
}

void HeadlessHealthStore::Answer(bool granted) {
    // Moved out first, so each callback is answered only once.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& done : pending)
        _guard.Post([granted, done = std::move(done)] {
            if (done) done(granted);
        });
}

} // namespace platform
