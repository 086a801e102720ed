/*
 * Sets the operating-system text from uname, as system name, space and release, or "Linux" when
 * the call fails.
 */
#include "platform/services/HeadlessDeviceInfo.h"

#include <sys/utsname.h>

namespace platform {

HeadlessDeviceInfo::HeadlessDeviceInfo() {
    utsname name{};
    if (::uname(&name) == 0) _operatingSystem = std::string(name.sysname) + " " + name.release;
    else _operatingSystem = "Linux";
}

} // namespace platform
