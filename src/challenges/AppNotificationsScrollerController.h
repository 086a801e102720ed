#pragma once
#include "challenges/model/AppNotificationItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/IListDataSource.h"
#include "platform/ui/RecyclingListView.h"

#include <memory>
#include <string>
#include <vector>

class AppNotificationItemView;
class Notifications;
struct AppNotificationData;

// The inbox list's data source: one 125-high row per notice shown; the rows hand their actions
// to the inbox screen unchanged.
class AppNotificationsScrollerController : public platform::Component, public platform::IListDataSource {
public:
    void SetUp(std::shared_ptr<AppNotificationData> data, platform::RecyclingListView* listView,
               AppNotificationItemView* itemPrefab, Notifications* screen);
    void SetData(std::shared_ptr<AppNotificationData> data) { _appNotificationData = std::move(data); }
    void Start() override { _started = true; }

    // Shows the shared list, scrolled to the top, when it holds more notices than are shown.
    void Load();
    // Empties the shared list, the shown list and the list view.
    void Clear();

    int GetNumberOfCells(platform::RecyclingListView& view) override;
    float GetCellViewSize(platform::RecyclingListView& view, int dataIndex) override;
    platform::ListCellView* GetCellView(platform::RecyclingListView& view, int dataIndex, int cellIndex) override;

    void ChallengeAccepted(int challengeId, int notificationId, bool group);
    void ChallengeRejected(int challengeId, int notificationId, bool group);
    void ChallengeRedirected(int notificationType, const std::string& email, const std::string& phone,
                             const std::string& username, bool isLeaderboard, int leaderboardType, int leaderboardPeriod);

    const std::vector<AppNotificationItem>& Shown() const { return _data; }
    platform::RecyclingListView* ListView() const { return _listView.Get(); }

private:
    std::shared_ptr<AppNotificationData> _appNotificationData;
    platform::Ref<platform::RecyclingListView> _listView;
    platform::Ref<AppNotificationItemView> _itemPrefab;
    platform::Ref<Notifications> _screen;
    std::vector<AppNotificationItem> _data;
    bool _started = false;
};
