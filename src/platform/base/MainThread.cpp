#include "platform/base/MainThread.h"

#include "platform/base/Log.h"

#include <deque>
#include <exception>
#include <mutex>

namespace platform {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
} // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

int MainThread::Drain() {
    // Called every frame, mostly with nothing posted: a batch (a deque takes memory when made) only
    // when there is work.
    std::unique_lock lock(g_mutex);
    if (g_queue.empty()) return 0;
    std::deque<std::function<void()>> batch;
    batch.swap(g_queue);
    lock.unlock();
    int ran = 0;
    for (auto& work : batch) {
        try {
            if (work) work();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread task failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread task failed");
        }
        ++ran;
    }
    return ran;
}

bool MainThread::HasPending() {
    std::lock_guard lock(g_mutex);
    return !g_queue.empty();
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

} // namespace platform
