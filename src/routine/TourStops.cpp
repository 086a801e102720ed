/*
 * Runs the picker from showing to leaving. Show clears the old state and starts Co_LoadTours,
 * which after a short wait clones a button per stop, starts the video and hands over to
 * Co_SetSelected to mark the current choice. Next, back, the error's callback and the fallback all
 * end in Leave. Show and Leave both raise _showing, and each coroutine compares it with the number
 * it was started with after its wait, so a step left over from an earlier showing changes nothing.
 * The choice itself lives in the shared ToursData, which the buttons read too.
 */
#include "routine/TourStops.h"

#include "backend/ToursData.h"
#include "backend/ToursHandler.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/base/Log.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/services/NotificationHandler.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/CloudFolders.h"

#include <algorithm>

TourStops* TourStops::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<TourStops>();
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    auto* video = ViewBuilder::View(VideoName, &view);
    screen->_videoPlayer = video->AddComponent<platform::VideoPlayer>();
    screen->_videoMesh = video->AddComponent<platform::RawImage>();
    screen->_youAreInLabel = ViewBuilder::Label(YouAreInName, &view);
    auto* stops = ViewBuilder::View(StopsName, &view);
    screen->_toggleGroup = stops->AddComponent<platform::ToggleGroup>();
    // The template sits under the view, not under the stops object, so the toggle group's object
    // holds only clones.
    screen->_tourStopButtonPrefab = TourStopButton::BuildTemplate(TemplateName, &view);
    screen->_nextButton = ViewBuilder::BouncyButton(NextName, &view);
    screen->_nextLabel = ViewBuilder::LabelOf(screen->_nextButton.Get());
    auto* shine = ViewBuilder::Picture("Shine", screen->_nextButton->gameObject());
    screen->_nextButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    return screen;
}

void TourStops::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // The notification handler is optional and tested before use; the tours data is used without a
    // test, so it has to be bound.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _toursData = container.Resolve<ToursData>();
    _toursHandler = container.Resolve<ToursHandler>();
}

void TourStops::OnEnable() {
    ScreenBase::OnEnable();
    // Show and StopVideo reach the video's picture through _image, so without this step they would
    // skip it.
    _image = _videoMesh;
    platform::Ref<TourStops> self(this);
    if (auto* next = _nextButton.Get()) next->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnNextClicked();
    });
    if (auto* video = _videoPlayer.Get()) {
        video->SetUrl(CloudFolders::TourStops() + PreviewFile);
        video->SetSource(PreviewSeconds);
        video->SetLooping(true);
        // Only prepared here; Co_LoadTours starts it once the buttons stand.
        video->Prepare();
    }
}

void TourStops::OnDisable() {
    ScreenBase::OnDisable();
    DestroyButtons();
    // Pairs with the listener added in OnEnable; otherwise each new enabling would add another and
    // one click would count several times.
    if (auto* next = _nextButton.Get()) next->onClick.RemoveAllListeners();
}

// A single tour gives null even when it is the selected one. The result points into tours.Tours,
// so it must not be kept across a wait or a change of that list.
const TourData* TourStops::PickableTour(const ToursData& tours) {
    if (tours.Tours.size() < 2) return nullptr;
    auto found = std::find_if(tours.Tours.begin(), tours.Tours.end(),
                              [&](const TourData& tour) { return tour.Id == tours.SelectedTourId; });
    if (found == tours.Tours.end()) return nullptr;
    const bool unlocked = std::any_of(found->Stops.begin(), found->Stops.end(), [](const TourStop& stop) { return stop.Unlocked; });
    return unlocked ? &*found : nullptr;
}

void TourStops::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The base class sees every signal, but the rest runs only for this screen's own name.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    ++_showing;
    // Next stays off until the buttons exist, so it cannot store a choice from an empty list.
    if (auto* next = _nextButton.Get()) next->SetInteractable(false);
    const TourData* tour = PickableTour(*_toursData);
    _tourId = tour ? tour->Id : 0;
    DestroyButtons();
    if (auto* label = _youAreInLabel.Get()) label->SetText("");
    if (auto* label = _nextLabel.Get()) platform::LocalizedLabel::Bind(label, "Common/Next");
    if (auto* picture = _image.Get()) {
        RawImageExtensions::SizeToParent(*picture, 0.0f);
        // Hides the video picture until the buttons are ready.
        picture->SetColor(ColorHelper::TransparentColor);
    }
    ShowLoading(true);
    if (_notificationHandler) _notificationHandler->LogEvent("tour_stops_screen", "tour_name", _tourName);
    StartCoroutine(Co_LoadTours(_showing));
}

platform::Coroutine TourStops::Co_LoadTours(int showing) {
    co_await platform::WaitForSeconds(LoadDelay);
    // The user may have left, or the screen been shown again, during the wait.
    if (showing != _showing) co_return;
    // Looked up afresh, since the data may have changed since Show.
    const TourData* tour = PickableTour(*_toursData);
    if (!tour) {
        HideLoading();
        FallBackToGym();
        co_return;
    }
    _tourStopButtons.clear();
    auto* prefab = _tourStopButtonPrefab.Get();
    auto* group = _toggleGroup.Get();
    for (const TourStop& stop : tour->Stops) {
        // Without a template or group no buttons are made, but the steps after the loop still run.
        if (!prefab || !group) break;
        auto* button = platform::Object::Instantiate(*prefab, group->gameObject());
        button->gameObject()->SetName(StopName + std::to_string(stop.Id));
        button->transform()->SetLocalScale(glm::vec3(1.0f));
        button->gameObject()->SetActive(true);
        button->Set(stop.Id, stop.Name, stop.SceneName, stop.Unlocked, stop.City, group, _youAreInLabel.Get(),
                    stop.Thumbnail, stop.PreAudio, stop.PostAudio, _toursData);
        _tourStopButtons.emplace_back(button->CheckBox());
        // The last unlocked stop in list order wins, not the highest id: with 7 unlocked, 4
        // unlocked and 9 locked, it is 4.
        if (stop.Unlocked) {
            _lastUnlockedStopId = stop.Id;
            _lastUnlockedStopToggle = button->CheckBox();
        }
    }
    if (auto* video = _videoPlayer.Get()) video->Play();
    if (auto* picture = _image.Get()) picture->SetColor(ColorHelper::WhiteColor);
    HideLoading();
    // Looks at the second tour by position, whichever tour is selected: 11 stops raise the error,
    // 12 do not. The steps below still run, with the popup up.
    if (_toursData->Tours.size() > 1 && _toursData->Tours[1].Stops.size() <= IncompleteStops) {
        platform::Ref<TourStops> self(this);
        ShowError(ConnectionTimeoutMessage, ErrorTypes::SlowInternet, [self] {
            if (self) self->TryAgain();
        }, true);
    }
    if (auto* next = _nextButton.Get()) {
        next->SetInteractable(true);
        StartCoroutine(Co_SetSelected(showing));
        if (auto* shine = next->GetComponent<ButtonEffect>()) shine->RestartAnimation(0.0f);
    }
}

platform::Coroutine TourStops::Co_SetSelected(int showing) {
    co_await platform::WaitForSeconds(SelectDelay);
    if (showing != _showing) co_return;
    TourStopButton* chosen = ButtonOf(_toursData->SelectedStopId);
    // Falls back to the last unlocked stop when the stored id matches no button of this tour.
    if (!chosen && _lastUnlockedStopToggle) chosen = _lastUnlockedStopToggle->GetComponent<TourStopButton>();
    if (!chosen || !chosen->CheckBox()) co_return;
    // Switched on quietly: the pick below runs once.
    chosen->CheckBox()->SetIsOnWithoutNotify(true);
    // Called directly because the quiet switch raises no event; this writes the city and plays the
    // jiggle.
    chosen->OnCheckBoxClicked(true);
}

// Skips toggles that are gone and returns null when no button carries the id.
TourStopButton* TourStops::ButtonOf(int stopId) const {
    for (const auto& toggle : _tourStopButtons)
        if (toggle)
            if (auto* button = toggle->GetComponent<TourStopButton>(); button && button->Id == stopId) return button;
    return nullptr;
}

void TourStops::OnNextClicked() {
    platform::Ref<TourStops> self(this);
    // The choice is stored from the bounce's callback, by which time the screen may be gone, hence
    // the Ref.
    ViewBuilder::Bounce(_nextButton.Get(), [self] {
        if (self) self->NextButtonCallback();
    });
}

void TourStops::NextButtonCallback() {
    // Stands when no toggle is on; otherwise the first one that is on decides.
    int picked = _lastUnlockedStopId;
    for (const auto& toggle : _tourStopButtons)
        if (toggle && toggle->isOn()) {
            if (auto* button = toggle->GetComponent<TourStopButton>()) picked = button->Id;
            break;
        }
    // Has to come before Leave, so that the overview is opened with the new choice in place.
    _toursData->SelectedStopId = picked;
    Leave();
}

void TourStops::OnBackClicked() { Leave(); }

// Returns to the overview without touching the stored choice; nothing is loaded again from here.
void TourStops::TryAgain() { Leave(); }

// Reached when PickableTour gives null. Unlike back, it overwrites the stored choice.
void TourStops::FallBackToGym() {
    platform::Log::Warning("Tour stop picker: no second tour, no selected tour or no unlocked stop; the gym it is");
    _toursData->SelectedStopId = GymStopId;
    Leave();
}

void TourStops::Leave() {
    // Raised first, so a load or selection still waiting ends instead of building buttons on a
    // screen already left.
    ++_showing;
    GoToScreen(ScreenName::RoutineOverview, ScreenName::TourStops);
    DestroyButtons();
    StopVideo();
}

void TourStops::StopVideo() {
    if (auto* video = _videoPlayer.Get()) video->Stop();
    // Keeps a last frame from staying in view.
    if (auto* picture = _image.Get()) picture->SetColor(ColorHelper::TransparentColor);
}

// Runs from Show, Leave and OnDisable, often more than once per showing; the emptied list makes a
// repeat harmless.
void TourStops::DestroyButtons() {
    for (auto& toggle : _tourStopButtons) {
        auto* each = toggle.Get();
        if (!each) continue;
        // Listeners go first, so that leaving the group or being hidden cannot count as a pick.
        each->onValueChanged.RemoveAllListeners();
        each->SetGroup(nullptr);
        each->gameObject()->SetActive(false);
        platform::Object::Destroy(each->gameObject());
    }
    _tourStopButtons.clear();
}
