/*
 * Records share requests and posts a scripted result instead of opening a sheet.
 */
#pragma once
#include "platform/services/IShareSheet.h"
#include "platform/base/LifetimeGuard.h"

#include <vector>

namespace platform {

class HeadlessShareSheet : public IShareSheet {
public:
    void Share(const ShareRequest& request, std::function<void(ShareResult)> done) override {
        _requests.push_back(request);
        // The result is copied here, so a ScriptResult made before the callback runs applies only
        // to later Share calls.
        _guard.Post([result = _result, done = std::move(done)] {
            if (done) done(result);
        });
    }
    void ScriptResult(ShareResult result) { _result = result; }
    const std::vector<ShareRequest>& Requests() const { return _requests; }

private:
    ShareResult _result = ShareResult::Shared;
    std::vector<ShareRequest> _requests;
    LifetimeGuard _guard;
};

} // namespace platform
