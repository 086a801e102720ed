#pragma once
#include "platform/wiring/SignalError.h"
#include "platform/base/TypeName.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

// Typed, synchronous signals for one scene. A signal type must be declared before it is
// fired or subscribed to. Handlers run in subscription order over a snapshot of the
// subscribers taken when the fire starts; a handler removed during a fire is skipped if it
// has not run yet. Handlers may fire again (re-entrant). Handler exceptions propagate.
class SignalBus {
public:
    using Token = std::uint64_t; // 0 is never handed out

    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Declaring the same signal twice is harmless.
    template <class T>
    void DeclareSignal() {
        _channels.try_emplace(std::type_index(typeid(T)));
    }

    template <class T>
    bool IsDeclared() const {
        return _channels.count(std::type_index(typeid(T))) != 0;
    }

    template <class T>
    Token Subscribe(std::function<void(const T&)> handler) {
        if (!handler) throw SignalError("Empty handler for signal " + TypeName<T>());
        auto subscriber = std::make_shared<Subscriber>();
        subscriber->token = ++_lastToken;
        subscriber->call = [handler = std::move(handler)](const void* signal) {
            handler(*static_cast<const T*>(signal));
        };
        ChannelFor(typeid(T), "subscribe to").push_back(subscriber);
        return subscriber->token;
    }

    // Unknown or already removed tokens are ignored.
    template <class T>
    void Unsubscribe(Token token) {
        Remove(ChannelFor(typeid(T), "unsubscribe from"), token);
    }

    template <class T>
    void Fire(const T& signal) {
        Deliver(ChannelFor(typeid(T), "fire"), &signal);
    }

    template <class T>
    int SubscriberCount() const {
        auto it = _channels.find(std::type_index(typeid(T)));
        return it == _channels.end() ? 0 : static_cast<int>(it->second.size());
    }

private:
    struct Subscriber {
        Token token = 0;
        bool active = true;
        std::function<void(const void*)> call;
    };
    using Channel = std::vector<std::shared_ptr<Subscriber>>;

    Channel& ChannelFor(const std::type_info& type, const char* action);
    static void Remove(Channel& channel, Token token);
    static void Deliver(const Channel& channel, const void* signal);

    std::unordered_map<std::type_index, Channel> _channels;
    Token _lastToken = 0;
};

} // namespace platform
