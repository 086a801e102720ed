#pragma once
#include <cstdint>

namespace platform {

// Counts changes to which components the frame loop calls and in what order: a component's
// OnEnable or OnDisable delivered, an object moved, reordered or removed, a scene added or
// unloaded. The loop rebuilds its per-phase lists only when the count moved.
class HierarchyRevision {
public:
    static std::uint64_t Value() { return _value; }
    // Also lets go of the loop's lists, so nothing destroyed is kept alive by them.
    static void Bump();

private:
    inline static std::uint64_t _value = 0;
};

} // namespace platform
