#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

class GameObject;

// Counts changes to what a view shows: an object's name, a text, whether a graphic or a group
// is see-through, a picture, a control's state or value, a canvas's order. Together with the
// hierarchy revision it tells the text display whether anything it shows may have changed, and
// the latest changes name the object they happened on, so the display renders again only the
// views that hold them.
class ViewRevision {
public:
    static std::uint64_t Value() { return _value; }
    // A change on where (nullptr: one that may touch any view, such as a canvas's order).
    static void Bump(const GameObject* where = nullptr) {
        ++_value;
        _latest[_value % Kept] = where;
    }
    // Bumps when a value shown changes; true when it did.
    template <class T>
    static bool Set(T& field, const T& value, const GameObject* where = nullptr) {
        if (field == value) return false;
        field = value;
        Bump(where);
        return true;
    }
    // Calls visit with the object of each change after revision since (in any order); false when
    // those changes are no longer all kept or one may touch any view. The objects may be gone
    // when the hierarchy changed since: read them only while it has not.
    template <class Visit>
    static bool ChangesSince(std::uint64_t since, Visit&& visit) {
        if (since > _value) return false;
        if (_value - since > Kept) return false;
        for (std::uint64_t revision = since + 1; revision <= _value; ++revision) {
            const GameObject* where = _latest[revision % Kept];
            if (!where) return false;
            visit(where);
        }
        return true;
    }

private:
    static constexpr std::size_t Kept = 256;
    inline static std::uint64_t _value = 0;
    inline static std::array<const GameObject*, Kept> _latest{};
};

} // namespace platform
