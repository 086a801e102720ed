/*
 * Feeds the inbox list from its own copy of the shared notices and passes the rows' actions to the
 * screen. SetUp hands over the parts and Start opens the gate; until both have run, Load does
 * nothing. Load copies the notices and makes the list view reload, after which the view asks back
 * for the row count, heights and cells. Because those answers come from the copy, a change to the
 * shared list does not show before the next Load that accepts it.
 */
#include "challenges/AppNotificationsScrollerController.h"

#include "backend/AppNotificationData.h"
#include "challenges/AppNotificationItemView.h"
#include "challenges/Notifications.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RecyclingListView.h"

void AppNotificationsScrollerController::SetUp(std::shared_ptr<AppNotificationData> data,
                                               platform::RecyclingListView* listView, AppNotificationItemView* itemPrefab,
                                               Notifications* screen) {
    _appNotificationData = std::move(data);
    _listView = platform::Ref<platform::RecyclingListView>(listView);
    _itemPrefab = platform::Ref<AppNotificationItemView>(itemPrefab);
    _screen = platform::Ref<Notifications>(screen);
}

void AppNotificationsScrollerController::Load() {
    if (!_started || !_appNotificationData || !_appNotificationData->Items) return;
    // A shorter or equal list is not drawn again: a notice gone on the server stays until the next showing.
    if (_appNotificationData->Items->size() <= _data.size()) return;
    // Reached only when the list has grown: with three rows shown, three notices change nothing,
    // while five replace the whole copy, the first three included.
    _data = *_appNotificationData->Items;
    if (auto* view = _listView.Get()) {
        // The delegate is set before the reload, so that the view takes its rows from this object.
        view->SetDelegate(this);
        view->ReloadData(0.0f);
    }
}

void AppNotificationsScrollerController::Clear() {
    // Leaves a present but empty list rather than none. With the copy emptied as well, the next
    // Load accepts a list with even one notice.
    if (_appNotificationData) _appNotificationData->Items.emplace();
    _data = {};
    if (auto* view = _listView.Get()) {
        // Stops a scroll still in motion, so that it does not carry over to the emptied list.
        view->SetLinearVelocity(0.0f);
        view->ClearAll();
    }
}

int AppNotificationsScrollerController::GetNumberOfCells(platform::RecyclingListView&) {
    return static_cast<int>(_data.size());
}

float AppNotificationsScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    // An index outside the copy gets height 0 instead of reading past its end.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return 0.0f;
    return _data[static_cast<size_t>(dataIndex)].Height();
}

platform::ListCellView* AppNotificationsScrollerController::GetCellView(platform::RecyclingListView& view, int dataIndex,
                                                                        int) {
    auto* prefab = _itemPrefab.Get();
    if (!prefab || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
    // The view supplies a cell for the template, and the cast confirms its type before it is
    // filled.
    auto* cell = dynamic_cast<AppNotificationItemView*>(view.GetCellView(*prefab));
    if (!cell) return nullptr;
    // The template is hidden, so a cell copied from it has to be switched on.
    cell->gameObject()->SetActive(true);
    cell->Set(_data[static_cast<size_t>(dataIndex)]);
    // Cells may outlive this controller, so their actions hold a checked reference and do nothing
    // once it is gone. They are assigned again on each request, replacing whatever the cell
    // carried; the row's buttons read them only when tapped, so setting them after Set is early
    // enough.
    platform::Ref<AppNotificationsScrollerController> self(this);
    cell->Accepted = [self](int challengeId, int notificationId, bool group) {
        if (self) self->ChallengeAccepted(challengeId, notificationId, group);
    };
    cell->Rejected = [self](int challengeId, int notificationId, bool group) {
        if (self) self->ChallengeRejected(challengeId, notificationId, group);
    };
    cell->Redirected = [self](int type, const std::string& email, const std::string& phone, const std::string& name,
                              bool isLeaderboard, int leaderboardType, int leaderboardPeriod) {
        if (self) self->ChallengeRedirected(type, email, phone, name, isLeaderboard, leaderboardType, leaderboardPeriod);
    };
    return cell;
}

void AppNotificationsScrollerController::ChallengeAccepted(int challengeId, int notificationId, bool group) {
    // The screen is held through a Ref as well; if it no longer exists, the action is dropped.
    if (auto* screen = _screen.Get()) screen->AcceptChallenge(challengeId, notificationId, group);
}

void AppNotificationsScrollerController::ChallengeRejected(int challengeId, int notificationId, bool group) {
    if (auto* screen = _screen.Get()) screen->RejectChallenge(challengeId, notificationId, group);
}

void AppNotificationsScrollerController::ChallengeRedirected(int notificationType, const std::string& email,
                                                             const std::string& phone, const std::string& username,
                                                             bool isLeaderboard, int leaderboardType,
                                                             int leaderboardPeriod) {
    if (auto* screen = _screen.Get())
        screen->Redirect(notificationType, email, phone, username, isLeaderboard, leaderboardType, leaderboardPeriod);
}
