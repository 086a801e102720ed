#include "platform/base/Clock.h"

#include <ctime>

namespace platform {

Clock::TimePoint Clock::UtcNow() { return _fixed ? *_fixed : std::chrono::system_clock::now(); }

std::chrono::minutes Clock::UtcOffset() {
    if (_offset) return *_offset;
    const std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

void Clock::Advance(std::chrono::system_clock::duration step) {
    // Moving the real clock fixes it where it was moved to.
    _fixed = UtcNow() + step;
}

} // namespace platform
