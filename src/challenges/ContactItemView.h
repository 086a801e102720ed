#pragma once
#include "challenges/ContactView.h"
#include "platform/media/Picture.h"
#include "platform/runtime/Coroutine.h"

#include <functional>
#include <memory>
#include <string>

struct ContactItem;

namespace platform {
class GameObject;
class RawImage;
} // namespace platform

// One contact row of the picker: name, the address or number a challenge would use, the picture
// and the check mark. A tap tells the list which item was touched.
class ContactItemView : public ContactView {
public:
    using SelectedAction = std::function<void(const std::string& itemId, int dataIndex)>;
    using PhotoAction = std::function<void(const std::string& itemId, std::shared_ptr<platform::Picture> photo)>;

    inline static const std::string RowPrefix = "Contact";
    inline static const std::string ContactNameName = "ContactName";
    inline static const std::string AdditionalTextName = "AdditionalText";
    inline static const std::string PhotoFrameName = "PhotoFrame";
    inline static const std::string ContactPhotoName = "ContactPhoto";
    inline static const std::string CheckedName = "Checked";
    inline static const std::string UncheckedName = "Unchecked";

    // The cell template, hidden, under parent. defaultAvatarUrl is the back end's address of its
    // stand-in picture: a friend with that picture shows the local default avatar instead.
    static ContactItemView* Build(const std::string& name, platform::GameObject* parent,
                                  const std::string& defaultAvatarUrl);

    // Shows the item and becomes the cell that tells it its check state; the row's object takes
    // the name RowPrefix followed by the data index.
    void Set(ContactItem& item, int dataIndex);
    void SelectionChanged(bool selected);
    // A new second line (the number or address chosen).
    void UpdateView(const std::string& newPhoneEmail);
    void OnClicked();
    void DownloadUserImage(const ContactItem& item);

    SelectedAction Selected;
    // A downloaded picture for the item with that id, so that a later row need not download it again.
    PhotoAction PhotoArrived;

    const std::string& ItemId() const { return _itemId; }
    int DataIndex() const { return _dataIndex; }
    platform::RawImage* ContactPhoto() const;
    const std::shared_ptr<platform::Picture>& DefaultAvatar() const { return _defaultAvatar; }
    const std::shared_ptr<platform::Picture>& RuviImage() const { return _ruviImage; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<ContactItemView>(*this); }

private:
    void Wire();
    void SetText(const std::string& part, const std::string& text) const;
    void ShowCropped(const std::shared_ptr<platform::Picture>& picture);
    platform::Coroutine Co_DownloadUserImage(std::string itemId, std::string url);

    std::shared_ptr<platform::Picture> _defaultAvatar;
    std::shared_ptr<platform::Picture> _ruviImage;
    std::string _defaultAvatarUrl;
    std::string _itemId;
    int _dataIndex = -1;
};
