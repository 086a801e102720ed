/*
 * Checks the clock, the random numbers and the screen that game code reads its surroundings from.
 * Each can be put into a known state first, by a fixed time, a seed or a forced orientation, which
 * makes the results repeatable.
 */
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/runtime/Screen.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;
using namespace std::chrono;

namespace {

class Device : public test::EngineFixture {};

TEST_F(Device, FixedClockMovesOnlyWhenAdvanced) {
    // At 23:00 UTC an offset of 90 minutes puts local time at 00:30 on the next day, so the offset
    // has to carry over the date.
    const Clock::TimePoint start = sys_days{year{2024} / 3 / 10} + hours{23};
    Clock::SetFixed(start);
    Clock::SetUtcOffset(minutes{90});
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::LocalNow(), start + minutes{90});
    Clock::Advance(hours{2});
    EXPECT_EQ(Clock::UtcNow(), start + hours{2});
    Clock::UseRealClock();
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_GT(Clock::UtcNow(), start + hours{24 * 365});
}

TEST_F(Device, RandomIsRepeatableAndIntRangeExcludesMax) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);

    std::set<int> seen;
    // The integer range 2 to 5 yields 2, 3 and 4; 500 draws make missing one of them practically
    // impossible. An empty range such as 3 to 3 gives its lower end.
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(Random::Range(3, 3), 3);
    for (int i = 0; i < 500; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST_F(Device, ForcingOrientationTurnsTheResolution) {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

} // namespace
