/*
 * Formats a UTC offset as signed hours, minutes and seconds.
 */
#include "platform/services/ITimeZone.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

std::string ITimeZone::OffsetText() const {
    const int offset = UtcOffsetSeconds();
    const int magnitude = std::abs(offset);
    char buffer[16];
    // The sign comes from offset because the hours alone can lose it: -1800 gives "-00:30:00".
    std::snprintf(buffer, sizeof buffer, "%s%02d:%02d:%02d", offset < 0 ? "-" : "", magnitude / 3600,
                  magnitude / 60 % 60, magnitude % 60);
    return buffer;
}

} // namespace platform
