#pragma once
#include "platform/runtime/Coroutine.h"

namespace platform {

// Resumes in the next frame, after Update.
class NextFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

} // namespace platform
