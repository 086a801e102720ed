#pragma once
#include "home/model/HistoryItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/IListDataSource.h"
#include "platform/ui/RecyclingListView.h"

#include <memory>
#include <vector>

class Dashboard;
class HistoryItemView;
struct DashboardData;

// The dashboard's history list: one fixed-height row per day received, the next page asked when a
// drag ends at the end of the list.
class HistoryController : public platform::Component, public platform::IListDataSource {
public:
    void SetUp(std::shared_ptr<DashboardData> dashboardData, platform::RecyclingListView* listView,
               HistoryItemView* itemPrefab, Dashboard* dashboard);

    void SetDashboardData(std::shared_ptr<DashboardData> dashboardData) { _dashboardData = std::move(dashboardData); }

    // Shows the held days and jumps, at once, so that the row that was last before the page asked
    // for (the last row when there are fewer) meets the view's bottom edge.
    void Load();
    // A new empty row list; the list stops moving and drops its cells.
    void Clear();
    // At the end of a drag: the next page when the list is at its end and none is on its way.
    void ReloadData();

    int GetNumberOfCells(platform::RecyclingListView& view) override;
    float GetCellViewSize(platform::RecyclingListView& view, int dataIndex) override;
    platform::ListCellView* GetCellView(platform::RecyclingListView& view, int dataIndex, int cellIndex) override;

    const std::vector<HistoryItem>& Rows() const { return _data; }
    int PreviousLastIndex() const { return _previousLastIndex; }
    platform::RecyclingListView* myScroller() const { return _myScroller.Get(); }

    // A next page is on its way.
    bool LoadingNew = false;

private:
    std::shared_ptr<DashboardData> _dashboardData;
    platform::Ref<platform::RecyclingListView> _myScroller;
    platform::Ref<HistoryItemView> _historyItemPrefab;
    platform::Ref<Dashboard> _dashboard;
    std::vector<HistoryItem> _data;
    int _previousLastIndex = 0;
};
