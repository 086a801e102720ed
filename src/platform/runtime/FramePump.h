#pragma once
#include <vector>

namespace platform {

// Work that finishes outside the frame (network transfers) registers a pump; the frame loop
// calls Pump once per frame on the main thread, where finished work delivers its results, and
// Wait while a test runs the loop until a condition, so it sleeps on sockets instead of spinning.
class IFramePump {
public:
    virtual ~IFramePump() = default;
    virtual void Pump() = 0;
    // Blocks up to maxMilliseconds for activity; returns at once when nothing is pending.
    virtual void Wait(int maxMilliseconds) = 0;
    virtual bool HasPendingWork() const = 0;
};

class FramePumps {
public:
    static void Add(IFramePump* pump);
    static void Remove(IFramePump* pump);
    static void PumpAll();
    // Waits on the first pump that has pending work.
    static void WaitAny(int maxMilliseconds);
    static bool AnyPending();
};

} // namespace platform
