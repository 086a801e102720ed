#pragma once
#include "platform/runtime/SecondsWait.h"

namespace platform {

// Waits seconds of game time (stands still while the time scale is 0); at least one frame.
class WaitForSeconds : public SecondsWait {
public:
    explicit WaitForSeconds(float seconds) : SecondsWait(seconds, false) {}
};

} // namespace platform
