/*
 * Keeps listeners under rising ids and posts each injected link to those subscribed when the
 * posted call runs, not when Inject was called.
 */
#include "platform/services/HeadlessDeepLinks.h"

namespace platform {

int HeadlessDeepLinks::Subscribe(std::function<void(const DeepLink&)> listener) {
    const int id = _nextId++;
    _listeners.emplace_back(id, std::move(listener));
    return id;
}

void HeadlessDeepLinks::Unsubscribe(int id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void HeadlessDeepLinks::Inject(const std::string& url) {
    _guard.Post([this, link = Parse(url)] {
        auto listeners = _listeners; // a listener may unsubscribe while handling
        // Going through the copy, a listener removed by an earlier one still gets this link.
        for (auto& [id, listener] : listeners)
            if (listener) listener(link);
    });
}

} // namespace platform
