#pragma once
#include <string>

namespace platform {

// The system browser.
class IBrowser {
public:
    virtual ~IBrowser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace platform
