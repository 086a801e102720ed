#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace loopback {

// One request as the loopback server received it.
struct RecordedRequest {
    std::string Method;
    std::string Path;   // decoded
    std::string Target; // path and query exactly as sent
    std::string Query;  // the raw text after "?", empty without one
    std::vector<std::pair<std::string, std::string>> Headers; // in arrival order
    std::string Body;

    // The first value of the header (name compared without case), empty when absent.
    std::string Header(std::string_view name) const;
    size_t HeaderCount(std::string_view name) const;
    bool HasHeader(std::string_view name) const { return HeaderCount(name) > 0; }
};

} // namespace loopback
