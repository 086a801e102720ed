#pragma once
#include "platform/services/ITimeZone.h"

#include <filesystem>

namespace platform {

// The host's zone: the TZ environment variable when it names a zone, else the target of
// /etc/localtime; the offset from the C library's local time.
class SystemTimeZone : public ITimeZone {
public:
    std::optional<std::string> ZoneId() const override;
    int UtcOffsetSeconds() const override;

    // The zone name in a TZ value or a link target, when it is one ("Europe/Paris",
    // ":Europe/Paris", "/usr/share/zoneinfo/Europe/Paris"); POSIX rules such as "EST5EDT" are not.
    static std::optional<std::string> ZoneIdFrom(const std::string& value);
};

} // namespace platform
