#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A moment and the UTC offset it was seen at, written and read in the round-trip date-time form:
// "2026-03-02T08:14:10.1234567Z" for UTC, "2026-03-02T09:14:10.1234567+01:00" for local time.
// The form never depends on the device's language.
struct RoundTripTime {
    std::chrono::system_clock::time_point Utc{};
    std::chrono::minutes Offset{0};
    bool IsUtc = true;

    static RoundTripTime FromUtc(std::chrono::system_clock::time_point utc) { return {utc, {}, true}; }
    static RoundTripTime FromLocal(std::chrono::system_clock::time_point utc, std::chrono::minutes offset) {
        return {utc, offset, false};
    }

    std::string Format() const;
    // Nothing for text that is not in the form (a missing zone designator included).
    static std::optional<RoundTripTime> Parse(std::string_view text);

    bool operator==(const RoundTripTime&) const = default;
};
