#pragma once
#include "platform/runtime/Coroutine.h"

namespace platform {

// Waits seconds of unscaled time: goes on while the time scale is 0. At least one frame.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}

private:
    float _seconds;
};

} // namespace platform
