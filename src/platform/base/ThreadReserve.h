#pragma once
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace platform {

// Threads started ahead of need and parked between jobs. While the dynamic loader loads a library
// at run time (libcurl, on a worker at start-up), starting a thread waits until that load ends;
// handing work to a parked thread does not.
class ThreadReserve {
public:
    // Starts threads until at least count are parked.
    static void Fill(int count);

    // Runs job on a parked thread, or on a new one when none is parked; the thread parks again
    // when the job returns. An exception leaving job ends the process, as on any thread; Async
    // hands it to the caller instead.
    static void Post(std::function<void()> job);

    // As Post; the future holds what job returns, or the exception it ended with.
    template <class Function>
    static auto Async(Function job) -> std::future<std::invoke_result_t<Function&>> {
        using Result = std::invoke_result_t<Function&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        auto result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

    // Threads parked now, waiting for a job.
    static int Parked();
};

} // namespace platform
