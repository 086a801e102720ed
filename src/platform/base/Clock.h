#pragma once
#include <chrono>
#include <optional>

namespace platform {

// Wall-clock time. The real clock by default; tests fix it (and the zone offset) and move it.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    // UTC shifted by the zone offset: its calendar fields (as UTC) are the local wall time.
    static TimePoint LocalNow() { return UtcNow() + UtcOffset(); }
    // The local zone's offset from UTC at the current time.
    static std::chrono::minutes UtcOffset();

    static void SetFixed(TimePoint utc) { _fixed = utc; }
    static void Advance(std::chrono::system_clock::duration step);
    static void SetUtcOffset(std::chrono::minutes offset) { _offset = offset; }
    static bool IsFixed() { return _fixed.has_value(); }
    // Back to the system clock and zone.
    static void UseRealClock() {
        _fixed.reset();
        _offset.reset();
    }

private:
    static inline std::optional<TimePoint> _fixed;
    static inline std::optional<std::chrono::minutes> _offset;
};

} // namespace platform
