/*
 * Builds a hidden template of a picture toggle and fills clones of it with the data of one stop.
 * Set stores the data, then the picture reaches ShowPicture either at once from the cache or later
 * through a download coroutine. A change of the toggle goes through the listener added in Start to
 * OnCheckBoxClicked, which names the city and starts the jiggle. A clone has to pass through
 * RemapReferences before Set, or it would work on the template's parts.
 */
#include "routine/TourStopButton.h"

#include "backend/ToursData.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/CloneMap.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/Tween.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/helpers/PictureCache.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/CloudFolders.h"

namespace {

// Does nothing for a null view or one whose transform is not a RectTransform.
void SetSize(platform::Component* view, glm::vec2 size) {
    if (!view) return;
    if (auto* rect = dynamic_cast<platform::RectTransform*>(view->transform())) rect->SetSizeDelta(size);
}

} // namespace

TourStopButton* TourStopButton::BuildTemplate(const std::string& name, platform::GameObject* parent) {
    auto* object = ViewBuilder::View(name, parent);
    auto* button = object->AddComponent<TourStopButton>();
    button->_checkBox = object->AddComponent<platform::Toggle>();
    button->_frame = ViewBuilder::Picture(FrameName, object);
    button->_check = ViewBuilder::Picture(CheckName, object);
    button->_checkBox->SetGraphic(button->_check.Get());
    button->_image = ViewBuilder::View(PictureName, object)->AddComponent<platform::RawImage>();
    button->_tourStopName = ViewBuilder::Label(NameLabelName, object);
    // Clones start hidden like the template, so whoever instantiates one has to activate it.
    object->SetActive(false);
    return button;
}

// Clone copies the Refs as they are, still aimed at the template's children; the map turns them to
// the clone's own. _youAreNowLabel is left out because it lies outside the button and Set supplies
// it.
void TourStopButton::RemapReferences(const platform::CloneMap& map) {
    Component::RemapReferences(map);
    _tourStopName = map.Map(_tourStopName);
    _image = map.Map(_image);
    _frame = map.Map(_frame);
    _check = map.Map(_check);
    _checkBox = map.Map(_checkBox);
}

void TourStopButton::Start() {
    platform::Ref<TourStopButton> self(this);
    // Holds a Ref instead of a bare this, and tests it before the call.
    if (auto* toggle = _checkBox.Get()) toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self) self->OnCheckBoxClicked(isOn);
    });
}

void TourStopButton::OnDestroy() {
    if (auto* toggle = _checkBox.Get()) toggle->onValueChanged.RemoveAllListeners();
}

// Expects a fresh clone: the unlocked branch neither enables the toggle nor restores the label's
// colour.
void TourStopButton::Set(int id, const std::string& tourStopName, const std::string& sceneName, bool active,
                         const std::string& city, platform::ToggleGroup* toggleGroup, platform::Text* youAreInLabel,
                         const std::string& url, const std::string& preAudio, const std::string& postAudio,
                         std::shared_ptr<ToursData> toursData) {
    Id = id;
    Name = tourStopName;
    SceneName = sceneName;
    PreAudio = preAudio;
    PostAudio = postAudio;
    _city = city;
    _youAreNowLabel = youAreInLabel;
    _toursData = std::move(toursData);
    auto* image = _image.Get();
    if (image) image->gameObject()->SetActive(true);

    _url = url;
    if (url.empty()) {
        // The name stands on a grey placeholder.
        if (auto* label = _tourStopName.Get()) label->SetText(tourStopName);
        if (image) image->SetColor(ColorHelper::LightGrayColor);
        // From here on the lookup, the download and url() all use the placeholder's address.
        _url = CloudFolders::TourStops() + PlaceholderFile;
    } else if (auto* label = _tourStopName.Get()) {
        // The picture carries the name.
        label->SetText("");
    }

    if (auto cached = PictureCache::Read(id, _url)) {
        ShowPicture(std::move(cached));
    } else {
        // An earlier download still running could otherwise put its picture over this one.
        StopCoroutine(_download);
        platform::Ref<TourStopButton> self(this);
        _download = StartCoroutine(PictureCache::Co_Download(id, _url, [self](std::shared_ptr<platform::Picture> picture) {
            if (self) self->ShowPicture(std::move(picture));
        }));
    }

    auto* toggle = _checkBox.Get();
    if (active) {
        if (image) image->SetAlpha(1.0f);
        if (toggle) toggle->SetGroup(toggleGroup);
        if (auto* label = _youAreNowLabel.Get()) label->SetText("");
    } else {
        // The alpha comes after the placeholder colour above, because setting a colour later would
        // replace it.
        if (image) image->SetAlpha(LockedAlpha);
        if (toggle) toggle->SetInteractable(false);
        if (auto* label = _tourStopName.Get()) label->SetColor(ColorHelper::LightGrayColor);
    }
    // Restores an earlier choice quietly, so no city text or jiggle comes from here.
    if (toggle && _toursData && _toursData->SelectedStopId == id) toggle->SetIsOnWithoutNotify(true);
}

// A null picture, as from a failed fetch, leaves the image and the sizes as they are.
void TourStopButton::ShowPicture(std::shared_ptr<platform::Picture> picture) {
    auto* image = _image.Get();
    if (!image || !picture) return;
    image->SetTexture(std::move(picture));
    const glm::vec2 size = RawImageExtensions::SizeToParent(*image, 0.0f);
    // The margins are totals, not per side: a 200 by 100 picture gets a 205 by 105 frame and a 210
    // by 110 check mark.
    SetSize(_frame.Get(), size + glm::vec2(_frameMargin));
    SetSize(_check.Get(), size + glm::vec2(_checkMargin));
}

void TourStopButton::OnCheckBoxClicked(bool isOn) {
    // Switching off also raises the event, for instance when another toggle of the group takes
    // over; only switching on counts as a pick.
    if (!isOn) return;
    if (auto* label = _youAreNowLabel.Get())
        label->SetText(platform::Localization::Get("TourStops/You are now in") + " " + _city + ".");
    auto* toggle = _checkBox.Get();
    // A jiggle under way already took the toggle out of use; the state before it comes back.
    if (!_jiggle.IsRunning()) _interactableBeforeJiggle = toggle && toggle->interactable();
    if (toggle) toggle->SetInteractable(false);
    // Stopped before the restart so that two runs never turn the button at once.
    StopCoroutine(_jiggle);
    _jiggle = StartCoroutine(JiggleAnimation());
}

platform::Coroutine TourStopButton::JiggleAnimation() {
    for (float angle : {_jiggleAngle, 0.0f, -_jiggleAngle, 0.0f}) {
        platform::Tween::LocalRotate(transform(), {0.0f, 0.0f, angle}, _jiggleHalfTime);
        co_await platform::WaitForSeconds(2.0f * _jiggleHalfTime);
    }
    // A run stopped early never gets here; the run that replaces it restores the state instead.
    if (auto* toggle = _checkBox.Get()) toggle->SetInteractable(_interactableBeforeJiggle);
}

void TourStopButton::SetEmpty() {
    if (auto* image = _image.Get()) image->gameObject()->SetActive(false);
    if (auto* frame = _frame.Get()) frame->gameObject()->SetActive(false);
    if (auto* toggle = _checkBox.Get()) toggle->SetInteractable(false);
}
