#pragma once
#include "platform/runtime/Coroutine.h"

#include <functional>

// The pose sequencer: one frame-driven routine that plays the prepared routine pose by pose, with its
// opening and closing. ProgressionManager's intake starts the routine it makes on the manager itself,
// so stopping the manager's routines ends it. A component implementing it on the manager's object is
// found there; ProgressionManager::SetSequencer sets one explicitly.
class IProgressionSequencer {
public:
    virtual ~IProgressionSequencer() = default;

    // callback is called with 1 at the normal end, after ProgressionManagerCompleted was raised.
    virtual platform::Coroutine IPlayProgressionRoutine(std::function<void(int)> callback) = 0;
};
