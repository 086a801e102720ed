/*
 * Turns each child's index into a column and row, and sizes every child to the cell.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/runtime/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

void GridLayoutGroup::Place(const std::vector<RectTransform*>& children) {
    int columns = _columns;
    if (columns == 0) {
        const auto* own = dynamic_cast<const RectTransform*>(transform());
        const float width = own ? own->rect().width - padding().left - padding().right : 0.0f;
        // The last column needs no spacing after it, hence the one added to the width: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. At least one column keeps the
        // division below valid.
        columns = std::max(1, static_cast<int>(std::floor((width + _spacing.x) / (_cellSize.x + _spacing.x))));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        children[i]->SetSizeDelta(_cellSize);
        PutAt(*children[i], {padding().left + column * (_cellSize.x + _spacing.x),
                             padding().top + row * (_cellSize.y + _spacing.y)});
    }
}

} // namespace platform
