/*
 * Forwards calls to the static RoutineScheduler, using the runner's own address as the owner key
 * that ties routines to it.
 */
#include "platform/runtime/RoutineRunner.h"

#include "platform/runtime/RoutineScheduler.h"

namespace platform {

// The scheduler holds the runner as a bare address, so its routines must end before that address
// goes away.
RoutineRunner::~RoutineRunner() { StopAllCoroutines(); }

CoroutineHandle RoutineRunner::StartCoroutine(Coroutine routine) {
    return RoutineScheduler::Start(this, {}, std::move(routine));
}

void RoutineRunner::StopCoroutine(const CoroutineHandle& handle) { RoutineScheduler::Stop(this, handle); }

void RoutineRunner::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

int RoutineRunner::runningCount() const { return RoutineScheduler::CountFor(this); }

bool CoroutineHandle::IsRunning() const {
    auto task = _task.lock();
    return task && !task->finished && !task->stopped;
}

} // namespace platform
