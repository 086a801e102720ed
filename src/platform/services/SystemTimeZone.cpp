/*
 * Finds the host's zone name from TZ or the /etc/localtime link, passing either text through
 * ZoneIdFrom, and reads the current UTC offset separately from the C library.
 */
#include "platform/services/SystemTimeZone.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace platform {
namespace {

bool LooksLikeZoneName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    if (name == "UTC" || name == "GMT") return true;
    // Area/Location names; a bare POSIX rule ("EST5EDT", "CET-1") has no slash.
    if (name.find('/') == std::string::npos) return false;
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == '+')) return false;
    return true;
}

} // namespace

std::optional<std::string> SystemTimeZone::ZoneIdFrom(const std::string& raw) {
    std::string value = raw;
    if (!value.empty() && value.front() == ':') value.erase(0, 1);
    // "zoneinfo/" is 9 characters, so "/usr/share/zoneinfo/Europe/Paris" leaves "Europe/Paris".
    if (const size_t at = value.find("zoneinfo/"); at != std::string::npos) value = value.substr(at + 9);
    if (value.rfind("posix/", 0) == 0 || value.rfind("right/", 0) == 0) value = value.substr(6);
    if (!LooksLikeZoneName(value)) return std::nullopt;
    return value;
}

std::optional<std::string> SystemTimeZone::ZoneId() const {
    // An empty TZ falls through to the link, but a set one decides alone: "EST5EDT" gives no zone.
    if (const char* tz = std::getenv("TZ"); tz && *tz) return ZoneIdFrom(tz);
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    // A regular file here, not a link, carries no name to read.
    if (error) return std::nullopt;
    return ZoneIdFrom(target.string());
}

int SystemTimeZone::UtcOffsetSeconds() const {
    ::tzset(); // TZ may have changed since the last call
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!::localtime_r(&now, &local)) return 0;
    // Seconds east of UTC with daylight saving included: 7200 for Paris in summer.
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace platform
