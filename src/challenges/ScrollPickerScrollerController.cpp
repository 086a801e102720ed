/*
 * Feeds a snapping list with numbers and keeps track of the one at the snap point. Load stores the
 * data and makes the view ask for cells; a starting scroll drops the highlight, and a finished
 * snap records the value and marks its cell. View rows and data indexes differ by SnapRows, and
 * ItemAt converts from the first to the second.
 */
#include "challenges/ScrollPickerScrollerController.h"

#include "challenges/ScrollPickerItemView.h"
#include "challenges/SnapController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>

ScrollPickerScrollerController* ScrollPickerScrollerController::Build(platform::GameObject& object) {
    if (auto* rect = dynamic_cast<platform::RectTransform*>(object.transform()))
        rect->SetSizeDelta({120.0f, static_cast<float>(DefaultSize * VisibleRows)});
    auto* view = object.AddComponent<platform::RecyclingListView>();
    view->SetSnapping(true);
    // With seven rows of 50 the view is 350 high, so its middle is at 175: the centre of row 3,
    // which spans 150 to 200.
    view->SetSnapWatchOffset(0.5f);
    view->SetSnapJumpToOffset(0.5f);
    view->SetSnapCellCenterOffset(0.5f);
    object.AddComponent<SnapController>()->SetUp(*view);
    auto* picker = object.AddComponent<ScrollPickerScrollerController>();
    picker->myScroller = platform::Ref<platform::RecyclingListView>(view);
    return picker;
}

void ScrollPickerScrollerController::Load(const std::vector<ScrollPickerItem>& data) {
    _data = data;
    auto* view = myScroller.Get();
    if (!view) return;
    view->SetDelegate(this);
    view->ReloadData();
    // Load may run again with new numbers; the listeners stay from the first time, or each snap
    // would be handled twice.
    if (_listening) return;
    _listening = true;
    platform::Ref<ScrollPickerScrollerController> self(this);
    view->onScrollingChanged.AddListener([self](platform::RecyclingListView&, bool scrolling) {
        if (self) self->OnScrollingChanged(scrolling);
    });
    view->onSnapped.AddListener([self](platform::RecyclingListView&, int, int dataIndex, platform::ListCellView*) {
        if (self) self->OnSnapped(dataIndex);
    });
}

void ScrollPickerScrollerController::Clear() {
    if (auto* marked = _markedCellView.Get()) marked->Unmark();
    _markedCellView = {};
}

void ScrollPickerScrollerController::Select(int value) {
    // The first match wins, and an absent value leaves the picker as it is. With 10, 20, 30
    // loaded, Select(30) finds index 2 and puts view row 2 at the top, so row 5, which holds 30,
    // lies at the snap point.
    const auto found = std::find_if(_data.begin(), _data.end(), [value](const ScrollPickerItem& i) { return i.Value == value; });
    if (found == _data.end()) return;
    // Row of the value in the view = its index + SnapRows; the top row is SnapRows above it.
    JumpToTop(static_cast<int>(found - _data.begin()));
    Snap();
}

void ScrollPickerScrollerController::JumpToTop(int viewRow) {
    if (auto* view = myScroller.Get()) view->JumpToDataIndex(viewRow, 0.0f, 0.0f);
}

void ScrollPickerScrollerController::Snap() {
    if (auto* view = myScroller.Get()) view->Snap();
}

ScrollPickerItem ScrollPickerScrollerController::ItemAt(int viewRow) const {
    // With three numbers there are nine rows: 0 to 2 and 6 to 8 are blank, 3 to 5 hold the
    // numbers.
    const int index = viewRow - SnapRows;
    if (index >= 0 && index < static_cast<int>(_data.size())) return _data[static_cast<std::size_t>(index)];
    return {viewRow, -1};
}

int ScrollPickerScrollerController::GetNumberOfCells(platform::RecyclingListView&) {
    return static_cast<int>(_data.size()) + 2 * SnapRows;
}

float ScrollPickerScrollerController::GetCellViewSize(platform::RecyclingListView&, int) {
    return static_cast<float>(DefaultSize);
}

platform::ListCellView* ScrollPickerScrollerController::GetCellView(platform::RecyclingListView& view, int dataIndex,
                                                                    int) {
    view.ClearRecycled();
    auto* cell = ScrollPickerItemView::Build(*view.container(), dataIndex, static_cast<float>(DefaultSize));
    cell->Set(ItemAt(dataIndex));
    // Marks the selected row again when its cell is rebuilt at rest. At the start _snapped is true
    // and _selectedIndex is 0, a blank row, so the test for -1 keeps it unmarked.
    if (_snapped && dataIndex == _selectedIndex && ItemAt(dataIndex).Value != -1) {
        cell->Mark();
        _markedCellView = platform::Ref<ScrollPickerItemView>(cell);
    }
    return cell;
}

void ScrollPickerScrollerController::OnScrollingChanged(bool scrolling) {
    if (!scrolling) return;
    _snapped = false;
    Clear();
}

void ScrollPickerScrollerController::OnSnapped(int dataIndex) {
    const ScrollPickerItem item = ItemAt(dataIndex);
    if (item.Value == -1) {
        // A blank row: back to the nearest number, then snap again.
        if (_data.empty()) return;
        // With three numbers, a snap on row 7 gives 4, clamped to 2, which brings the last number
        // to the snap point; row 1 gives -2, clamped to 0, the first. Empty data has to return
        // earlier, since the upper bound would be -1, below the lower one.
        JumpToTop(std::clamp(dataIndex - SnapRows, 0, static_cast<int>(_data.size()) - 1) - 0);
        Snap();
        return;
    }
    // This is a view row, blank rows included, not an index into _data.
    _selectedIndex = dataIndex;
    _snapped = true;
    SelectedValue = item.Value;
    Clear();
    auto* view = myScroller.Get();
    // The row may have no cell at this moment; the selection is already stored, so GetCellView
    // marks the cell when it is built.
    if (auto* cell = view ? dynamic_cast<ScrollPickerItemView*>(view->GetCellViewAtDataIndex(dataIndex)) : nullptr) {
        cell->Mark();
        _markedCellView = platform::Ref<ScrollPickerItemView>(cell);
    }
}
