#pragma once
#include "platform/runtime/Object.h"

#include <memory>

namespace platform {

// Weak handle to a scene object or component: reads false once the target is destroyed
// (the engine's "== null" on a destroyed object).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) _target = std::static_pointer_cast<T>(static_cast<Object*>(target)->shared_from_this());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        auto locked = _target.lock();
        if (!locked || static_cast<const Object*>(locked.get())->IsDestroyed()) return nullptr;
        return locked.get();
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { _target.reset(); }

    // Same target, destroyed or not.
    bool operator==(const Ref& other) const {
        return !_target.owner_before(other._target) && !other._target.owner_before(_target);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::weak_ptr<T> _target;
};

} // namespace platform
