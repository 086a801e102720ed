#pragma once

namespace platform {

class ListCellView;
class RecyclingListView;

// What a recycling list view asks of the code behind it.
class IListDataSource {
public:
    virtual ~IListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingListView& view) = 0;
    // The cell's height (or width, for a horizontal list) in pixels.
    virtual float GetCellViewSize(RecyclingListView& view, int dataIndex) = 0;
    // A cell filled for dataIndex, as a rule taken with view.GetCellView(template).
    virtual ListCellView* GetCellView(RecyclingListView& view, int dataIndex, int cellIndex) = 0;
};

} // namespace platform
