#pragma once
#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in cells of one size, row by row from the top-left; a fixed column count, or as
// many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize() const { return _cellSize; }
    void SetCellSize(const glm::vec2& size) { _cellSize = size; }
    glm::vec2 spacing() const { return _spacing; }
    void SetSpacing(const glm::vec2& spacing) { _spacing = spacing; }
    // 0: flexible.
    int constraintCount() const { return _columns; }
    void SetConstraintCount(int columns) { _columns = columns < 0 ? 0 : columns; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<GridLayoutGroup>(*this); }

protected:
    void Place(const std::vector<RectTransform*>& children) override;

private:
    glm::vec2 _cellSize{100.0f, 100.0f};
    glm::vec2 _spacing{0.0f};
    int _columns = 0;
};

} // namespace platform
