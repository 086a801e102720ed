#pragma once
#include "platform/runtime/Engine.h"
#include "support/PlatformReset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

namespace platform::test {

// Fresh platform state around each test, and the frame loop in game time.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetPlatformState(); }
    void TearDown() override { ResetPlatformState(); }

    static void Step(float dt = Engine::DefaultStep) { Engine::Step(dt); }
    static void RunFrames(int frames, float dt = Engine::DefaultStep) { Engine::RunFrames(frames, dt); }
    // Game seconds at a fixed step (rounded up to whole frames).
    static void RunSeconds(float seconds, float dt = Engine::DefaultStep) {
        RunFrames(static_cast<int>(std::ceil(seconds / dt - 1e-3f)), dt);
    }
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, float dt = Engine::DefaultStep,
                         std::chrono::milliseconds wallClockLimit = std::chrono::seconds(10)) {
        return Engine::RunUntil(done, maxFrames, dt, wallClockLimit);
    }
};

} // namespace platform::test
