#pragma once
#include <memory>

namespace platform {

struct RoutineTask;

// Names one started routine; empty when the start was refused.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    // False once the routine finished, failed or was stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const CoroutineHandle& other) const {
        return !_task.owner_before(other._task) && !other._task.owner_before(_task);
    }

private:
    friend class RoutineScheduler;
    explicit CoroutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}
    std::weak_ptr<RoutineTask> _task;
};

} // namespace platform
