#include "platform/base/ThreadReserve.h"

#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using platform::ThreadReserve;

namespace {

// The reserve is the process's: other tests may have parked threads in it, so counts are relative.
void WaitUntilParked(int count) {
    while (ThreadReserve::Parked() < count) std::this_thread::yield();
}

} // namespace

TEST(ThreadReserve, AsyncHandsBackTheResultOrTheException) {
    // Parked threads take both, so that the count is known again once they are back.
    const int before = ThreadReserve::Parked();
    ThreadReserve::Fill(before + 2);
    auto value = ThreadReserve::Async([] { return std::string("read"); });
    auto failure = ThreadReserve::Async([]() -> int { throw std::runtime_error("unreadable"); });
    EXPECT_EQ(value.get(), "read");
    EXPECT_THROW(failure.get(), std::runtime_error);
    WaitUntilParked(before + 2);
}

TEST(ThreadReserve, PostedJobsTakeParkedThreadsWhichParkAgainAfterwards) {
    const int before = ThreadReserve::Parked();
    ThreadReserve::Fill(before + 3);
    EXPECT_EQ(ThreadReserve::Parked(), before + 3);

    // Three jobs that can only end once all three run at the same time, and the test has counted.
    std::latch together(4);
    std::vector<std::future<void>> jobs;
    for (int i = 0; i < 3; ++i) jobs.push_back(ThreadReserve::Async([&] { together.arrive_and_wait(); }));
    EXPECT_EQ(ThreadReserve::Parked(), before);
    together.arrive_and_wait();
    for (auto& job : jobs) job.get();

    WaitUntilParked(before + 3);
    EXPECT_EQ(ThreadReserve::Parked(), before + 3);
}

TEST(ThreadReserve, AJobPostedWhenNoneIsParkedGetsAThreadOfItsOwn) {
    // Every parked thread and one more are taken by jobs that wait for each other.
    const int parked = ThreadReserve::Parked();
    std::latch together(parked + 1);
    std::vector<std::future<void>> jobs;
    for (int i = 0; i < parked + 1; ++i) jobs.push_back(ThreadReserve::Async([&] { together.arrive_and_wait(); }));
    for (auto& job : jobs) job.get();
    // The new thread joins the reserve too.
    WaitUntilParked(parked + 1);
}

TEST(ThreadReserve, FillNeverParksFewerThanAsked) {
    const int before = ThreadReserve::Parked();
    ThreadReserve::Fill(before - 1);
    EXPECT_EQ(ThreadReserve::Parked(), before);
    ThreadReserve::Fill(before + 1);
    EXPECT_EQ(ThreadReserve::Parked(), before + 1);
}
