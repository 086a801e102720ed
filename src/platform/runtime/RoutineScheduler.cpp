/*
 * Keeps started routines in one shared list and moves each from wait to wait. Start wraps a
 * coroutine in a task and resumes it at once; when the coroutine waits, Suspend records on the
 * task what it waits for, and ResumeWaiting or ResumeEndOfFrame later resumes it once that is due.
 * Resume is the one place where coroutine code continues, and Finish destroys the frames and drops
 * the task from the list. A stop asked for while the routine is executing is only marked, and
 * Resume completes it.
 */
#include "platform/runtime/RoutineScheduler.h"

#include "platform/runtime/Component.h"
#include "platform/base/Log.h"
#include "platform/runtime/Time.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {
// Start order; the frame loop walks a copy so routines may start and stop others.
std::vector<std::shared_ptr<RoutineTask>> g_tasks;

// Sums of frame steps drift; a wait due "now" must not slip a frame.
constexpr double TimeEpsilon = 1e-6;

// A stopped task may still be executing its last step, so both flags count.
bool Live(const RoutineTask& task) { return !task.finished && !task.stopped; }

// Rethrows to recover the exception's type; what is not a std::exception has no message to add.
void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}
} // namespace

CoroutineHandle RoutineScheduler::Start(const void* owner, std::weak_ptr<Object> keepAlive, Coroutine routine) {
    // A routine with nothing left to run gets an empty handle and no task.
    if (routine.IsDone()) return {};
    auto task = std::make_shared<RoutineTask>();
    // Owner is only compared by address, never dereferenced.
    task->owner = owner;
    task->keepAlive = std::move(keepAlive);
    task->current = routine._handle;
    // Suspend finds the task through the promise, so this must be set before the first resume.
    routine._handle.promise().task = task.get();
    task->root = std::move(routine);
    // Listed before it first runs, so a StopAll from within the first step finds it.
    g_tasks.push_back(task);
    Resume(task);
    return CoroutineHandle(task);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    // The owner (and its object) stay alive while its code runs, even if it destroys itself.
    std::shared_ptr<Object> owner = task->keepAlive.lock();
    std::shared_ptr<Object> ownerObject;
    // A task started with an empty keepAlive gives a null owner here, and the cast then yields
    // null and holds nothing.
    if (auto* component = dynamic_cast<Component*>(owner.get()); component && component->gameObject())
        ownerObject = component->gameObject()->shared_from_this();
    // The old wait is cleared before resuming, because the coroutine sets the next one through
    // Suspend during the call.
    task->wait = RoutineWait::None;
    task->condition = nullptr;
    task->running = true;
    task->current.resume();
    task->running = false;
    // Completion is judged by the root: an inner routine that ends leaves the task alive.
    if (task->root._handle.done()) {
        if (auto failure = task->root._handle.promise().exception) LogFailure(failure);
        Finish(*task);
    } else if (task->stopped) {
        Finish(*task);
    }
}

void RoutineScheduler::Finish(RoutineTask& task) {
    // Set before the frames go, so a destructor in them that stops this same task finds it no
    // longer live.
    task.finished = true;
    task.condition = nullptr;
    task.root = Coroutine(); // destroys the frames, innermost routines included
    Remove(&task);
}

void RoutineScheduler::Remove(const RoutineTask* task) {
    std::erase_if(g_tasks, [task](const auto& t) { return t.get() == task; });
}

void RoutineScheduler::StopTask(const std::shared_ptr<RoutineTask>& task) {
    if (!Live(*task)) return;
    task->stopped = true;
    // A routine that stops itself goes when it next suspends.
    if (!task->running) Finish(*task);
}

void RoutineScheduler::Stop(const void* owner, const CoroutineHandle& handle) {
    auto task = handle._task.lock();
    // A handle stops its routine only for the owner that started it; an expired or empty handle
    // does nothing.
    if (!task || task->owner != owner) return;
    StopTask(task);
}

void RoutineScheduler::StopAll(const void* owner) {
    // Asked for every component that goes away or off, most of which run nothing.
    if (std::none_of(g_tasks.begin(), g_tasks.end(), [owner](const auto& t) { return t->owner == owner; })) return;
    // Finish erases from g_tasks, so the loop needs its own copy, which also keeps the tasks
    // alive.
    auto tasks = g_tasks;
    for (auto& task : tasks)
        if (task->owner == owner) StopTask(task);
}

bool CoroutineHandle::IsRunning() const {
    auto task = _task.lock();
    return task && !task->finished && !task->stopped;
}

int RoutineScheduler::Count() {
    return static_cast<int>(std::count_if(g_tasks.begin(), g_tasks.end(), [](const auto& t) { return Live(*t); }));
}

void RoutineScheduler::Suspend(Coroutine::Handle handle, RoutineWait wait, double until,
                               std::function<bool()> condition) {
    RoutineTask* task = handle.promise().task;
    if (!task) {
        Log::Error("a routine waited without being started; it will not resume");
        return;
    }
    // The innermost coroutine is the one to continue, not the root.
    task->current = handle;
    task->wait = wait;
    task->until = until;
    // ResumeWaiting compares this with the current frame to hold each wait for at least one frame.
    task->frame = Time::frameCount();
    task->condition = std::move(condition);
}

void RoutineScheduler::ResumeWaiting() {
    if (g_tasks.empty()) return;
    auto tasks = g_tasks;
    const int frame = Time::frameCount();
    for (auto& task : tasks) {
        // A wait begun in frame 10 is first looked at in frame 11, even when its time is already
        // up. Routines started or stopped by an earlier one in this pass are handled by the copy
        // and the Live check.
        if (!Live(*task) || task->running || frame <= task->frame) continue;
        bool ready = false;
        switch (task->wait) {
        case RoutineWait::Frame: ready = true; break;
        // With until at 1.0 and summed time at 0.9999995, the epsilon makes it due now instead of
        // a frame later.
        case RoutineWait::GameTime: ready = Time::timeAsDouble() + TimeEpsilon >= task->until; break;
        case RoutineWait::RealTime: ready = Time::unscaledTimeAsDouble() + TimeEpsilon >= task->until; break;
        case RoutineWait::Condition:
            try {
                ready = task->condition && task->condition();
            } catch (...) {
                // A throwing condition ends its own routine only; the loop goes on with the
                // others.
                LogFailure(std::current_exception());
                task->stopped = true;
                Finish(*task);
                continue;
            }
            break;
        case RoutineWait::EndOfFrame:
        case RoutineWait::None: break;
        }
        if (ready) Resume(task);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Collected first, so a routine that waits for the end of frame again is not resumed twice in
    // one pass. There is no frame check: a wait begun this frame is due this frame.
    std::vector<std::shared_ptr<RoutineTask>> due;
    for (auto& task : g_tasks)
        if (Live(*task) && !task->running && task->wait == RoutineWait::EndOfFrame) due.push_back(task);
    // Checked again, since a routine resumed earlier in this loop may have stopped this one.
    for (auto& task : due)
        if (Live(*task) && task->wait == RoutineWait::EndOfFrame) Resume(task);
}

void RoutineScheduler::Reset() {
    auto tasks = std::move(g_tasks);
    g_tasks.clear();
    for (auto& task : tasks) {
        task->stopped = true;
        task->finished = true;
        // An executing frame cannot be destroyed from within; Resume sees the stopped flag when it
        // suspends and finishes it there.
        if (!task->running) task->root = Coroutine();
    }
}

} // namespace platform
