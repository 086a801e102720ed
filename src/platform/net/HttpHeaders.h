#pragma once
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Header names compare without regard to case, so "content-type" and "Content-Type" are one entry.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// A header table: name to value, one value per name.
using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

} // namespace platform
