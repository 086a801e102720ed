#pragma once
#include "platform/base/SafeCall.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A UI event with any number of listeners, called in the order added. A listener that throws is
// logged and the others still run; listeners added or removed during a call take effect next time.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = ++_nextId;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& entry : listeners)
            if (entry.listener) SafeCall("listener", "UI event", [&] { entry.listener(args...); });
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    int _nextId = 0;
};

} // namespace platform
