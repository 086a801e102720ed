#pragma once
#include "platform/media/Picture.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/IListDataSource.h"
#include "platform/ui/RecyclingListView.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class ChallengeSelectPhone;
class ContactItemView;
class HeaderView;
struct ChallengeData;
struct ContactItem;

namespace platform {
class Button;
}

// The contact picker's list: headers and the spacer 30 high, contacts 100. It shows the picker's
// rows or, while searching, the contacts whose name holds the search text; either way the rows are
// the picker's own items, so a selection outlives the search. One contact at a time is selected.
class ContactsScrollerController : public platform::Component, public platform::IListDataSource {
public:
    static constexpr float HeaderHeight = 30.0f;
    static constexpr float ContactHeight = 100.0f;

    void SetUp(std::shared_ptr<ChallengeData> data, platform::RecyclingListView* listView, ContactItemView* contactPrefab,
               HeaderView* headerPrefab, platform::Button* nextButton, platform::Button* skipButton,
               ChallengeSelectPhone* challengeSelectPhone);
    void SetData(std::shared_ptr<ChallengeData> data) { _challengeData = std::move(data); }

    // Search texts and names are compared in lower case (letters A to Z).
    static std::string Lower(std::string text);

    // Shows every row, from the top.
    void Load();
    // Lower-case search text; empty shows every row again. Reloads from the top.
    void Filter(const std::string& searchString);
    // Shows nothing (a new showing starts from an empty list).
    void Clear();

    int GetNumberOfCells(platform::RecyclingListView& view) override;
    float GetCellViewSize(platform::RecyclingListView& view, int dataIndex) override;
    platform::ListCellView* GetCellView(platform::RecyclingListView& view, int dataIndex, int cellIndex) override;

    void CellViewSelected(const std::string& id, int dataIndex);
    // The chooser's answer: the item's number or address, and its row's second line when shown.
    void UpdateCellData(int dataIndex, const std::string& id, const std::string& emailOrPhone);

    // The rows shown, in order (items of the picker's list).
    std::vector<const ContactItem*> Shown() const;
    platform::RecyclingListView* ListView() const { return _listView.Get(); }

private:
    // The item shown at dataIndex, or null.
    ContactItem* At(int dataIndex) const;
    ContactItem* Find(const std::string& id) const;
    void StorePhoto(const std::string& id, std::shared_ptr<platform::Picture> photo);
    void Reload();

    std::shared_ptr<ChallengeData> _challengeData;
    platform::Ref<platform::RecyclingListView> _listView;
    platform::Ref<ContactItemView> contactPrefab;
    platform::Ref<HeaderView> headerPrefab;
    platform::Ref<platform::Button> NextButton;
    platform::Ref<platform::Button> SkipButton;
    platform::Ref<ChallengeSelectPhone> _challengeSelectPhone;
    // Positions in ChallengeData.UsersList of the rows shown.
    std::vector<std::size_t> _data;
};
