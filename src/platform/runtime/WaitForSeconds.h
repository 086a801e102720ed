#pragma once
#include "platform/runtime/Coroutine.h"

namespace platform {

// Waits seconds of game time (stands still while the time scale is 0); at least one frame.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}

private:
    float _seconds;
};

} // namespace platform
