#pragma once
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

#include <unordered_map>

namespace platform {

// Pairs each object and component of a cloned template with its copy.
class CloneMap {
public:
    void Add(const Object* original, Object* clone) { _clones[original] = clone; }
    // The clone's counterpart of a template member; anything else comes back unchanged.
    template <class T>
    T* Map(const T* original) const {
        if (!original) return nullptr;
        auto found = _clones.find(static_cast<const Object*>(original));
        if (found == _clones.end()) return const_cast<T*>(original);
        return dynamic_cast<T*>(found->second);
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>(Map(original.Get()));
    }

private:
    std::unordered_map<const Object*, Object*> _clones;
};

} // namespace platform
