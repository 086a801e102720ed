/*
 * Feeds the recycling list view from the shared challenge record and passes the cells' button
 * presses on to ChallengeList. SetUp comes first; then Load shows the record's own rows, or Filter
 * shows a copy of the matching ones. _data points at whichever of the two is on show and is null
 * after Clear, when the view is told there are no rows. When a drag ends at the bottom, ReloadData
 * notes the row count and asks the list for another page, and the next Load jumps to that place.
 */
#include "challenges/ChallengesScrollerController.h"

#include "backend/ChallengeData.h"
#include "backend/ProfileData.h"
#include "challenges/ChallengeItemView.h"
#include "challenges/ChallengeList.h"
#include "challenges/ChallengeNudgeView.h"
#include "challenges/ChallengePendingView.h"
#include "challenges/GroupChallengeItemView.h"
#include "platform/runtime/GameObject.h"
#include "challenges/ChallengeListRows.h"
#include "platform/ui/RecyclingListView.h"

void ChallengesScrollerController::SetUp(std::shared_ptr<ChallengeData> challengeData,
                                         std::shared_ptr<ProfileData> profileData,
                                         platform::RecyclingListView* listView, ChallengeList* list) {
    _challengeData = std::move(challengeData);
    _profileData = std::move(profileData);
    _listView = platform::Ref<platform::RecyclingListView>(listView);
    _list = platform::Ref<ChallengeList>(list);
}

// The remembered index is the row count from before the page was asked for, so it names the first
// new row. With 10 rows held it is 10; if the page added none, the clamp brings it back to row 9.
void ChallengesScrollerController::Load() { Load(_previousLastIndex); }

void ChallengesScrollerController::Load(int index) {
    if (!_challengeData) return;
    // Points at the record's vector itself, so rows added later are seen without a copy. This also
    // ends a filter.
    _data = &_challengeData->ChallengesList;
    if (auto* view = _listView.Get()) {
        // The delegate has to be in place before the reload, which asks it for counts, heights and
        // cells.
        view->SetDelegate(this);
        view->ReloadData();
        const int count = static_cast<int>(_data->size());
        if (count > 0) view->JumpToDataIndex(ChallengeListRows::ClampToRows(index, count), 1.0f, 1.0f);
    }
    LoadingNew = false;
}

void ChallengesScrollerController::Clear() {
    if (_challengeData) _challengeData->ChallengesList.clear();
    // Set to null before the view is cleared, so a question from the view meanwhile gets no rows.
    // ReloadData also does nothing until Load or Filter sets it again. The remembered row is kept;
    // ForgetPosition resets that.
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
    // With 10 cells and a total of 25 the next page is asked for; at 25 cells the end of the list
    // asks for nothing more.
    if (view->NormalizedScrollPosition() >= 1.0f && cells < _challengeData->TotalCount) {
        // The flag and the index are set before AddData, because an answer that came at once would
        // run Load, which reads the index and lowers the flag.
        LoadingNew = true;
        _previousLastIndex = cells;
        if (auto* list = _list.Get()) list->AddData();
    }
}

int ChallengesScrollerController::GetNumberOfCells(platform::RecyclingListView&) {
    return _data ? static_cast<int>(_data->size()) : 0;
}

float ChallengesScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    // An index outside the rows gets height 0 here and no cell in GetCellView, so a stale index
    // from the view never reads past the vector.
    if (!_data || dataIndex < 0 || dataIndex >= static_cast<int>(_data->size())) return 0.0f;
    return (*_data)[dataIndex].Height();
}

platform::ListCellView* ChallengesScrollerController::GetCellView(platform::RecyclingListView& view, int dataIndex,
                                                                 int cellIndex) {
    // Each cell is made anew for its row.
    view.ClearRecycled();
    if (!_data || dataIndex < 0 || dataIndex >= static_cast<int>(_data->size())) return nullptr;
    ChallengeItem& row = (*_data)[static_cast<std::size_t>(dataIndex)];
    platform::GameObject& container = *view.container();
    // This is the controller, not the ChallengeList. The cells keep a Ref to it, so a press after
    // it is gone does nothing.
    platform::Ref<ChallengesScrollerController> list(this);
    // The kinds are tested in order: group, nudge-all, accept-all, and what is left is a
    // one-to-one challenge. A new kind of row needs its branch before that last one.
    if (row.GroupChallenge) {
        auto* cell = GroupChallengeItemView::Build(container, row);
        cell->Set(row, cellIndex);
        cell->AcceptedGroup = [list](int id) { if (list) list->ChallengeAcceptedGroup(id); };
        cell->RejectedGroup = [list](int id) { if (list) list->ChallengeRejectedGroup(id); };
        cell->Canceled = [list](int id) { if (list) list->ChallengeCanceled(id); };
        cell->Nudge = [list](int userId, int id) { if (list) list->SendNudge(userId, id); };
        cell->Invite = [list](const std::string& link, const std::string& name, bool single) {
            if (list) list->Invite(link, name, single);
        };
        cell->ShowDetails = [list](int id, bool group, int index) { if (list) list->ShowDetails(id, group, index); };
        return cell;
    }
    if (row.NudgeItem) {
        auto* cell = ChallengeNudgeView::Build(container);
        cell->Set();
        cell->SendNudge = [list] { if (list) list->SendNudge(); };
        return cell;
    }
    if (row.PendingItem) {
        auto* cell = ChallengePendingView::Build(container);
        cell->Set();
        cell->AcceptAction = [list] { if (list) list->AcceptAll(); };
        cell->RejectAction = [list] { if (list) list->RejectAll(); };
        return cell;
    }
    auto* cell = ChallengeItemView::Build(container, row);
    const auto profile = _profileData;
    // The user's names are read as the cell is made, and are empty without a profile. A changed
    // name shows once the cell is built again.
    cell->Set(row, profile ? profile->firstname : std::string(), profile ? profile->lastname : std::string(), cellIndex);
    cell->Accepted = [list](int id) { if (list) list->ChallengeAccepted(id); };
    cell->Rejected = [list](int id) { if (list) list->ChallengeRejected(id); };
    cell->Canceled = [list](int id) { if (list) list->ChallengeCanceled(id); };
    cell->Resent = [list](int userId, int id) { if (list) list->ChallengeNotificationResent(userId, id); };
    cell->Nudge = [list](int userId, int id) { if (list) list->SendNudge(userId, id); };
    cell->Invite = [list](const std::string& link, const std::string& name, bool single) {
        if (list) list->Invite(link, name, single);
    };
    cell->ShowDetails = [list](int id, bool group, int index) { if (list) list->ShowDetails(id, group, index); };
    return cell;
}

// Keeps the pointer without copying, so the vector must live as long as it is on show; Filter
// passes the member _filtered for that reason. Unlike Load, it neither jumps to a row nor touches
// LoadingNew.
void ChallengesScrollerController::Show(std::vector<ChallengeItem>* rows) {
    _data = rows;
    if (auto* view = _listView.Get()) {
        view->SetDelegate(this);
        view->ReloadData();
    }
}

void ChallengesScrollerController::Filter(int status) {
    if (!_challengeData) return;
    _filtered.clear();
    // The test is on the held rows, not on the matches: a filter that finds nothing in a filled
    // record keeps the index. -1 is the value AfterPage reads as no details row.
    if (_challengeData->ChallengesList.empty()) _challengeData->DetailsIndex = -1;
    for (const ChallengeItem& row : _challengeData->ChallengesList)
        if (row.ChallengeState == status) _filtered.push_back(row);
    Show(&_filtered);
}

void ChallengesScrollerController::Filter(int status1, int status2) {
    if (!_challengeData) return;
    _filtered.clear();
    for (const ChallengeItem& row : _challengeData->ChallengesList)
        if (row.ChallengeState == status1 || row.ChallengeState == status2) _filtered.push_back(row);
    Show(&_filtered);
}

// This and the forwards below do nothing once the list is gone.
void ChallengesScrollerController::ChallengeAccepted(int challengeId) {
    if (auto* list = _list.Get()) list->Accept(challengeId);
}
void ChallengesScrollerController::ChallengeAcceptedGroup(int challengeId) {
    if (auto* list = _list.Get()) list->AcceptGroup(challengeId);
}
void ChallengesScrollerController::ChallengeRejected(int challengeId) {
    if (auto* list = _list.Get()) list->Reject(challengeId);
}
void ChallengesScrollerController::ChallengeRejectedGroup(int challengeId) {
    if (auto* list = _list.Get()) list->RejectGroup(challengeId);
}
void ChallengesScrollerController::ChallengeCanceled(int challengeId) {
    if (auto* list = _list.Get()) list->Cancel(challengeId);
}
// The user comes before the challenge, here and in SendNudge. Both are plain ints, so swapped
// arguments would still compile.
void ChallengesScrollerController::ChallengeNotificationResent(int userId, int challengeId) {
    if (auto* list = _list.Get()) list->Resend(userId, challengeId);
}
void ChallengesScrollerController::ShowDetails(int challengeId, bool group, int index) {
    if (auto* list = _list.Get()) list->Details(challengeId, group, index);
}
void ChallengesScrollerController::Invite(const std::string& shareLink, const std::string& challengeName, bool single) {
    if (auto* list = _list.Get()) list->Invite(shareLink, challengeName, single);
}
void ChallengesScrollerController::SendNudge(int opponentId, int challengeId) {
    if (auto* list = _list.Get()) list->SendNudge(opponentId, challengeId);
}
// The form without ids belongs to the nudge-all row; the one above serves a single opponent.
void ChallengesScrollerController::SendNudge() {
    if (auto* list = _list.Get()) list->SendNudge();
}
void ChallengesScrollerController::AcceptAll() {
    if (auto* list = _list.Get()) list->AcceptAll();
}
void ChallengesScrollerController::RejectAll() {
    if (auto* list = _list.Get()) list->RejectAll();
}
