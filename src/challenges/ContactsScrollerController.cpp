/*
 * Feeds the contact picker's recycling list and keeps track of the chosen contact. Load and Filter
 * fill _data with positions in the shared UsersList, then Reload makes the view ask for counts,
 * heights and cells, which At translates from row index to item. A tap on a cell returns through
 * CellViewSelected, which moves the check mark, swaps the Next and Skip buttons and may open the
 * chooser, whose answer ends in UpdateCellData. SetUp has to come first, since it supplies the
 * list, the templates and the buttons.
 */
#include "challenges/ContactsScrollerController.h"

#include "backend/ChallengeData.h"
#include "challenges/ChallengeSelectPhone.h"
#include "challenges/ContactItemView.h"
#include "challenges/HeaderView.h"
#include "challenges/model/ContactItem.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cctype>

namespace {

// A button that was not supplied, or no longer exists, is passed over.
void SetShown(platform::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

} // namespace

std::string ContactsScrollerController::Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and bytes above 127 are
    // negative where char is signed, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Stores the references and hides the chooser. No rows appear yet: _data stays as it is until Load
// or Filter runs.
void ContactsScrollerController::SetUp(std::shared_ptr<ChallengeData> data, platform::RecyclingListView* listView,
                                       ContactItemView* contact, HeaderView* header, platform::Button* nextButton,
                                       platform::Button* skipButton, ChallengeSelectPhone* challengeSelectPhone) {
    _challengeData = std::move(data);
    _listView = listView;
    contactPrefab = contact;
    headerPrefab = header;
    NextButton = nextButton;
    SkipButton = skipButton;
    _challengeSelectPhone = challengeSelectPhone;
    if (challengeSelectPhone) challengeSelectPhone->gameObject()->SetActive(false);
}

void ContactsScrollerController::Reload() {
    if (auto* view = _listView.Get()) {
        // The view gets its data source before the reload. Zeroing the velocity stops a scroll
        // still in motion from carrying the fresh list away from the top.
        view->SetDelegate(this);
        view->SetLinearVelocity(0.0f);
        view->ReloadData(0.0f);
    }
}

void ContactsScrollerController::Load() {
    _data.clear();
    if (_challengeData)
        for (std::size_t i = 0; i < _challengeData->UsersList.size(); ++i) _data.push_back(i);
    Reload();
}

void ContactsScrollerController::Filter(const std::string& searchString) {
    if (searchString.empty()) {
        Load();
        return;
    }
    _data.clear();
    if (_challengeData) {
        const auto& items = _challengeData->UsersList;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ContactItem& item = items[i];
            // Headers and the spacer are left out of search results, so a filtered list is
            // contacts only.
            if (item.IsHeader || item.IsFooter) continue;
            // Only the name is lowered here, so the caller must pass text that has been through
            // Lower: "ann" finds "Joanna", while "Ann" would find nothing.
            if (Lower(item.ContactName).find(searchString) != std::string::npos) _data.push_back(i);
        }
    }
    Reload();
}

void ContactsScrollerController::Clear() {
    _data.clear();
    if (auto* view = _listView.Get()) {
        view->SetDelegate(this);
        view->SetLinearVelocity(0.0f);
        view->ClearAll();
    }
}

// Translates a row index into an item through _data. With _data holding 4 and 9 after a search,
// row 1 is UsersList[9] and row 2 gives null. The pointer leads into the vector itself, so it must
// not be kept across a change of the list.
ContactItem* ContactsScrollerController::At(int dataIndex) const {
    if (!_challengeData || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
    const std::size_t position = _data[static_cast<std::size_t>(dataIndex)];
    // The list may have been replaced since the rows were chosen.
    if (position >= _challengeData->UsersList.size()) return nullptr;
    return &_challengeData->UsersList[position];
}

ContactItem* ContactsScrollerController::Find(const std::string& id) const {
    if (!_challengeData) return nullptr;
    for (auto& item : _challengeData->UsersList)
        if (item.Id == id) return &item;
    return nullptr;
}

std::vector<const ContactItem*> ContactsScrollerController::Shown() const {
    std::vector<const ContactItem*> shown;
    for (int i = 0; i < static_cast<int>(_data.size()); ++i)
        if (auto* item = At(i)) shown.push_back(item);
    return shown;
}

int ContactsScrollerController::GetNumberOfCells(platform::RecyclingListView&) {
    return static_cast<int>(_data.size());
}

float ContactsScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    const ContactItem* item = At(dataIndex);
    // A row whose item has gone takes no height, in step with GetCellView, which returns no cell
    // for it.
    if (!item) return 0.0f;
    return item->IsHeader || item->IsFooter ? HeaderHeight : ContactHeight;
}

platform::ListCellView* ContactsScrollerController::GetCellView(platform::RecyclingListView& view, int dataIndex, int) {
    ContactItem* item = At(dataIndex);
    if (!item) return nullptr;
    if (item->IsHeader || item->IsFooter) {
        auto* prefab = headerPrefab.Get();
        auto* cell = prefab ? dynamic_cast<HeaderView*>(view.GetCellView(*prefab)) : nullptr;
        if (!cell) return nullptr;
        cell->gameObject()->SetActive(true);
        // The spacer uses the header cell too, with an empty text.
        cell->Set(item->IsHeader ? item->Header : std::string());
        return cell;
    }
    auto* prefab = contactPrefab.Get();
    auto* cell = prefab ? dynamic_cast<ContactItemView*>(view.GetCellView(*prefab)) : nullptr;
    if (!cell) return nullptr;
    cell->gameObject()->SetActive(true);
    // The cell keeps these functions, so they hold a Ref that is tested on use instead of a bare
    // this. Both are assigned before Set, and a reused cell simply has its earlier ones replaced.
    platform::Ref<ContactsScrollerController> self(this);
    cell->Selected = [self](const std::string& id, int index) {
        if (self) self->CellViewSelected(id, index);
    };
    cell->PhotoArrived = [self](const std::string& id, std::shared_ptr<platform::Picture> photo) {
        if (self) self->StorePhoto(id, std::move(photo));
    };
    cell->Set(*item, dataIndex);
    return cell;
}

void ContactsScrollerController::StorePhoto(const std::string& id, std::shared_ptr<platform::Picture> photo) {
    // The lookup goes by id, because a search may have moved the row since the download began. If
    // the id is no longer in the list, the picture is dropped.
    if (auto* item = Find(id)) item->Photo = std::move(photo);
}

// Walks the whole list, not just the rows shown, so a contact hidden by a search is also
// unchecked. With A checked, a tap on B clears A and checks B; a second tap on B clears it, leaves
// selected false and brings Skip back.
void ContactsScrollerController::CellViewSelected(const std::string& id, int dataIndex) {
    if (!_challengeData) return;
    bool selected = false;
    for (auto& item : _challengeData->UsersList) {
        if (item.Id != id) {
            item.SetSelected(false);
            continue;
        }
        if (item.Selected()) {
            item.SetSelected(false);
            continue;
        }
        item.SetSelected(true);
        selected = true;
        // The chooser opens when either list alone has more than one entry. It is given the row
        // index and id, which come back with the answer.
        if (item.Emails.size() > 1 || item.PhoneNumbers.size() > 1)
            if (auto* chooser = _challengeSelectPhone.Get()) {
                platform::Ref<ContactsScrollerController> self(this);
                chooser->Init(
                    [self](int index, const std::string& itemId, const std::string& text) {
                        if (self) self->UpdateCellData(index, itemId, text);
                    },
                    item.PhoneNumbers, item.Emails, dataIndex, id);
            }
    }
    SetShown(NextButton.Get(), selected);
    SetShown(SkipButton.Get(), !selected);
}

void ContactsScrollerController::UpdateCellData(int dataIndex, const std::string& id, const std::string& emailOrPhone) {
    ContactItem* item = Find(id);
    if (!item) return;
    // The item is updated first, so the choice is kept even when its row is not on screen.
    item->EmailOrPhone = emailOrPhone;
    auto* view = _listView.Get();
    auto* cell = view ? dynamic_cast<ContactItemView*>(view->GetCellViewAtDataIndex(dataIndex)) : nullptr;
    // The row at this index may show another contact by now, for instance after a new search, so
    // the id is compared before the text is changed.
    if (cell && cell->ItemId() == id) cell->UpdateView(emailOrPhone);
}
