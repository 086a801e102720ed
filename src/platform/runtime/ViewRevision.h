#pragma once
#include <cstdint>

namespace platform {

// Counts changes to what a view shows: an object's name, a text, whether a graphic or a group
// is see-through, a picture, a control's state or value, a canvas's order. Together with the
// hierarchy revision it tells the text display whether anything it shows may have changed.
class ViewRevision {
public:
    static std::uint64_t Value() { return _value; }
    static void Bump() { ++_value; }
    // Bumps when a value shown changes; true when it did.
    template <class T>
    static bool Set(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        ++_value;
        return true;
    }

private:
    inline static std::uint64_t _value = 0;
};

} // namespace platform
