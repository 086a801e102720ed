#pragma once
#include "challenges/model/ChallengeItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/IListDataSource.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}
class ChallengeList;
struct ChallengeData;
struct ProfileData;

// The challenge list view's data source: one row per held challenge, each as high as its data says,
// and a next page when a drag ends at the end of the list.
class ChallengesScrollerController : public platform::Component, public platform::IListDataSource {
public:
    void SetUp(std::shared_ptr<ChallengeData> challengeData, std::shared_ptr<ProfileData> profileData,
               platform::RecyclingListView* listView, ChallengeList* list);

    // Shows the held rows and jumps to the remembered row (or index), its lower edge at the view's.
    void Load();
    void Load(int index);
    // Empties the held rows, stops the list's motion and drops every cell.
    void Clear();
    // At the end of a drag: the next page when the end is reached and the back end holds more rows.
    void ReloadData();
    // Shows only the held rows in that state (or in either state); nothing held shows an empty list,
    // and the one-state form then also forgets the row whose details were open.
    void Filter(int status);
    void Filter(int status1, int status2);

    // The cells' buttons reach the list's row actions through these.
    void ChallengeAccepted(int challengeId);
    void ChallengeAcceptedGroup(int challengeId);
    void ChallengeRejected(int challengeId);
    void ChallengeRejectedGroup(int challengeId);
    void ChallengeCanceled(int challengeId);
    void ChallengeNotificationResent(int userId, int challengeId);
    void ShowDetails(int challengeId, bool group, int index);
    void Invite(const std::string& shareLink, const std::string& challengeName, bool single);
    void SendNudge(int opponentId, int challengeId);
    void SendNudge();
    void AcceptAll();
    void RejectAll();

    // A tab change: the remembered row starts again at the top.
    void ForgetPosition() { _previousLastIndex = 0; }

    int GetNumberOfCells(platform::RecyclingListView& view) override;
    float GetCellViewSize(platform::RecyclingListView& view, int dataIndex) override;
    platform::ListCellView* GetCellView(platform::RecyclingListView& view, int dataIndex, int cellIndex) override;

    bool LoadingNew = false;
    int PreviousLastIndex() const { return _previousLastIndex; }

private:
    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<ProfileData> _profileData;
    platform::Ref<platform::RecyclingListView> _listView;
    platform::Ref<ChallengeList> _list;
    void Show(std::vector<ChallengeItem>* rows);

    std::vector<ChallengeItem>* _data = nullptr;
    std::vector<ChallengeItem> _filtered;
    int _previousLastIndex = 0;
};
