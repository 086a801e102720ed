#pragma once
#include "platform/runtime/AsyncOperation.h"

#include <string>

namespace platform {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A content load (download, scene, instance): done once it succeeded or failed; a failure
// carries the reason as text ("... 403 Forbidden" for a refused download).
class ContentOperation : public AsyncOperation {
public:
    explicit ContentOperation(std::string key, int priority = 0) : _key(std::move(key)), _priority(priority) {}

    const std::string& Key() const { return _key; }
    int Priority() const { return _priority; }
    AsyncOperationStatus Status() const { return _status; }
    bool Succeeded() const { return _status == AsyncOperationStatus::Succeeded; }
    const std::string& OperationException() const { return _exception; }

    // The content system ends the operation through these (each runs Completed once).
    void Succeed() {
        if (IsDone()) return;
        _status = AsyncOperationStatus::Succeeded;
        Finish();
    }
    void Fail(const std::string& reason) {
        if (IsDone()) return;
        _status = AsyncOperationStatus::Failed;
        _exception = reason;
        Finish();
    }

private:
    std::string _key;
    int _priority = 0;
    AsyncOperationStatus _status = AsyncOperationStatus::None;
    std::string _exception;
};

} // namespace platform
