#include "platform/base/ThreadReserve.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {
namespace {

struct Reserve {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    int parked = 0; // parked threads no job has been handed to yet
};

// Never destroyed: parked threads wait on it until the process ends.
Reserve& State() {
    static Reserve* reserve = new Reserve;
    return *reserve;
}

void Park(Reserve& reserve) {
    std::unique_lock lock(reserve.mutex);
    for (;;) {
        reserve.wake.wait(lock, [&] { return !reserve.jobs.empty(); });
        auto job = std::move(reserve.jobs.front());
        reserve.jobs.pop_front();
        lock.unlock();
        job();
        job = nullptr; // what the job holds goes before the thread parks
        lock.lock();
        ++reserve.parked;
    }
}

} // namespace

void ThreadReserve::Fill(int count) {
    Reserve& reserve = State();
    for (;;) {
        // One at a time, so that jobs posted meanwhile are handed out at once.
        {
            std::lock_guard lock(reserve.mutex);
            if (reserve.parked >= count) return;
            ++reserve.parked; // counted before it waits: a job handed to it waits in the queue
        }
        std::thread(Park, std::ref(reserve)).detach();
    }
}

void ThreadReserve::Post(std::function<void()> job) {
    Reserve& reserve = State();
    {
        std::lock_guard lock(reserve.mutex);
        reserve.jobs.push_back(std::move(job));
        if (reserve.parked > 0) {
            --reserve.parked;
            reserve.wake.notify_one();
            return;
        }
    }
    // Outside the lock: the start may wait for a library load, and other posts need not.
    std::thread(Park, std::ref(reserve)).detach();
}

int ThreadReserve::Parked() {
    Reserve& reserve = State();
    std::lock_guard lock(reserve.mutex);
    return reserve.parked;
}

} // namespace platform
