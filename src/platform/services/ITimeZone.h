#pragma once
#include <optional>
#include <string>

namespace platform {

// The device's time zone.
class ITimeZone {
public:
    virtual ~ITimeZone() = default;
    // The IANA zone name ("Europe/Paris"), or nothing when it cannot be found.
    virtual std::optional<std::string> ZoneId() const = 0;
    // The current offset from UTC in seconds (east positive).
    virtual int UtcOffsetSeconds() const = 0;

    // "-05:00:00", "05:30:00", "00:00:00".
    std::string OffsetText() const;
    // Whole hours of the offset, truncated toward zero.
    int OffsetHours() const { return UtcOffsetSeconds() / 3600; }
    // The zone name, else the offset text.
    std::string ZoneIdOrOffset() const { return ZoneId().value_or(OffsetText()); }
};

} // namespace platform
