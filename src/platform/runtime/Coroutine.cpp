/*
 * Handles ownership and nesting of coroutine frames, and turns each awaited wait into a
 * RoutineScheduler::Suspend call with a due time or a condition. A nested routine runs in the
 * outer one's task; when it ends, its final awaiter resumes the outer, whose await_resume rethrows
 * any stored exception.
 */
#include "platform/runtime/Coroutine.h"

#include "platform/runtime/NextFrame.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/SecondsWait.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "platform/runtime/WaitUntil.h"
#include "platform/runtime/WaitWhile.h"

namespace platform {

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Coroutine::~Coroutine() {
    // Destroying a suspended frame also destroys the Coroutine objects held in it, so inner
    // routines go with their outer one.
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Coroutine::await_suspend(Handle outer) noexcept {
    _handle.promise().task = outer.promise().task;
    _handle.promise().continuation = outer;
    // Returning the handle starts the inner routine at once, in place of the outer.
    return _handle;
}

void Coroutine::await_resume() {
    if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
}

void AsyncOperationAwaiter::await_suspend(Coroutine::Handle handle) {
    RoutineScheduler::Suspend(handle, RoutineWait::Condition, 0.0,
                              [keep = _keep, operation = _operation] { return operation->IsDone(); });
}

void SecondsWait::await_suspend(Coroutine::Handle handle) const {
    if (_unscaled)
        RoutineScheduler::Suspend(handle, RoutineWait::RealTime, Time::unscaledTimeAsDouble() + _seconds);
    else
        RoutineScheduler::Suspend(handle, RoutineWait::GameTime, Time::timeAsDouble() + _seconds);
}

void NextFrame::await_suspend(Coroutine::Handle handle) const { RoutineScheduler::Suspend(handle, RoutineWait::Frame); }

void WaitForEndOfFrame::await_suspend(Coroutine::Handle handle) const {
    RoutineScheduler::Suspend(handle, RoutineWait::EndOfFrame);
}

void WaitUntil::await_suspend(Coroutine::Handle handle) {
    RoutineScheduler::Suspend(handle, RoutineWait::Condition, 0.0, _condition);
}

void WaitWhile::await_suspend(Coroutine::Handle handle) {
    RoutineScheduler::Suspend(handle, RoutineWait::Condition, 0.0, [condition = _condition] { return !condition(); });
}

} // namespace platform
