#pragma once
#include <functional>
#include <string>

namespace platform {

enum class ShareResult { Unknown, Shared, NotShared };

struct ShareRequest {
    std::string FilePath; // empty: text only
    std::string Subject;
    std::string Text;
};

// The native share sheet. The result arrives on the main thread.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const ShareRequest& request, std::function<void(ShareResult)> done) = 0;
};

} // namespace platform
