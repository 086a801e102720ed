/*
 * Reads a configuration value, stored as text, as a boolean.
 */
#include "platform/services/IRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {

bool RemoteConfigAnswer::GetBool(const std::string& key, bool fallback) const {
    auto it = Values.find(key);
    if (it == Values.end()) return fallback;
    std::string text = it->second;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    double number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "0.0" is false and "2" is true, while "1x" and empty text
    // give the fallback.
    if (ec == std::errc() && end == text.data() + text.size()) return number != 0;
    return fallback;
}

} // namespace platform
