#pragma once
#include "challenges/ScrollPickerItem.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ListCellView.h"

#include <glm/glm.hpp>

namespace platform {
class GameObject;
class Text;
} // namespace platform

// One number of the minutes picker; the snapped one is marked in red.
class ScrollPickerItemView : public platform::ListCellView {
public:
    inline static const glm::vec4 MarkColor{1.0f, 82.0f / 255.0f, 82.0f / 255.0f, 1.0f};

    // A cell named "Minutes" followed by its row's index.
    static ScrollPickerItemView* Build(platform::GameObject& container, int row, float height);

    void Set(const ScrollPickerItem& item);
    void Mark();
    void Unmark();

    int Value() const { return _value; }
    platform::Ref<platform::Text> _valueLabel;

private:
    glm::vec4 _color{1.0f};
    int _id = 0;
    int _value = -1;
};
