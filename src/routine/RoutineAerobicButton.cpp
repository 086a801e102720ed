/*
 * Takes one sport icon from its setup to the moment it hands itself over to the screen that owns
 * it. Set fills the icon and starts its first picture, and from then on the toggle drives it
 * through OnIconButtonClick. Both routes end in DownloadIconImage, which keeps a single download
 * running per icon. A request that ends, with or without a picture, is reported to the owner
 * through IconsDownloadedUpdate. Only a download started by switching the icon on goes on to grow,
 * shrink and call ExpandIcon.
 */
#include "routine/RoutineAerobicButton.h"

#include "backend/CustomizeRoutineData.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Tween.h"
#include "routine/RoutineAerobic.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/CloudFolders.h"

#include <algorithm>

// The icon has no text, group or listener until Set runs, so Set must follow before it can be
// used.
RoutineAerobicButton* RoutineAerobicButton::Build(platform::GameObject* parent, int number) {
    auto* object = ViewBuilder::View(NamePrefix + std::to_string(number), parent);
    auto* icon = object->AddComponent<RoutineAerobicButton>();
    icon->_iconCheckBox = object->AddComponent<platform::Toggle>();
    icon->_image = ViewBuilder::View("Picture", object)->AddComponent<platform::RawImage>();
    icon->_name = ViewBuilder::Label("Label", object);
    return icon;
}

// Only the part after the last slash is changed, so dots in a host or folder stay: "a.b/run.png"
// gives "a.b/run-red.png". Each dot in that part gets the suffix, and a name without a dot comes
// back unchanged.
std::string RoutineAerobicButton::GetRedIconUrl(const std::string& address) {
    const auto slash = address.rfind('/');
    const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
    std::string red = address.substr(0, from);
    for (char c : address.substr(from)) red += c == '.' ? std::string("-red.") : std::string(1, c);
    return red;
}

std::string RoutineAerobicButton::WithoutWhiteBox(std::string address) {
    const std::string from = "2021_sport_icons";
    const std::string to = "icon_without_whitebox";
    // The search goes on behind the inserted text, so a replacement is not scanned again and the
    // loop ends.
    for (auto at = address.find(from); at != std::string::npos; at = address.find(from, at + to.size()))
        address.replace(at, from.size(), to);
    return address;
}

std::string RoutineAerobicButton::DownloadAddress(const std::string& address) {
    std::string out = WithoutWhiteBox(address);
    // An empty address stays empty instead of turning into the bare media folder.
    if (!out.empty() && out.find("://") == std::string::npos) out = CloudFolders::MediaBaseAddress() + out;
    return out;
}

void RoutineAerobicButton::Set(int id, const std::string& name, const std::string& imageUrl,
                               const std::vector<SportFilter>& sportFilters,
                               std::shared_ptr<CustomizeRoutineData> customizeRoutineData,
                               std::shared_ptr<NotificationHandler> notificationHandler, platform::ToggleGroup* group,
                               RoutineAerobic* owner) {
    // Both flags are cleared before a download starts below, so the owner does not count a result
    // from an earlier setup.
    IconDowloaded = false;
    DownloadEnded = false;
    Id = id;
    SportFilters = sportFilters;
    _imageUrl = imageUrl;
    _customizeRoutineData = std::move(customizeRoutineData);
    _notificationHandler = std::move(notificationHandler);
    _owner = owner;
    transform()->SetLocalScale(glm::vec3(1.0f));
    auto* label = _name.Get();
    if (label) {
        label->SetText(name);
        label->SetColor(ColorHelper::GrayColor);
    }
    auto* toggle = _iconCheckBox.Get();
    toggle->SetGroup(group);
    const int selected = _customizeRoutineData->SelectedSportId;
    // An icon with several sports also counts as chosen when the selected sport is one of its
    // filters: with filters 51 and 52, a SelectedSportId of 52 lights it.
    const bool filterSelected = std::any_of(SportFilters.begin(), SportFilters.end(),
                                            [selected](const SportFilter& filter) { return filter.SportId == selected; });
    if (selected == Id) {
        toggle->SetIsOnWithoutNotify(true);
        if (group) group->NotifyToggleOn(toggle, false);
        if (label) label->SetColor(ColorHelper::RedColor);
        DownloadIconImage(GetRedIconUrl(_imageUrl), false);
    } else if (filterSelected) {
        toggle->SetIsOnWithoutNotify(true);
        if (group) group->NotifyToggleOn(toggle, false);
        StartCoroutine(Co_SelectedIcon());
    } else {
        DownloadIconImage(_imageUrl, false);
    }
    platform::Ref<RoutineAerobicButton> self(this);
    // Added after the toggle got its starting state, so restoring a choice is not taken for a tap
    // and does not move the screen on. The Ref guards against an icon that is gone by the time the
    // toggle changes.
    toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self) self->OnIconButtonClick(isOn);
    });
}

platform::Coroutine RoutineAerobicButton::Co_SelectedIcon() {
    co_await platform::WaitForSeconds(SelectedDelay);
    if (auto* label = _name.Get()) label->SetColor(ColorHelper::RedColor);
    DownloadIconImage(GetRedIconUrl(_imageUrl), false);
}

void RoutineAerobicButton::OnIconButtonClick(bool isOn) {
    if (isOn) {
        if (auto* label = _name.Get()) label->SetColor(ColorHelper::RedColor);
        // Next is hidden first because the download started here ends in ExpandIcon, which takes
        // over from the button.
        if (auto* owner = _owner.Get()) owner->HideNextButton();
        DownloadIconImage(GetRedIconUrl(_imageUrl), true);
        if (_notificationHandler) _notificationHandler->LogEvent("button_click_sport_filter", "sport_id", Id);
        return;
    }
    if (auto* label = _name.Get()) label->SetColor(ColorHelper::GrayColor);
    DownloadIconImage(_imageUrl, false);
}

void RoutineAerobicButton::DownloadIconImage(const std::string& url, bool animationAfterDownload) {
    // Stopping the older download also drops its pending animation and ExpandIcon call, so an icon
    // switched off in time does not move on.
    if (_downloadImage.IsRunning()) StopCoroutine(_downloadImage);
    _downloadImage = StartCoroutine(Co_Download(DownloadAddress(url), animationAfterDownload));
}

// The address is taken by value because the caller's temporary is gone while the coroutine still
// waits.
platform::Coroutine RoutineAerobicButton::Co_Download(std::string url, bool animationAfterDownload) {
    _lastAddress = url;
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    // A picture that cannot come keeps the icon as it is; the choice still goes on, so the grid
    // does not stay covered or stuck on one failed address.
    if (request->Error() == platform::WebRequestError::None) {
        if (auto* image = _image.Get()) image->SetTexture(std::make_shared<platform::Picture>(request->PictureResult()));
        IconDowloaded = true;
    }
    // Set before the owner is told, so the owner sees this icon as ended when it looks at its
    // icons.
    DownloadEnded = true;
    if (auto* owner = _owner.Get()) owner->IconsDownloadedUpdate();
    if (!animationAfterDownload) co_return;
    OnIconSizeIn1();
    // Growing and shrinking take 0.2 seconds each, so ExpandIcon comes about 0.4 seconds after the
    // download ended.
    co_await platform::WaitForSeconds(GrowTime);
    OnIconSizeOut1();
    co_await platform::WaitForSeconds(GrowTime);
    if (auto* owner = _owner.Get()) owner->ExpandIcon(this);
}

void RoutineAerobicButton::OnIconSizeIn1() {
    if (auto* image = _image.Get()) platform::Tween::Scale(image->transform(), GrowScale, GrowTime);
}

void RoutineAerobicButton::OnIconSizeOut1() {
    if (auto* image = _image.Get()) platform::Tween::Scale(image->transform(), 1.0f, GrowTime);
}
