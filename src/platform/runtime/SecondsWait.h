#pragma once
#include "platform/runtime/Coroutine.h"

namespace platform {

// The one awaiter of a wait of some seconds, on game time or on unscaled time; at least one frame.
// WaitForSeconds and WaitForSecondsRealtime name its two clocks.
class SecondsWait {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}

protected:
    SecondsWait(float seconds, bool unscaled) : _seconds(seconds), _unscaled(unscaled) {}

private:
    float _seconds;
    bool _unscaled;
};

} // namespace platform
