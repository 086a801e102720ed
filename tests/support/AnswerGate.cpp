/*
 * Blocks loopback answers on a condition variable until the gate opens, after which it stays open.
 * Handlers share ownership of the state, so one still waking up after the gate is destroyed uses
 * live memory.
 */
#include "support/AnswerGate.h"

#include <condition_variable>
#include <mutex>

namespace testsupport {

struct AnswerGate::State {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::size_t held = 0;
};

AnswerGate::AnswerGate() : _state(std::make_shared<State>()) {}

AnswerGate::~AnswerGate() { Release(); }

loopback::Server::Handler AnswerGate::Hold(loopback::Answer answer) const {
    return [state = _state, answer](const loopback::RecordedRequest&) {
        std::unique_lock lock(state->mutex);
        ++state->held;
        // Waiting gives up the mutex, so Held and Release can run meanwhile.
        state->opened.wait(lock, [&] { return state->open; });
        --state->held;
        return answer;
    };
}

std::size_t AnswerGate::Held() const {
    std::lock_guard lock(_state->mutex);
    return _state->held;
}

void AnswerGate::Release() {
    {
        std::lock_guard lock(_state->mutex);
        _state->open = true;
    }
    _state->opened.notify_all();
}

} // namespace testsupport
