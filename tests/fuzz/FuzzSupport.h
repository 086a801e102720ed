#pragma once
#include "platform/base/Log.h"

namespace fuzz {

// Ends the run as a crash, so that libFuzzer keeps the input that broke the rule.
inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Only errors reach the log: a run reads many thousands of broken answers.
inline int QuietLog() {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    return 0;
}

} // namespace fuzz
