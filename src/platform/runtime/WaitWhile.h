#pragma once
#include "platform/runtime/Coroutine.h"

#include <functional>

namespace platform {

// Resumes in the first frame (after Update) where the condition no longer holds; no wait when
// it already fails.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return !_condition(); }
    void await_suspend(Coroutine::Handle handle);
    void await_resume() const noexcept {}

private:
    std::function<bool()> _condition;
};

} // namespace platform
