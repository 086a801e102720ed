/*
 * Nests two captures to show that the inner one takes the lines while it lives and that its end
 * hands logging back to the outer one.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

using platform::Log;
using platform::LogCapture;
using platform::LogLevel;

TEST(Log, CaptureSeesLinesAndRestoresPreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("inner line");
        EXPECT_TRUE(inner.Contains("inner"));
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1);
    }
    Log::Error("outer line");
    EXPECT_FALSE(outer.Contains("inner"));
    EXPECT_EQ(outer.Count(LogLevel::Error), 1);
}
