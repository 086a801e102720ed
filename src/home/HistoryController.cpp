/*
 * Feeds the history list from its own copy of the day rows. SetUp must come first, then Load
 * copies the rows and has the list ask back for count, heights and cells. A drag that ends at the
 * bottom makes ReloadData request another page through the dashboard, and LoadingNew blocks
 * further requests until the next Load.
 */
#include "home/HistoryController.h"

#include "backend/DashboardData.h"
#include "home/Dashboard.h"
#include "home/HistoryItemView.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>

void HistoryController::SetUp(std::shared_ptr<DashboardData> dashboardData, platform::RecyclingListView* listView,
                              HistoryItemView* itemPrefab, Dashboard* dashboard) {
    _dashboardData = std::move(dashboardData);
    _myScroller = platform::Ref<platform::RecyclingListView>(listView);
    _historyItemPrefab = platform::Ref<HistoryItemView>(itemPrefab);
    _dashboard = platform::Ref<Dashboard>(dashboard);
}

void HistoryController::Load() {
    // A copy, so changes to the shared history do not alter the rows under the list between loads.
    // Missing data gives an empty list.
    _data = _dashboardData && _dashboardData->History ? *_dashboardData->History : std::vector<HistoryItem>();
    if (auto* view = _myScroller.Get()) {
        view->SetDelegate(this);
        view->ReloadData();
        // The remembered row survives a reopened tab, so it can lie past a shorter first page.
        const int count = static_cast<int>(_data.size());
        // With 10 rows and a remembered index of 12 the clamp gives 9. The count test is needed
        // because clamp requires its upper bound not to be below the lower one.
        if (count > 0) view->JumpToDataIndex(std::clamp(_previousLastIndex, 0, count - 1), 1.0f, 1.0f);
    }
    LoadingNew = false;
}

void HistoryController::Clear() {
    _data = {};
    if (auto* view = _myScroller.Get()) {
        view->SetLinearVelocity(0.0f);
        view->ClearAll();
    }
}

void HistoryController::ReloadData() {
    auto* view = _myScroller.Get();
    if (!view || LoadingNew || view->NormalizedScrollPosition() < 1.0f) return;
    LoadingNew = true;
    _previousLastIndex = static_cast<int>(_data.size());
    if (auto* dashboard = _dashboard.Get()) dashboard->AddHistoryData();
}

int HistoryController::GetNumberOfCells(platform::RecyclingListView&) { return static_cast<int>(_data.size()); }

float HistoryController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return 0.0f;
    return _data[static_cast<size_t>(dataIndex)].Height();
}

platform::ListCellView* HistoryController::GetCellView(platform::RecyclingListView& view, int dataIndex, int) {
    auto* prefab = _historyItemPrefab.Get();
    if (!prefab || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
    // The list hands out the cell, possibly a recycled one, so it is activated and all its labels
    // are written again below.
    auto* cell = dynamic_cast<HistoryItemView*>(view.GetCellView(*prefab));
    if (!cell) return nullptr;
    cell->gameObject()->SetActive(true);
    cell->Set(_data[static_cast<size_t>(dataIndex)]);
    return cell;
}
