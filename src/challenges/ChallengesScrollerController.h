#pragma once
#include "challenges/model/ChallengeItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/IListDataSource.h"

#include <memory>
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
    const std::vector<ChallengeItem>* _data = nullptr;
    int _previousLastIndex = 0;
};
