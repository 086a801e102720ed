/*
 * Alternates waiting on the frame pumps with a round of pumping, on the calling thread, until a
 * condition holds.
 */
#include "support/PumpUntil.h"

#include "platform/runtime/FramePump.h"

namespace testsupport {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds wallLimit) {
    auto end = std::chrono::steady_clock::now() + wallLimit;
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // zero limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        platform::FramePumps::WaitAny(10);
        platform::FramePumps::PumpAll();
    }
    return true;
}

bool PumpUntilIdle(std::chrono::milliseconds wallLimit) {
    return PumpUntil([] { return !platform::FramePumps::AnyPending(); }, wallLimit);
}

} // namespace testsupport
