/*
 * Builds and paints the cells shared by the picker's grids. createCells copies the template button
 * and wires each tap to the copy's PickerCell, which passes it back to this grid; getCells
 * collects buttons that are already there instead. Derived grids then fill the cells through
 * ShowCell, which addresses them by their index in CalendarCells. Taps are resolved by sibling
 * index, so the two orders must agree.
 */
#include "shell/pickers/DatePickerLayout.h"

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/pickers/PickerCell.h"

#include <algorithm>

void DatePickerLayout::createCells(const std::string& name) {
    if (!button) return;
    for (int i = 0; i < columns * rows; ++i) {
        platform::GameObject* copy = platform::Object::Instantiate(*button, gameObject());
        copy->SetName(name);
        copy->SetActive(true);
        copy->transform()->SetLocalScale(glm::vec3(1.0f));
        auto* cell = copy->GetComponent<PickerCell>();
        // A template that already carries a PickerCell keeps it, so a cell does not end up with
        // two.
        if (!cell) cell = copy->AddComponent<PickerCell>();
        cell->parent = this;
        if (auto* tap = copy->GetComponent<platform::Button>()) {
            // The handle is tested on each tap, so a tap without a live cell does nothing.
            platform::Ref<PickerCell> handle = cell;
            tap->onClick.AddListener([handle] {
                if (handle) handle->cellClicked();
            });
            CalendarCells.emplace_back(tap);
        }
    }
    auto* grid = GetComponent<platform::GridLayoutGroup>();
    if (!grid) grid = gameObject()->AddComponent<platform::GridLayoutGroup>();
    const platform::Rect area = static_cast<platform::RectTransform*>(transform())->rect();
    // Each cell gets an equal share of the area less one spacing: 700 wide with 7 columns and
    // spacing 4 gives 96. The lower bound of 1 avoids a division by zero.
    grid->SetCellSize({area.width / static_cast<float>(std::max(columns, 1)) - static_cast<float>(horizSpacing),
                       area.height / static_cast<float>(std::max(rows, 1)) - static_cast<float>(vertSpacing)});
    grid->SetSpacing({static_cast<float>(horizSpacing), static_cast<float>(vertSpacing)});
    grid->SetConstraintCount(columns);
}

void DatePickerLayout::getCells() {
    // Keeps the list that createCells or an earlier call made, so no button is entered twice.
    if (!CalendarCells.empty()) return;
    for (platform::Button* found : gameObject()->GetComponentsInChildren<platform::Button>())
        CalendarCells.emplace_back(found);
}

void DatePickerLayout::setSpacing(int horizontal, int vertical, const glm::vec4& color) {
    // Only stored here; the grid takes the spacing in createCells, so set it before that call.
    horizSpacing = horizontal;
    vertSpacing = vertical;
    if (auto* background = GetComponent<platform::Image>()) background->SetColor(color);
}

platform::Button* DatePickerLayout::Cell(int index) const {
    // ShowCell relies on the null result to skip an index without a cell.
    if (index < 0 || index >= CellCount()) return nullptr;
    return CalendarCells[static_cast<size_t>(index)].Get();
}

void DatePickerLayout::ShowCell(int index, const std::string& text, bool active,
                                const std::shared_ptr<platform::Picture>& picture, bool tappable) {
    platform::Button* cell = Cell(index);
    if (!cell) return;
    if (platform::Text* label = cell->label()) {
        label->SetText(text);
        label->SetColor(active ? fontActiveColor : fontDeactiveColor);
    }
    if (auto* image = cell->GetComponent<platform::Image>()) image->SetSprite(picture);
    cell->SetInteractable(tappable);
}
