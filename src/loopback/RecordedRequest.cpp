/*
 * Looks up headers of a recorded request by name, going through them in arrival order and ignoring
 * case.
 */
#include "loopback/RecordedRequest.h"

#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace loopback {
namespace {
bool SameName(std::string_view a, std::string_view b) {
    platform::HeaderNameLess less;
    // Names are equal when neither sorts before the other, so "content-type" matches
    // "Content-Type".
    return !less(a, b) && !less(b, a);
}
} // namespace

std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers)
        if (SameName(key, name)) return value;
    // A header sent with an empty value looks the same; HasHeader tells them apart.
    return {};
}

size_t RecordedRequest::HeaderCount(std::string_view name) const {
    return static_cast<size_t>(std::count_if(Headers.begin(), Headers.end(),
                                             [&](const auto& header) { return SameName(header.first, name); }));
}

} // namespace loopback
