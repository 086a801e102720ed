#include "challenges/ChallengesScrollerController.h"

#include "backend/ChallengeData.h"
#include "challenges/ChallengeList.h"
#include "challenges/ChallengeListRows.h"
#include "platform/ui/RecyclingListView.h"

void ChallengesScrollerController::SetUp(std::shared_ptr<ChallengeData> challengeData,
                                         platform::RecyclingListView* listView, ChallengeList* list) {
    _challengeData = std::move(challengeData);
    _listView = platform::Ref<platform::RecyclingListView>(listView);
    _list = platform::Ref<ChallengeList>(list);
}

void ChallengesScrollerController::Load() { Load(_previousLastIndex); }

void ChallengesScrollerController::Load(int index) {
    if (!_challengeData) return;
    _data = &_challengeData->ChallengesList;
    if (auto* view = _listView.Get()) {
        view->SetDelegate(this);
        view->ReloadData();
        const int count = static_cast<int>(_data->size());
        if (count > 0) view->JumpToDataIndex(ChallengeListRows::ClampToRows(index, count), 1.0f, 1.0f);
    }
    LoadingNew = false;
}

void ChallengesScrollerController::Clear() {
    if (_challengeData) _challengeData->ChallengesList.clear();
    _data = nullptr;
    if (auto* view = _listView.Get()) {
        view->SetLinearVelocity(0.0f);
        view->ClearAll();
    }
}

void ChallengesScrollerController::ReloadData() {
    auto* view = _listView.Get();
    if (!view || !_challengeData || !_data) return;
    const int cells = GetNumberOfCells(*view);
    if (view->NormalizedScrollPosition() >= 1.0f && cells < _challengeData->TotalCount) {
        LoadingNew = true;
        _previousLastIndex = cells;
        if (auto* list = _list.Get()) list->AddData();
    }
}

int ChallengesScrollerController::GetNumberOfCells(platform::RecyclingListView&) {
    return _data ? static_cast<int>(_data->size()) : 0;
}

float ChallengesScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    if (!_data || dataIndex < 0 || dataIndex >= static_cast<int>(_data->size())) return 0.0f;
    return (*_data)[dataIndex].Height();
}

platform::ListCellView* ChallengesScrollerController::GetCellView(platform::RecyclingListView& view, int, int) {
    // Cells are made anew for every row; the row's cell kinds have no scene templates yet.
    view.ClearRecycled();
    return nullptr;
}
