#include "platform/base/JsonRecord.h"

#include <charconv>
#include <cmath>

namespace platform::json_detail {

double ShortestFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    // to_chars gives the shortest text that reads back as this float; reading that text as a double gives the
    // double whose own shortest text is the same, so the writer prints "0.1" for 0.1f.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return static_cast<double>(value);
    double shortest = static_cast<double>(value);
    std::from_chars(buffer, end, shortest);
    return shortest;
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace platform::json_detail
