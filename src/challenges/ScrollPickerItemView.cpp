/*
 * Builds and fills one picker cell, and switches its label between the normal and the marked
 * colour. The cell goes through Build, then Set, then Mark or Unmark.
 */
#include "challenges/ScrollPickerItemView.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

ScrollPickerItemView* ScrollPickerItemView::Build(platform::GameObject& container, int row, float height) {
    auto* object = ViewBuilder::View("Minutes" + std::to_string(row), &container);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(object->transform())) rect->SetSizeDelta({120.0f, height});
    auto* cell = object->AddComponent<ScrollPickerItemView>();
    cell->_valueLabel = ViewBuilder::Label("Value", object);
    return cell;
}

void ScrollPickerItemView::Set(const ScrollPickerItem& item) {
    _id = item.Id;
    _value = item.Value;
    if (auto* label = _valueLabel.Get()) {
        label->SetText(item.Value == -1 ? std::string() : std::to_string(item.Value));
        // Remembers the label's colour for Unmark, so Set has to run while the cell is unmarked;
        // after Mark it would save the red as the normal colour.
        _color = label->color();
    }
}

void ScrollPickerItemView::Mark() {
    if (auto* label = _valueLabel.Get()) label->SetColor(MarkColor);
}

void ScrollPickerItemView::Unmark() {
    if (auto* label = _valueLabel.Get()) label->SetColor(_color);
}
