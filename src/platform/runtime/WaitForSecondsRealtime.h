#pragma once
#include "platform/runtime/SecondsWait.h"

namespace platform {

// Waits seconds of unscaled time: goes on while the time scale is 0. At least one frame.
class WaitForSecondsRealtime : public SecondsWait {
public:
    explicit WaitForSecondsRealtime(float seconds) : SecondsWait(seconds, true) {}
};

} // namespace platform
