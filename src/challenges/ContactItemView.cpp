/*
 * Builds a contact row and refills it as the list reuses it for other contacts. Set writes the
 * texts, picks a picture and ties the row to the item's selection; a remote photo is fetched by a
 * coroutine while the default avatar stands in. _itemId names the contact now on show, and late
 * answers are checked against it. Clicks and finished downloads are reported through Selected and
 * PhotoArrived.
 */
#include "challenges/ContactItemView.h"

#include "challenges/model/ContactItem.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Strings.h"

#include <cstdint>

namespace {

// A plain square picture of one colour: the built-in stand-ins of the row.
std::shared_ptr<platform::Picture> Plain(const std::string& name, std::uint8_t red, std::uint8_t green,
                                         std::uint8_t blue) {
    auto picture = std::make_shared<platform::Picture>();
    picture->Name = name;
    picture->Width = 4;
    picture->Height = 4;
    // Sixteen pixels for the 4 by 4 size, four bytes each with full alpha, so 64 bytes. The loop
    // count must follow Width and Height.
    for (int i = 0; i < 16; ++i) picture->Pixels.insert(picture->Pixels.end(), {red, green, blue, 255});
    return picture;
}

void SizeTo(platform::RawImage& image, const platform::Picture& picture) {
    if (auto* rect = dynamic_cast<platform::RectTransform*>(image.transform()))
        rect->SetSizeDelta({static_cast<float>(picture.Width), static_cast<float>(picture.Height)});
}

} // namespace

ContactItemView* ContactItemView::Build(const std::string& name, platform::GameObject* parent,
                                        const std::string& defaultAvatarUrl) {
    platform::GameObject* row = ViewBuilder::View(name, parent);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(row->transform())) rect->SetSizeDelta({1000.0f, 100.0f});
    row->AddComponent<platform::Image>();
    row->AddComponent<platform::Button>();
    ViewBuilder::Label(ContactNameName, row);
    ViewBuilder::Label(AdditionalTextName, row);
    platform::GameObject* frame = ViewBuilder::View(PhotoFrameName, row);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(frame->transform())) rect->SetSizeDelta({90.0f, 90.0f});
    // The part names given in Build are what SetText, ContactPhoto and SelectionChanged look up
    // later, so both sides must use the same constants.
    ViewBuilder::View(ContactPhotoName, frame)->AddComponent<platform::RawImage>();
    ViewBuilder::Picture(CheckedName, row);
    ViewBuilder::Picture(UncheckedName, row);
    auto* view = row->AddComponent<ContactItemView>();
    view->SetCellIdentifier(name);
    view->_defaultAvatar = Plain("DefaultAvatar", 200, 200, 200);
    view->_ruviImage = Plain("Ruvi", 230, 60, 60);
    view->_defaultAvatarUrl = defaultAvatarUrl;
    // The row starts hidden, and Set does not switch it on; whoever uses the row has to.
    row->SetActive(false);
    return view;
}

void ContactItemView::Wire() {
    // Wired on every fill: a copy of the template must not keep the template's listeners.
    auto* button = GetComponent<platform::Button>();
    if (!button) return;
    platform::Ref<ContactItemView> self(this);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
        if (self) self->OnClicked();
    });
}

platform::RawImage* ContactItemView::ContactPhoto() const {
    auto* part = gameObject()->FindChild(ContactPhotoName);
    return part ? part->GetComponent<platform::RawImage>() : nullptr;
}

void ContactItemView::SetText(const std::string& part, const std::string& text) const {
    // A missing part is skipped, but a part that is found must carry a Text.
    if (auto* object = gameObject()->FindChild(part)) object->GetComponent<platform::Text>()->SetText(text);
}

void ContactItemView::ShowCropped(const std::shared_ptr<platform::Picture>& picture) {
    auto* image = ContactPhoto();
    if (!image || !picture) return;
    image->SetTexture(picture);
    // Sized to the new picture before the crop, as the image may still have the size of the row's
    // last one.
    SizeTo(*image, *picture);
    RawImageExtensions::CropImage(*image, 0.0f);
}

void ContactItemView::Set(ContactItem& item, int dataIndex) {
    // Stored before anything else, because the selection callback and the download both compare
    // their item with it.
    _itemId = item.Id;
    _dataIndex = dataIndex;
    gameObject()->SetName(RowPrefix + std::to_string(dataIndex));
    Wire();
    SetText(ContactNameName, item.ContactName);
    SetText(AdditionalTextName, item.EmailOrPhone);

    // The order decides: a photo already held wins over everything, then a contact without an
    // address, then the built-in picture, and only then the URL.
    if (item.Photo) {
        // Shown as it came: an address-book photo or a picture this row downloaded before.
        if (auto* image = ContactPhoto()) image->SetTexture(item.Photo);
    } else if (item.EmailOrPhone.empty()) {
        // A recycled cell must not keep the last row's picture.
        ShowCropped(_defaultAvatar);
    } else if (item.EmailOrPhone == Strings::RuviEmail()) {
        ShowCropped(_ruviImage);
    } else if (item.PhotoUrl.empty() || item.PhotoUrl == _defaultAvatarUrl) {
        // The default avatar's own URL is not fetched, since the built-in picture takes its place.
        ShowCropped(_defaultAvatar);
    } else {
        // Shown first, so the row has a picture during the download and keeps it if that fails.
        ShowCropped(_defaultAvatar);
        DownloadUserImage(item);
    }

    // Only while this cell still shows that item: a recycled cell shows another row's state.
    platform::Ref<ContactItemView> self(this);
    // The item has one such slot, so the last row filled with it gets the changes. The id is
    // copied because the callback must not depend on a reference to the item.
    item.SelectionChanged = [self, id = item.Id](bool selected) {
        if (self && self->_itemId == id) self->SelectionChanged(selected);
    };
    // The callback reports only later changes, so the present state is applied here.
    SelectionChanged(item.Selected());
}

void ContactItemView::SelectionChanged(bool selected) {
    if (auto* checked = gameObject()->FindChild(CheckedName)) checked->SetActive(selected);
    if (auto* unchecked = gameObject()->FindChild(UncheckedName)) unchecked->SetActive(!selected);
}

// Changes the shown text only; the next Set writes the item's own value again.
void ContactItemView::UpdateView(const std::string& newPhoneEmail) { SetText(AdditionalTextName, newPhoneEmail); }

void ContactItemView::OnClicked() {
    if (Selected) Selected(_itemId, _dataIndex);
}

void ContactItemView::DownloadUserImage(const ContactItem& item) {
    StartCoroutine(Co_DownloadUserImage(item.Id, item.PhotoUrl));
}

// Both strings are taken by value, so they live in the coroutine across the wait, when the item
// they came from may be gone.
platform::Coroutine ContactItemView::Co_DownloadUserImage(std::string itemId, std::string url) {
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    if (request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid()) co_return;
    auto texture = std::make_shared<platform::Picture>(request->PictureResult());
    // Reported before the row check, so the photo reaches the listener under its item's id even if
    // this row has moved on. The check then also sees any refill the listener caused.
    if (PhotoArrived) PhotoArrived(itemId, texture);
    // The cell may show another row by now (a fast scroll refills it): that row's picture wins.
    if (_itemId != itemId) co_return;
    ShowCropped(texture);
}
