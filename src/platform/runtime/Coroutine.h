#pragma once
#include "platform/runtime/AsyncOperation.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>

namespace platform {

struct RoutineTask;

// A frame-driven routine: a C++20 coroutine that waits with co_await on WaitForSeconds,
// WaitForSecondsRealtime, NextFrame, WaitForEndOfFrame, WaitUntil, WaitWhile, another
// Coroutine (runs it to completion; stopping the outer stops it), or an AsyncOperation.
// Nothing runs until it is started (Component::StartCoroutine). An exception
// thrown inside ends the routine and is logged; an awaiting outer routine gets it rethrown.
// A capturing lambda that returns Coroutine must outlive the routine (its captures are not
// copied into the frame); prefer member functions or plain parameters.
class Coroutine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                auto next = self.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }

    // Awaiting a routine from another routine runs it inside the same task.
    bool await_ready() const noexcept { return IsDone(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    // Passes on an exception of the inner routine.
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Coroutine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Waits until the operation is done; done already means no wait.
class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(std::shared_ptr<AsyncOperation> keep, AsyncOperation* operation)
        : _keep(std::move(keep)), _operation(operation) {}
    bool await_ready() const { return !_operation || _operation->IsDone(); }
    void await_suspend(Coroutine::Handle handle);
    void await_resume() const {}

private:
    std::shared_ptr<AsyncOperation> _keep;
    AsyncOperation* _operation;
};

inline AsyncOperationAwaiter operator co_await(AsyncOperation& operation) {
    return AsyncOperationAwaiter(nullptr, &operation);
}
template <class T>
    requires std::derived_from<T, AsyncOperation>
AsyncOperationAwaiter operator co_await(const std::shared_ptr<T>& operation) {
    return AsyncOperationAwaiter(operation, operation.get());
}

} // namespace platform
