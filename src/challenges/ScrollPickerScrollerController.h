#pragma once
#include "challenges/ScrollPickerItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/IListDataSource.h"

#include <vector>

namespace platform {
class RecyclingListView;
}
class ScrollPickerItemView;

// The minutes picker: a snapping list of numbers whose row at the snap point, three rows below the
// top row, is the one selected. Blank rows above and below the numbers let every number reach it.
class ScrollPickerScrollerController : public platform::Component, public platform::IListDataSource {
public:
    static constexpr int DefaultSize = 50;
    static constexpr int EnlargedSize = 60;
    // Rows between the view's top row and its snap point; as many blank rows pad each end.
    static constexpr int SnapRows = 3;
    static constexpr int VisibleRows = 2 * SnapRows + 1;

    // Makes the picker's list view on object and sets it up to snap onto its middle row.
    static ScrollPickerScrollerController* Build(platform::GameObject& object);

    void Load(const std::vector<ScrollPickerItem>& data);
    // Removes the highlight from the marked cell, if any.
    void Clear();
    // Brings the row of this value to the snap point and selects it.
    void Select(int value);
    // Puts the view's row at the top, at once (the snap then selects the row SnapRows below it).
    void JumpToTop(int viewRow);
    void Snap();

    int GetNumberOfCells(platform::RecyclingListView& view) override;
    float GetCellViewSize(platform::RecyclingListView& view, int dataIndex) override;
    platform::ListCellView* GetCellView(platform::RecyclingListView& view, int dataIndex, int cellIndex) override;

    int SelectedValue = 0;
    int InitialDataIndex = 0;
    platform::Ref<platform::RecyclingListView> myScroller;

private:
    ScrollPickerItem ItemAt(int viewRow) const;
    void OnScrollingChanged(bool scrolling);
    void OnSnapped(int dataIndex);

    std::vector<ScrollPickerItem> _data;
    int _selectedIndex = 0;
    platform::Ref<ScrollPickerItemView> _markedCellView;
    bool _snapped = true;
    bool _listening = false;
};
