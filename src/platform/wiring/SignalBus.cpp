#include "platform/wiring/SignalBus.h"

#include <algorithm>

namespace platform {

SignalBus::Channel& SignalBus::ChannelFor(const std::type_info& type, const char* action) {
    auto it = _channels.find(std::type_index(type));
    if (it == _channels.end())
        throw SignalError(std::string("Cannot ") + action + " undeclared signal " + DemangledName(type));
    return it->second;
}

void SignalBus::Remove(Channel& channel, Token token) {
    auto it = std::find_if(channel.begin(), channel.end(),
                           [token](const auto& subscriber) { return subscriber->token == token; });
    if (it == channel.end()) return;
    // A fire in progress still holds this subscriber in its snapshot; the flag makes it skip it.
    (*it)->active = false;
    channel.erase(it);
}

void SignalBus::Deliver(const Channel& channel, const void* signal) {
    const Channel snapshot = channel;
    for (const auto& subscriber : snapshot)
        if (subscriber->active) subscriber->call(signal);
}

} // namespace platform
