#pragma once
#include "platform/assets/ContentOperation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {

// The handle of an addressable asset instantiation; its result is the new object (null when
// the load failed or the object was since destroyed).
class InstantiateOperation : public ContentOperation {
public:
    using ContentOperation::ContentOperation;
    GameObject* Result() const { return _result.Get(); }

private:
    friend class Addressables;
    Ref<GameObject> _result;
    Ref<GameObject> _parent;
    bool _hadParent = false;
    float _downloaded = 0.0f;
};

} // namespace platform
