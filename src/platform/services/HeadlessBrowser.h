/*
 * Opens nothing: each URL is added to a list, in call order with repeats kept, and written to the
 * log.
 */
#pragma once
#include "platform/services/IBrowser.h"
#include "platform/base/Log.h"

#include <vector>

namespace platform {

class HeadlessBrowser : public IBrowser {
public:
    void OpenUrl(const std::string& url) override {
        _opened.push_back(url);
        Log::Info("browser: open " + url);
    }
    const std::vector<std::string>& OpenedUrls() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

} // namespace platform
