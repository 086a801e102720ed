/*
 * Keeps one list of registered pumps for the frame loop to run or wait on. The pointers are not
 * owned, so a pump has to be removed before it dies.
 */
#include "platform/runtime/FramePump.h"

#include <algorithm>

namespace platform {
namespace {
std::vector<IFramePump*>& Pumps() {
    static std::vector<IFramePump*> pumps;
    return pumps;
}
} // namespace

void FramePumps::Add(IFramePump* pump) {
    auto& pumps = Pumps();
    if (std::find(pumps.begin(), pumps.end(), pump) == pumps.end()) pumps.push_back(pump);
}

void FramePumps::Remove(IFramePump* pump) {
    auto& pumps = Pumps();
    pumps.erase(std::remove(pumps.begin(), pumps.end(), pump), pumps.end());
}

void FramePumps::PumpAll() {
    // A pump may add or remove pumps while running: added ones wait for the next call, and removed
    // ones fail the live check below and are not touched.
    auto snapshot = Pumps();
    for (auto* pump : snapshot) {
        auto& live = Pumps();
        if (std::find(live.begin(), live.end(), pump) != live.end()) pump->Pump();
    }
}

void FramePumps::WaitAny(int maxMilliseconds) {
    for (auto* pump : Pumps()) {
        if (pump->HasPendingWork()) {
            pump->Wait(maxMilliseconds);
            return;
        }
    }
}

bool FramePumps::AnyPending() {
    for (auto* pump : Pumps())
        if (pump->HasPendingWork()) return true;
    return false;
}

} // namespace platform
