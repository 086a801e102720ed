#pragma once
#include <functional>

namespace platform {

// Hands work from other threads (push callbacks, worker tasks) to the main thread. Post is
// thread-safe; the frame loop drains the queue once per frame, in posting order.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far; returns how many ran. Exceptions are logged, not thrown.
    static int Drain();
    static bool HasPending();
    static void Clear();
};

} // namespace platform
