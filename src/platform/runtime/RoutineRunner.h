#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"

namespace platform {

// Runs routines for code that is not a component. Its routines stop when it is destroyed.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first wait.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();
    int runningCount() const;
};

} // namespace platform
