#pragma once
#include "platform/base/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// A value that arrives later on the main thread. It only ever resolves (there is no rejection):
// failures are part of the value. Copies share one state. Continuations run once each, in the
// order attached; one attached after resolution runs at once. An exception thrown by a
// continuation ends that continuation only; it is logged with the promise's label, never with
// the value, which may hold secrets.
template <typename T>
class Promise {
public:
    using Continuation = std::function<void(const T&)>;

    explicit Promise(std::string label = {}) : _state(std::make_shared<State>()) {
        _state->label = std::move(label);
    }

    Promise& Then(Continuation continuation) {
        if (!continuation) return *this;
        if (_state->value) {
            Run(continuation, *_state->value, _state->label);
        } else {
            _state->continuations.push_back(std::move(continuation));
        }
        return *this;
    }

    // Called once by the producer; later calls are ignored.
    void Resolve(T value) {
        if (_state->value) return;
        _state->value.emplace(std::move(value));
        auto continuations = std::move(_state->continuations);
        _state->continuations.clear();
        for (auto& continuation : continuations) Run(continuation, *_state->value, _state->label);
    }

    bool IsResolved() const { return _state->value.has_value(); }
    // Only valid once resolved.
    const T& Value() const { return *_state->value; }

private:
    struct State {
        std::string label;
        std::optional<T> value;
        std::vector<Continuation> continuations;
    };

    static void Run(const Continuation& continuation, const T& value, const std::string& label) {
        try {
            continuation(value);
        } catch (const std::exception& e) {
            Log::Error("answer handling of " + label + " ended by " + TypeName(typeid(e)));
        } catch (...) {
            Log::Error("answer handling of " + label + " ended by an exception");
        }
    }

    // The exception's type only: its message may quote the answer it choked on.
    static std::string TypeName(const std::type_info& type) {
        int status = 0;
        char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string text = status == 0 && name ? name : type.name();
        std::free(name);
        return text;
    }

    std::shared_ptr<State> _state;
};

} // namespace platform
