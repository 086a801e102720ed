#pragma once
#include "platform/base/Log.h"

#include <exception>
#include <string>

namespace platform {

// Runs one engine callback; an exception is logged with where it came from and goes no further.
template <class F>
void SafeCall(const char* what, const std::string& where, F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + where + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + where + " failed");
    }
}

} // namespace platform
