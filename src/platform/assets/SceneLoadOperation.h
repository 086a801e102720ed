#pragma once
#include "platform/assets/ContentOperation.h"
#include "platform/assets/SceneInstance.h"

namespace platform {

// The handle of an addressable scene load; its result is the scene instance.
class SceneLoadOperation : public ContentOperation {
public:
    using ContentOperation::ContentOperation;
    SceneInstance& Result() { return _result; }
    const SceneInstance& Result() const { return _result; }

private:
    friend class Addressables;
    SceneInstance _result;
    bool _activateOnLoad = true;
    float _downloaded = 0.0f; // seconds of transfer so far
};

} // namespace platform
