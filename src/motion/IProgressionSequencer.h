#pragma once
#include "platform/runtime/Coroutine.h"

#include <functional>

struct ProgressionState;

// The pose sequencer: one frame-driven routine that plays the prepared routine pose by pose, with its
// opening and closing, working on the playback state it is handed. ProgressionManager's intake starts
// the routine it makes on the manager itself, so stopping the manager's routines ends it; the state
// belongs to the manager and outlives the routine. A component implementing it on the manager's object is
// found there; ProgressionManager::SetSequencer sets one explicitly.
class IProgressionSequencer {
public:
    virtual ~IProgressionSequencer() = default;

    // callback is called with 1 at the normal end, after ProgressionManagerCompleted was raised.
    virtual platform::Coroutine IPlayProgressionRoutine(ProgressionState& state, std::function<void(int)> callback) = 0;
};
