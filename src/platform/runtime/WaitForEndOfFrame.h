#pragma once
#include "platform/runtime/Coroutine.h"

namespace platform {

// Resumes at the end of the current frame, after LateUpdate; between frames or from an
// end-of-frame routine, at the end of the next one.
class WaitForEndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

} // namespace platform
