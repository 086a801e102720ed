#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace platform {

class Object;

enum class RoutineWait { None, Frame, GameTime, RealTime, EndOfFrame, Condition };

// One started routine with its innermost suspended coroutine and what it waits for.
struct RoutineTask {
    const void* owner = nullptr;
    std::weak_ptr<Object> keepAlive; // the owning component, held while the routine runs
    Coroutine root;
    std::coroutine_handle<> current;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    int frame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

// Every running routine, resumed by the frame loop. Owners are components.
class RoutineScheduler {
public:
    static CoroutineHandle Start(const void* owner, std::weak_ptr<Object> keepAlive, Coroutine routine);
    static void Stop(const void* owner, const CoroutineHandle& handle);
    static void StopAll(const void* owner);
    static int Count();

    // Frame phases.
    static void ResumeWaiting();
    static void ResumeEndOfFrame();

    // Called by awaitables as the coroutine suspends.
    static void Suspend(Coroutine::Handle handle, RoutineWait wait, double until = 0.0,
                        std::function<bool()> condition = {});

    static void Reset();

private:
    static void Resume(const std::shared_ptr<RoutineTask>& task);
    static void StopTask(const std::shared_ptr<RoutineTask>& task);
    static void Finish(RoutineTask& task);
    static void Remove(const RoutineTask* task);
};

} // namespace platform
