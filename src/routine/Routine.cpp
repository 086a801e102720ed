/*
 * Takes the user from building a routine to playing it with the coach scene. Show resets the flags
 * and starts three strands: background loading, the spoken introduction and the routine request.
 * Their results meet as flags that BuildStep reads on active frames to decide when Start may
 * appear. A Start tap waits for silence, then sets _progressStart, which PlaybackStep turns into a
 * running progression. _routineState decides which controls InitializeScreenMenu shows, so it has
 * to be set before that call. Callbacks that touch the screen hold a Ref and test it, since
 * answers can outlive the screen.
 */
#include "routine/Routine.h"

#include "routine/NavigationBarRoutine.h"

#include "backend/AccountHandler.h"
#include "backend/BadgesData.h"
#include "backend/CustomizeRoutineData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "backend/RoundTripTime.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "backend/ToursData.h"
#include "backend/ToursHandler.h"
#include "home/BadgesDetails.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/model/HeaderCollection.h"
#include "motion/ProgressionActor.h"
#include "motion/ProgressionManager.h"
#include "motion/ProgressionStaging.h"
#include "motion/ProgressionVoice.h"
#include "motion/SceneController.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/assets/Addressables.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/world/Camera.h"
#include "platform/base/Clock.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/assets/InstantiateOperation.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Scene.h"
#include "platform/assets/SceneLoadOperation.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Screen.h"
#include "platform/services/Services.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/base/Url.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/runtime/WaitForSecondsRealtime.h"
#include "platform/net/WebRequest.h"
#include "shell/services/AudioHandler.h"
#include "shell/screens/BlurHelper.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/effects/CollapseExpandButtonAnimation.h"
#include "shell/screens/FontSizeSettings.h"
#include "shell/helpers/ColorHelper.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/locale/Localization.h"
#include "backend/RoutineData.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/InvariantNumber.h"
#include "shell/model/Strings.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "shell/screens/ButtonCaption.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

#include <cmath>
#include <cstdio>

namespace {

using platform::GameObject;

// An empty Ref is skipped, so callers can pass parts that were not found or are already gone. This
// overload switches a game object; the template below switches the object a component sits on.
void SetShown(const platform::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const platform::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// The length test comes first because the subtraction after it is unsigned. For "a" and ".mp3" it
// would wrap to a huge position and compare would throw; with the test the answer is simply false.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void SessionEvent(const std::string& name) { platform::Services::SessionRecording().SendEvent(name); }

// "Xmas_Day" followed by the day in two digits.
std::string SeasonalSceneName(int day) {
    // Days below ten get a leading zero, so 7 gives "Xmas_Day07" and 24 gives "Xmas_Day24".
    // Sixteen characters hold any 32-bit int with its sign and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", day);
    return std::string("Xmas_Day") + digits;
}

// Every audio source of the loaded scenes that keeps the start waiting: a looping source plays
// for ever and never lets it go.
bool AnySceneAudioPlaying() {
    for (int i = 0; i < platform::SceneManager::sceneCount(); ++i) {
        // A scene that is listed but not loaded yet is passed over; its roots are read only once
        // isLoaded holds.
        platform::Scene* scene = platform::SceneManager::GetSceneAt(i);
        if (!scene || !scene->isLoaded()) continue;
        for (GameObject* root : scene->GetRootGameObjects())
            for (platform::AudioSource* source : root->GetComponentsInChildren<platform::AudioSource>())
                if (source->isPlaying() && !source->loop) return true;
    }
    return false;
}

} // namespace

void Routine::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // Nothing resolved here has to be bound. Data objects that come back empty are replaced by
    // fresh ones below, so later code can read them without a test, while handlers and settings
    // may stay empty and are tested where they are used.
    _routineData = container.TryResolve<RoutineData>();
    _routineHandler = container.TryResolve<RoutineHandler>();
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
    _accountHandler = container.TryResolve<AccountHandler>();
    _badgesData = container.TryResolve<BadgesData>();
    _customizeRoutineData = container.TryResolve<CustomizeRoutineData>();
    _toursHandler = container.TryResolve<ToursHandler>();
    _toursData = container.TryResolve<ToursData>();
    _platformSettings = container.TryResolve<PlatformSettings>();
    _audioHandler = container.TryResolve<AudioHandler>();
    if (!_routineData) _routineData = std::make_shared<RoutineData>();
    if (!_customizeRoutineData) _customizeRoutineData = std::make_shared<CustomizeRoutineData>();
    if (!_toursData) _toursData = std::make_shared<ToursData>();
    if (!_badgesData) _badgesData = std::make_shared<BadgesData>();
}

void Routine::Awake() {
    GameObject* view = gameObject();
    platform::Ref<Routine> self(this);
    // Wraps a member handler for a button. The Ref covers a screen that no longer exists, and
    // IsActive drops taps while the screen is not the active one. The controls in _controlHandlers
    // get the same two tests in OnEnable; the preload toggle is wired here instead, and only when
    // this method makes it.
    auto tapped = [self](void (Routine::*handler)()) {
        return [self, handler] {
            if (self && self->IsActive) (self.Get()->*handler)();
        };
    };

    if (!_backButton) _backButton = ViewParts::Part<platform::Button>(view, BackName);

    if (!view->FindChild(PreloadSoundName)) {
        auto* toggle = ViewBuilder::BouncyButton(PreloadSoundName, view);
        ViewBuilder::Picture(PreloadOnName, toggle->gameObject());
        ViewBuilder::Picture(PreloadOffName, toggle->gameObject());
        toggle->onClick.AddListener(tapped(&Routine::PreloadSoundMuteUnmute));
    }
    _preloadToggle = ViewParts::Part<platform::Button>(view, PreloadSoundName);
    _preloadOn = ViewParts::Child(_preloadToggle->gameObject(), PreloadOnName);
    _preloadOff = ViewParts::Child(_preloadToggle->gameObject(), PreloadOffName);

    _infoText = ViewParts::Part<platform::Text>(view, InfoTextName);
    _preRoutineText = ViewParts::Part<platform::Text>(view, PreRoutineTextName);
    _slider = ViewParts::Part<platform::Slider>(view, BuildBarName);
    // The bars show progress; a touch does not move them.
    _slider->SetInteractable(false);

    if (!view->FindChild(StartName)) {
        auto* start = ViewBuilder::BouncyButton(StartName, view);
        ViewBuilder::LabelOf(start)->GetComponent<ButtonCaption>()->SetKey("Routine/Start");
        auto* shine = ViewBuilder::Picture(ShineName, start->gameObject());
        auto* effect = start->gameObject()->AddComponent<ButtonEffect>();
        effect->SetImage(shine->transform());
    }
    _startButton = ViewParts::Part<platform::Button>(view, StartName);
    // OnEnable and OnDisable walk this list. It is emptied before it is filled again, because a
    // control listed twice would run its handler twice for one tap.
    _controlHandlers.clear();
    _controlHandlers.emplace_back(_startButton.Get(), &Routine::OnStartClicked);
    _startShine = ViewParts::On<ButtonEffect>(_startButton->gameObject());

    _bottomPanel = ViewParts::Child(view, BottomPanelName);
    _ruviWallImage = ViewParts::Child(view, RuviWallName);
    _dalmoWallImage = ViewParts::Child(view, DalmoWallName);
    for (int i = 0; i < 3; ++i) {
        _ruviBackgroundImages[i] = ViewParts::Child(view, RuviImageName + std::to_string(i));
        _dalmoBackgroundImages[i] = ViewParts::Child(view, DalmoImageName + std::to_string(i));
    }

    _controls = ViewParts::Child(view, ControlsName);
    // Finds or makes a control and registers its handler for OnEnable to attach. A button already
    // in the view is kept as it is; a new one gets its icons numbered from 0 without a gap, which
    // ShowIcon and ShowLabels rely on, since they stop at the first missing number.
    auto button = [&](platform::GameObject* parent, const std::string& name, void (Routine::*handler)(),
                      int icons) -> platform::GameObject* {
        if (!parent->FindChild(name)) {
            auto* made = ViewBuilder::BouncyButton(name, parent);
            for (int i = 0; i < icons; ++i) {
                auto* icon = ViewBuilder::View(IconName + std::to_string(i), made->gameObject());
                ViewBuilder::Label("Label", icon);
            }
        }
        auto* control = ViewParts::Part<platform::Button>(parent, name);
        _controlHandlers.emplace_back(control, handler);
        return control->gameObject();
    };
    _slowDownButton = button(_controls.Get(), SlowDownName, &Routine::SlowButtonClicked, 4);
    for (int i = 0; i < 4; ++i) _slowButtonIcons[i] = ViewParts::Child(_slowDownButton.Get(), IconName + std::to_string(i));
    _slow25Label = ViewParts::Part<platform::Text>(_slowDownButton.Get(), Slow25Name);
    _slow50Label = ViewParts::Part<platform::Text>(_slowDownButton.Get(), Slow50Name);
    _slow75Label = ViewParts::Part<platform::Text>(_slowDownButton.Get(), Slow75Name);

    _menu = ViewParts::Child(_controls.Get(), MenuName);
    _captionsButton = button(_menu.Get(), CaptionsName, &Routine::OnCCClicked, 0);
    _captionsOff = ViewParts::Child(_captionsButton.Get(), CaptionsOffName);
    _audioButton = button(_menu.Get(), AudioName, &Routine::OnAudioClicked, 3);
    _bookmarkButton = button(_menu.Get(), BookmarkName, &Routine::BookmarkButtonClicked, 2);
    _previewButton = button(_menu.Get(), PreviewName, &Routine::OnPreviewClicked, 3);
    _textSizeButton = button(_menu.Get(), TextSizeName, &Routine::FontSizeButtonClicked, 2);
    _stopButton = button(_menu.Get(), StopName, &Routine::OnStopClicked, 0);
    _menuButtons = {_captionsButton, _audioButton, _bookmarkButton, _previewButton, _textSizeButton, _stopButton};
    // Entry i belongs to _menuButtons[i], and OnPauseClicked indexes both lists together. A button
    // added to the menu must therefore be in _menuButtons before this loop runs.
    _buttonsOriginalPosition.clear();
    for (auto& menuButton : _menuButtons) _buttonsOriginalPosition.push_back(menuButton->transform()->localPosition().y);

    _inactivityButton = button(view, InactivityName, &Routine::BackAfterInactivity, 0);
    _playButton = button(view, PlayName, &Routine::OnPlayClicked, 0);
    _pauseButton = button(view, PauseName, &Routine::OnPauseClicked, 0);
    for (auto* control : {_playButton.Get(), _pauseButton.Get()}) {
        auto* icon = ViewParts::On<CollapseExpandButtonAnimation>(control);
        if (!icon->itemUp) icon->itemUp = ViewParts::Child(control, "Up");
        if (!icon->itemDown) icon->itemDown = ViewParts::Child(control, "Down");
    }
    _captionBackground = ViewParts::Child(view, CaptionBackgroundName);
    _routineBars = ViewParts::Child(view, RoutineBarsName);

    _infoContainer = ViewParts::Child(view, InfoContainerName);
    _infoBottom = ViewParts::Child(view, InfoBottomName);
    _infoRest = ViewParts::Child(view, InfoRestName);
    _infoFull = ViewParts::Child(_infoContainer.Get(), InfoFullName);
    _infoHidden = ViewParts::Child(_infoContainer.Get(), InfoReducedName);
    _timeLabel = ViewParts::Part<platform::Text>(_infoContainer.Get(), TimeLabelName);
    _holdTimeLabel = ViewParts::Part<platform::Text>(_infoContainer.Get(), HoldLabelName);
    _infoSlider1 = ViewParts::Part<platform::Slider>(_infoContainer.Get(), HoldSlider1Name);
    _infoSlider2 = ViewParts::Part<platform::Slider>(_infoContainer.Get(), HoldSlider2Name);
    _infoSlider1->SetInteractable(false);
    _infoSlider2->SetInteractable(false);

    _testButtons = ViewParts::Child(view, TestButtonsName);
    if (!_testButtons->FindChild("Animation")) {
        // Pairs each test button's name with the number it passes to SendTestFlag. The lambda
        // below captures flag through an initializer because C++17 does not allow a structured
        // binding to be captured by name.
        const std::pair<const char*, int> tests[] = {{"Animation", 1}, {"Sound", 2}, {"Confirm", 7}};
        for (const auto& [name, flag] : tests)
            ViewBuilder::BouncyButton(name, _testButtons.Get())->onClick.AddListener([self, flag = flag] {
                if (self && self->IsActive) self->SendTestFlag(flag);
            });
    }

    if (!view->FindChild(NavigationBarRoutine::Name))
        ViewParts::Part<NavigationBarRoutine>(view, NavigationBarRoutine::Name)->SetRoutine(this);

    _tourBanner = ViewParts::Child(view, TourBannerName);
    _tourLabel = ViewParts::Part<platform::Text>(_tourBanner.Get(), TourLabelName);
    _cityLabel = ViewParts::Part<platform::Text>(_tourBanner.Get(), CityLabelName);
    _stopLabel = ViewParts::Part<platform::Text>(_tourBanner.Get(), StopLabelName);
    _badgesBackground = ViewParts::Child(view, BadgesBackgroundName);
    if (!view->FindChild(BadgePopupName)) BadgesDetails::Build(view, BadgePopupName);
    _badgePopup = ViewParts::Child(view, BadgePopupName);

    _preloadSource = ViewParts::On<platform::AudioSource>(view);

    ScreenBase::Awake();
}

// The controls answer only while the screen is enabled.
void Routine::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<Routine> self(this);
    // Listeners are added on enabling and removed in OnDisable, so the two must stay paired:
    // enabling twice without the removal would make one tap run a handler twice.
    for (auto& [control, handler] : _controlHandlers)
        if (control) control->onClick.AddListener([self, handler = handler] {
            if (self && self->IsActive) (self.Get()->*handler)();
        });
}

void Routine::OnDisable() {
    ScreenBase::OnDisable();
    // This drops whatever listens on these controls, not just what OnEnable added. A listener
    // attached elsewhere to one of them has to be added again after the screen is enabled.
    for (auto& [control, handler] : _controlHandlers)
        if (control) control->onClick.RemoveAllListeners();
}

// Once, before the first frame: the coach scene is made after the screens, so it is found here.
void Routine::Start() {
    ScreenBase::Start();
    FindCoachScene();
    if (_routineHandler) _routineHandler->Initialize();
    _routineState = RoutineState::None;
    InitializeScreenMenu();
    _startClicked = false;
    if (_slider) {
        _slider->SetMinValue(0.0f);
        _slider->SetMaxValue(1.0f);
    }
    if (!TabletDetectorHelper::IsTabet()) {
        // Moves an image to a new x and, when y is given, to a new y as well; std::nullopt keeps
        // the height the view already has. These positions apply to phones, and tablets keep the
        // layout as built.
        auto place = [](const platform::Ref<GameObject>& image, float x, std::optional<float> y) {
            if (!image) return;
            glm::vec3 position = image->transform()->localPosition();
            position.x = x;
            if (y) position.y = *y;
            image->transform()->SetLocalPosition(position);
        };
        place(_dalmoBackgroundImages[1], 65, std::nullopt);
        place(_dalmoBackgroundImages[2], 187, std::nullopt);
        place(_ruviBackgroundImages[1], 35, 88.0f);
        place(_ruviBackgroundImages[2], 142, 98.0f);
    }
}

// Looks up the coach scene's parts and introduces this screen to the progression manager. When the
// root is missing the references stay empty and the methods that use them skip their work; Show
// tries again on entry as long as there is no manager.
void Routine::FindCoachScene() {
    GameObject* root = GameObject::Find(CoachPlaybackScene::RootName);
    if (!root) {
        platform::Log::Warning("Routine: no coach scene \"" + CoachPlaybackScene::RootName + "\"");
        return;
    }
    _sceneController = root->GetComponentInChildren<SceneController>(true);
    _progressionManager = root->GetComponentInChildren<ProgressionManager>(true);
    if (_progressionManager) _progressionManager->SetRoutine(this);
    if (GameObject* caption = root->FindChild("Canvas/InfoCC")) _caption = caption->GetComponent<platform::Text>();
}

// The voice sits on the manager's own object and is looked up on each call, so nothing has to be
// refreshed when FindCoachScene succeeds late. Callers must expect null.
ProgressionVoice* Routine::voice() const {
    return _progressionManager ? _progressionManager->GetComponent<ProgressionVoice>() : nullptr;
}

ProgressionStaging* Routine::staging() const {
    return _progressionManager ? _progressionManager->GetComponent<ProgressionStaging>() : nullptr;
}

// The parent for tour stops and seasonal scenery under the coach root. It is found once and kept;
// if the object has gone since, the Ref is empty and the search runs again. Null means there is no
// coach root.
platform::GameObject* Routine::LocationParent() {
    if (_locations) return _locations.Get();
    GameObject* root = GameObject::Find(CoachPlaybackScene::RootName);
    if (!root) return nullptr;
    _locations = ViewParts::Child(root, LocationsName);
    return _locations.Get();
}

// Combines a setting's name with the profile's email, so that users of one device keep their own
// settings. The text size and the recovery record are read and written without it and are shared
// by the device.
std::string Routine::PerUser(const std::string& key) const {
    return Strings::UserKey(key, _profileData ? _profileData->email : std::string());
}

bool Routine::CoachIsDalmo() const { return _customizeRoutineData && _customizeRoutineData->Dalmo; }

// ---- phases ----

void Routine::InitializeScreenMenu() {
    // Visibility is derived from _routineState alone: ImAllSet is the build phase and Routine the
    // playing phase. In any other state, such as the None that Start sets, both flags are false
    // and the controls of both phases are hidden.
    const bool building = _routineState == RoutineState::ImAllSet;
    const bool playing = _routineState == RoutineState::Routine;
    const bool captions = platform::PlayerPrefs::HasKey(PerUser(Strings::CCEnabled));
    // The way back leads to the overview, so Back is offered during the build unless the user came
    // from LengthOfTime.
    if (_backButton) _backButton->gameObject()->SetActive(building && _previousScreen != ScreenName::LengthOfTime);
    SetShown(_preloadToggle, building);
    SetShown(_controls, playing);
    SetShown(_slowDownButton, playing);
    SetShown(_infoText, building);
    SetShown(_inactivityButton, false);
    SetShown(_playButton, false);
    SetShown(_pauseButton, false);
    SetShown(_startButton, false);
    SetShown(_captionsOff, playing && !captions);
    SetShown(_caption, playing && captions);
    SetShown(_captionBackground, false);
    _friendsBar->PlaceForCaptions(captions);

    // Parks the tour banner one screen width to the side. TourSoundStarted slides it from there to
    // 0 and TourSoundEnded sends it back to the same distance.
    _bannerXMove = static_cast<float>(platform::Screen::width());
    if (_tourBanner) {
        glm::vec3 position = _tourBanner->transform()->localPosition();
        position.x = _bannerXMove;
        _tourBanner->transform()->SetLocalPosition(position);
    }
    // Clearing this lets BuildStep reveal Start again; RevealStartButton sets it so that the
    // reveal happens once per build.
    _buttonAnimationPlay = false;
    if (building) {
        if (_coachImages) StopCoroutine(_coachImages);
        _coachImages = StartCoroutine(Co_BeforeRuviImages());
    }
    if (playing) {
        if (_notificationHandler) _notificationHandler->LogEvent("routine_screen");
        SessionEvent("routine screen");
    }
}

// Puts the playing controls and the information panel back to their resting state on entry, and
// restores the icons from the saved settings. It reads preferences and not _routineState, so Show
// can call it before the state is set.
void Routine::RoutineScreenInicialization() {
    SetShown(_infoContainer, false);
    SetShown(_routineBars, false);
    if (_holdTimeLabel) _holdTimeLabel->SetText("");
    if (_timeLabel) _timeLabel->SetText("00:00");
    SetHoldSliders(0.0f, 1.0f, 0.0f);
    PreviewButtonIconAndMoveInfoMenu(false);
    // These are the heights of mode 2 in PreviewButtonIconAndMoveInfoMenu. They override the row
    // chosen by the call above because the information panel is hidden for now;
    // EnableInfoContainer moves the controls up to the saved mode's row when the panel arrives.
    MoveMenu(-457.9f, -199.7f, 0.0f);
    if (auto* icon = _playButton ? _playButton->GetComponent<CollapseExpandButtonAnimation>() : nullptr) icon->Reset();
    if (auto* icon = _pauseButton ? _pauseButton->GetComponent<CollapseExpandButtonAnimation>() : nullptr)
        icon->StartAnimation();
    SetAudioIcon();
    ShowIcon(_textSizeButton, platform::PlayerPrefs::HasKey(Strings::FontSizeIncreased) ? 1 : 0);
    ShowIcon(_bookmarkButton, platform::PlayerPrefs::HasKey(PerUser(Strings::SaveSettingsEnabled)) ? 0 : 1);
    ShowMenuLabels(false);
    // OnAudioClicked stores this key when the coach's voice is turned off and deletes it when
    // sound comes back, so its presence is enough to mute the introduction as well.
    if (platform::PlayerPrefs::HasKey(PerUser(Strings::AudioInstructor)))
        platform::PlayerPrefs::SetInt(PerUser(Strings::PreloadSourceMuted), 1);
    ApplyPreloadMute();
    SetShown(_badgesBackground, false);
    SetShown(_testButtons, false);
    SetShown(_menu, false);
}

// The setting is the presence of the key, not its value: present means muted. Both toggle pictures
// and the audio source are set from that one reading, so they cannot disagree.
void Routine::ApplyPreloadMute() {
    const bool muted = platform::PlayerPrefs::HasKey(PerUser(Strings::PreloadSourceMuted));
    SetShown(_preloadOn, !muted);
    SetShown(_preloadOff, muted);
    if (_preloadSource) _preloadSource->mute = muted;
}

// ---- entering ----

void Routine::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ScreenName::Routine) return;
    if (!_progressionManager) FindCoachScene();

    RoutineScreenInicialization();
    // Stored before InitializeScreenMenu and RequestRoutine, which both branch on where the user
    // came from.
    _previousScreen = gotoScreenSignal.PreviousScreenName;
    // The first routine is played with the default coach, whatever was chosen earlier. The manager
    // gets the choice on the next line, before the introduction starts, because the clip's folder
    // depends on it.
    if (_previousScreen == ScreenName::LengthOfTime) _customizeRoutineData->Dalmo = false;
    if (_progressionManager) _progressionManager->SetDalmo = _customizeRoutineData->Dalmo;

    // A new entry: no stop or upload of an earlier routine is waited for any more.
    StopCoroutine(_historyLimit);
    _stopping = false;
    _badgesDue = false;
    _historyUpload = HistoryUpload::None;
    SetHistoryHandler(&Routine::OnHistoryResponse);

    // The flags from here to the state change must be reset before StartBackgroundChain. Without a
    // handler that chain runs through at once and sets _tourSceneinstatiated inside the call; a
    // later reset would erase the result and Start would not appear.
    _tourSceneinstatiated = false;
    if (auto* v = voice()) v->ResetTourSounds();
    _getRoutineError = false;
    _preRoutineTextEnded = false;
    _roomFailureShown = false;
    // A first guess from the selected stop, corrected when the background chain answers:
    // OnGetTourRoutineResponse confirms it and LeaveTourStop clears it.
    _atTourStop = _toursData->SelectedStopId != GymStopId;
    _startTapped = false;
    _routineState = RoutineState::ImAllSet;
    InitializeScreenMenu();

    StartBackgroundChain();

    if (_notificationHandler) _notificationHandler->LogEvent("build_routine_screen");
    SessionEvent("build routine screen");

    // Emptied before the first clip's stream shows its text, not after.
    if (_preRoutineText) _preRoutineText->SetText("");
    // With no clip name the stream below returns immediately and DisplayPreRoutineText does not
    // run to set this flag. BuildStep waits for it, so it is set here, after the reset above.
    if (_routineData->PreLoadSound.empty()) _preRoutineTextEnded = true;
    StopCoroutine(_preRoutineTextRoutine);
    StartCoroutine(Co_StreamPreRoutineSound(_routineData->PreLoadSound, false));

    // The number of minutes serves as the bar's target, which BuildStep counts towards in seconds:
    // 15 selected minutes give a target of 15. With none selected the picked routine's length in
    // seconds is used, so 930 gives 15.5.
    _buildRoutineprogressBarTargetAmount = _routineData->SelectedMinutes != 0
                                               ? static_cast<float>(_routineData->SelectedMinutes)
                                               : static_cast<float>(_routineData->PickedRoutineLength) / 60.0f;
    _buildTween.Kill();
    if (_slider) _slider->SetValueWithoutNotify(0.0f);
    _buildRoutineProgressBarAmount = 0.0f;
    SetShown(_startButton, false);
    if (_startButton) _startButton->SetInteractable(false);
    _timerProgressTargetAmount = 0.0f;
    _isLoaded = false;

    // The watchdog stays armed until the routine answer: nothing else ends a request that never comes back.
    TimeoutStarted = true;

    // Cleared before the request goes out, so that an answer given during the call is not wiped
    // afterwards. The same holds for _isLoaded above.
    _gotNewRoutine = false;
    _routinehasWall = false;

    RequestRoutine();

    _inProgress = false;
    SetCamera(false);

    IsActive = true;

    const int speed = _customizeRoutineData->SpeedFactor;
    // The slow-down button knows the steps 0 to 3. The fast pace is not one of them, so it becomes
    // 0 here and reaches the backend as a flag of GetRoutine instead.
    _slowFactor = speed < CustomizeRoutineData::FastPacedSpeed ? speed : 0;
    UpdateSlowDownButton();
    if (_progressionManager) _progressionManager->UpdateSlowFactor(_slowFactor);
}

void Routine::RequestRoutine() {
    if (!_routineHandler) return;
    // Marks a request as open before it is sent. OnGetRoutineResponse takes an answer only while
    // this is set, and Back and the timeout clear it, so a late answer cannot change a build that
    // was left.
    _awaitingRoutine = true;
    platform::Ref<Routine> self(this);
    auto answer = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnGetRoutineResponse(success, message, error);
    };
    const int version = _platformSettings ? _platformSettings->BuildVersion : 0;
    // The first routine needs only minutes, sport and build version. The other request also sends
    // the picked routine, repetition, pace, category and coach. They answer through separate
    // callbacks, and both lead to OnGetRoutineResponse.
    if (_previousScreen == ScreenName::LengthOfTime) {
        _routineHandler->OnGetFirstRoutineResponse = answer;
        _routineHandler->GetFirstRoutine(_routineData->SelectedMinutes, _customizeRoutineData->SelectedSportId,
                                         version);
    } else {
        _routineHandler->OnGetRoutineResponse = answer;
        _routineHandler->GetRoutine(_routineData->SelectedMinutes, _routineData->PickedRoutineId,
                                    _customizeRoutineData->RepeatOnceChecked,
                                    _customizeRoutineData->SpeedFactor == CustomizeRoutineData::FastPacedSpeed,
                                    _customizeRoutineData->SelectedSportId, version,
                                    _customizeRoutineData->ChooseRoutineId, _customizeRoutineData->Dalmo);
    }
}

// ---- background chain ----

void Routine::StartBackgroundChain() {
    // Starts the chain that ends with a place to play in: background, then tour stop, then either
    // the stop's scene, a seasonal scene or the plain gym. A missing handler skips its own step
    // and the chain goes on, since Start waits for the chain's end.
    if (!_routineHandler) {
        OnGetBackgroundResponse(false, "");
        return;
    }
    platform::Ref<Routine> self(this);
    _routineHandler->OnGetBackgroundResponse = [self](bool success, const std::string& message) {
        if (self) self->OnGetBackgroundResponse(success, message);
    };
    _routineHandler->GetBackground();
}

// Success and message are ignored on purpose of the chain: after a failed request it goes on with
// the ChristmasScene value that _routineData holds.
void Routine::OnGetBackgroundResponse(bool, const std::string&) {
    if (_progressionManager) _progressionManager->SetCristmasScene(_routineData->ChristmasScene);
    if (!_toursHandler) {
        ContinueToRuviGym();
        return;
    }
    platform::Ref<Routine> self(this);
    _toursHandler->OnGetTourRoutineResponse = [self](bool success, const std::string& message) {
        if (self) self->OnGetTourRoutineResponse(success, message);
    };
    _toursHandler->GetTourRoutine(_toursData->SelectedStopId);
}

void Routine::OnGetTourRoutineResponse(bool success, const std::string&) {
    // The request is sent for the gym's own id too, so this is where the gym is sorted out. A
    // failed answer takes the same path, and the routine then plays without its tour stop.
    if (!success || _toursData->SelectedStopId == GymStopId) {
        ContinueToRuviGym();
        return;
    }
    // 1 marks a placed background and 0 the plain gym. PlaybackStep hands the number to
    // StartProgression, so each path that gives up on the scenery has to set it back to 0.
    _customizeRoutineData->BcGroundId = 1;
    _atTourStop = true;
    if (_stopLabel) _stopLabel->SetText(_toursData->SelectedStatueName);
    if (_cityLabel) _cityLabel->SetText(_toursData->SelectedCityName);
    if (_tourLabel) _tourLabel->SetText(_toursData->SelectedTourName);
    // With a voice, the stop's introduction and closing clips are requested and this method does
    // not load the scene itself. Without one there is nothing to fetch, so the scene is started
    // right here.
    if (auto* v = voice())
        v->DownloadTourSounds(_toursData->SelectedSceneName, _toursData->SelectedPreAudio,
                              _toursData->SelectedPostAudio);
    else
        InstatiateTourScene();
}

void Routine::InstatiateTourScene() {
    StopCoroutine(_tourScene);
    _tourScene = StartCoroutine(Co_InstatiateTourScene());
}

platform::Coroutine Routine::Co_InstatiateTourScene() {
    // An earlier stop is released before the new one is made, so two stops do not stand under the
    // location parent together.
    if (_progressionManager) _progressionManager->ReleaseTourScene();
    auto operation = platform::Addressables::InstantiateAsync(_toursData->SelectedSceneName, LocationParent());
    while (!operation->IsDone()) co_await platform::NextFrame();
    OnInstatiateAsync(operation->Succeeded() ? operation->Result() : nullptr);
}

// Takes the loaded stop, or null when loading failed. Without staging nobody could take the stop
// over, so it is released here and the routine falls back to the gym. That failure path is also
// what sets the ready flag here, through FallBackToGym.
void Routine::OnInstatiateAsync(platform::GameObject* stop) {
    ProgressionStaging* stage = staging();
    if (!stop || !stage) {
        platform::Log::Warning("Routine: the tour stop \"" + _toursData->SelectedSceneName +
                               "\" could not be placed; the routine runs in the gym");
        if (stop) platform::Addressables::ReleaseInstance(stop);
        FallBackToGym();
        return;
    }
    // Hidden until the staging brings it up; otherwise the stop would show behind the build
    // screen.
    stop->SetActive(false);
    stage->AddBGAssetToList(stop, _toursData->CameraDistance, _toursData->CameraAngle, _toursData->CameraFieldOfView);
}

void Routine::ContinueToRuviGym() {
    _customizeRoutineData->BcGroundId = 0;
    LeaveTourStop();
    // Values up to 1 mean the plain gym, and so does a user who is not logged in. Nothing has to
    // be loaded then, so the background counts as ready at once. HalloweenScene is a single asset;
    // other values name a scene by day, so 12 loads "Xmas_Day12".
    const int seasonal = _routineData->ChristmasScene;
    if (seasonal <= 1 || !_accountHandler || !_accountHandler->IsLoggedIn()) {
        _tourSceneinstatiated = true;
        return;
    }
    _customizeRoutineData->BcGroundId = 1;
    StopCoroutine(_seasonalScene);
    if (seasonal == HalloweenScene) {
        _seasonalScene = StartCoroutine(Co_InstatiateCristmasAsset());
        return;
    }
    platform::Log::Info("Routine: loading the seasonal scene " + SeasonalSceneName(seasonal));
    _seasonalScene = StartCoroutine(Co_LoadSeasonalScene(SeasonalSceneName(seasonal)));
}

platform::Coroutine Routine::Co_InstatiateCristmasAsset() {
    auto operation = platform::Addressables::InstantiateAsync(HalloweenAsset, LocationParent());
    while (!operation->IsDone()) co_await platform::NextFrame();
    OnInstatiateCristmasAsync(operation->Succeeded() ? operation->Result() : nullptr);
}

void Routine::OnInstatiateCristmasAsync(platform::GameObject* object) {
    // The object may have loaded although there is no manager to take it. It is released in that
    // case, because no other reference to it is kept.
    if (!object || !_progressionManager) {
        platform::Log::Warning("Routine: the seasonal asset could not be placed; the routine runs in the gym");
        if (object) platform::Addressables::ReleaseInstance(object);
        FallBackToGym();
        return;
    }
    object->SetActive(false);
    _progressionManager->AddChristmassBGAssetToList(object);
}

// The key is taken by value because the caller passes a temporary. The coroutine keeps its own
// copy in its frame, while a reference would dangle after the first wait.
platform::Coroutine Routine::Co_LoadSeasonalScene(std::string key) {
    auto handle = platform::Addressables::LoadSceneAsync(key, platform::LoadSceneMode::Additive, true, 100);
    _cristmasHandle = handle;
    while (!handle->IsDone()) co_await platform::NextFrame();
    OnInstatiateCristmasAsync(handle);
}

void Routine::OnInstatiateCristmasAsync(const std::shared_ptr<platform::SceneLoadOperation>& handle) {
    platform::Scene* scene = handle && handle->Succeeded() ? handle->Result().scene() : nullptr;
    // A load that succeeded but cannot be used is unloaded again here. _cristmasSceneLoaded is
    // still false at this point, so ReleaseCristmasScene would not do it.
    if (!scene || !scene->isLoaded() || !_progressionManager) {
        platform::Log::Warning("Routine: the seasonal scene did not load; the routine runs in the gym");
        if (handle && handle->Succeeded()) platform::Addressables::UnloadSceneAsync(handle);
        _cristmasHandle.reset();
        FallBackToGym();
        return;
    }
    platform::SceneManager::SetActiveScene(scene);
    _cristmasSceneLoaded = true;
    // The scene's root objects are gathered under one parent, so the manager can handle the whole
    // scenery as a single object, like the Halloween asset.
    GameObject* parent = GameObject::Create(SeasonalParentName, LocationParent());
    for (GameObject* root : scene->GetRootGameObjects()) root->SetParent(parent);
    _progressionManager->AddChristmassBGAssetToList(parent);
    SceneAdded();
}

// Does nothing unless a seasonal scene was fully taken over, so it may be called at any point of
// leaving. Handle and flag are cleared together, which keeps a second call from unloading twice.
void Routine::ReleaseCristmasScene() {
    if (!_cristmasSceneLoaded) return;
    if (_cristmasHandle) platform::Addressables::UnloadSceneAsync(_cristmasHandle);
    _cristmasHandle.reset();
    _cristmasSceneLoaded = false;
}

// The common end of failed scenery. The ready flag is set even though nothing was placed, because
// ReadyToStart asks for it and the build would otherwise wait without end.
void Routine::FallBackToGym() {
    _customizeRoutineData->BcGroundId = 0;
    _tourSceneinstatiated = true;
    LeaveTourStop();
}

void Routine::LeaveTourStop() {
    // No tour introduction will bring the controls: the gym shows them as at the start.
    const bool wasAtTourStop = _atTourStop;
    // Cleared before the bars are shown. If Start was tapped while the screen still counted as a
    // tour stop, StartButtonCallback left the bars out, and this is the place that brings them.
    _atTourStop = false;
    if (wasAtTourStop && _startTapped) ShowRoutineBars();
}

// ---- pre-routine voice and text ----

platform::Coroutine Routine::Co_StreamPreRoutineSound(std::string soundName, bool prepText) {
    // Streams one of the two introduction clips; prepText marks the second. An empty name ends it
    // without sound and without starting the text timer.
    if (soundName.empty()) co_return;
    std::string folder = CloudFolders::Greet();
    if (_progressionManager && _progressionManager->SetDalmo) folder = CloudFolders::ForSecondCoach(folder);
    // Names come with or without the ending: "hello" becomes "hello.mp3" and "hello.mp3" stays.
    // The path is encoded afterwards, so the ending is part of it.
    if (!EndsWith(soundName, ".mp3")) soundName += ".mp3";
    if (!prepText && _preRoutineText) _preRoutineText->SetText(_routineData->PreLoadText);

    auto request = platform::WebRequest::GetAudioClip(folder + platform::Url::EncodePath(soundName));
    co_await *request;
    if (request->ClipResult().Length <= 0.0f)
        platform::Log::Warning("Routine: pre-routine clip \"" + soundName + "\" is empty: " + request->ErrorText());
    auto clip = request->Clip();
    // The routine request may have failed while the clip was loading. An error message is up by
    // then, so the clip is not played over it.
    if (!_getRoutineError && _preloadSource) {
        _preloadSource->clip = clip;
        _preloadSource->Play();
    }
    // Only the first clip starts the timer. DisplayPreRoutineText itself starts the second clip,
    // so doing it for that one too would repeat the second clip again and again.
    if (!prepText) {
        StopCoroutine(_preRoutineTextRoutine);
        _preRoutineTextRoutine = StartCoroutine(DisplayPreRoutineText(clip->Length));
    }
}

platform::Coroutine Routine::DisplayPreRoutineText(float audioLength) {
    _lateLoad = false;
    // The bar fills from 0 to 1 over exactly the time the text stays up, the clip's length plus
    // the tail. For a clip of 8 seconds that is 8 + PreRoutineTextTail; for one of length 0 it is
    // the tail alone.
    const float wait = audioLength + PreRoutineTextTail;
    if (_slider) {
        _slider->gameObject()->SetActive(true);
        _slider->SetValueWithoutNotify(0.0f);
        // The tween outlives this scope, so its two functions hold their own Ref to the slider and
        // test it on each step.
        platform::Ref<platform::Slider> slider = _slider;
        _buildTween.Kill();
        _buildTween = platform::Tween::To([slider] { return slider ? slider->value() : 0.0f; },
                                          [slider](float v) {
                                              if (slider) slider->SetValue(v);
                                          },
                                          1.0f, wait);
        _buildTween.SetTarget(_slider.Get());
    }
    // When this wait ends with the routine or the background still outstanding, _lateLoad records
    // it and BuildStep reveals Start later.
    co_await platform::WaitForSeconds(wait);

    // The background must be in place as well, or playback would start in front of nothing.
    if (_isLoaded && _tourSceneinstatiated)
        RevealStartButton();
    else
        _lateLoad = true;
    // From here on BuildStep's last check may reveal Start, which covers the case where loading
    // finishes after the text.
    _preRoutineTextEnded = true;

    StopCoroutine(_secondClip);
    std::string clip;
    // A routine with wall poses announces the wall: its own text, picture and clip take the place
    // of the preparation text, the second coach picture and the preparation clip.
    if (_routinehasWall) {
        if (_preRoutineText) _preRoutineText->SetText(_routineData->Wall_text);
        ShowWallImage();
        clip = _routineData->Wall_audio;
    } else {
        ShowCoachImage(1);
        if (!_getRoutineError && _preRoutineText) _preRoutineText->SetText(_routineData->PrepText);
        clip = _routineData->PrepSound;
    }
    _secondClip = StartCoroutine(Co_StreamPreRoutineSound(clip, true));
}

platform::Coroutine Routine::Co_BeforeRuviImages() {
    ShowCoachImage(0);
    SetShown(_bottomPanel, true);
    SetShown(_startButton, false);
    co_await platform::WaitForSeconds(CoachImagesDelay);
    // Time counted while the first picture came up is dropped, so the build counter begins anew
    // after the delay. The state is tested because the user may have moved on during the wait.
    if (_routineState == RoutineState::ImAllSet) _buildRoutineProgressBarAmount = 0.0f;
}

// Picture 0 belongs to the start of the build, 1 to the end of the introduction and 2 to the start
// of play. They are added one over the other, and HideRuviBackgroundImage takes them away
// together. An index outside the list does nothing.
void Routine::ShowCoachImage(int index) {
    auto& images = CoachIsDalmo() ? _dalmoBackgroundImages : _ruviBackgroundImages;
    if (index >= 0 && index < static_cast<int>(images.size())) SetShown(images[index], true);
}

void Routine::ShowWallImage() { SetShown(CoachIsDalmo() ? _dalmoWallImage : _ruviWallImage, true); }

void Routine::HideRuviBackgroundImage() {
    SetShown(_ruviWallImage, false);
    SetShown(_dalmoWallImage, false);
    for (auto& image : _ruviBackgroundImages) SetShown(image, false);
    for (auto& image : _dalmoBackgroundImages) SetShown(image, false);
    SetShown(_bottomPanel, false);
    SetShown(_preRoutineText, false);
}

void Routine::PreloadSoundMuteUnmute() {
    const std::string key = PerUser(Strings::PreloadSourceMuted);
    if (platform::PlayerPrefs::HasKey(key))
        platform::PlayerPrefs::DeleteKey(key);
    else
        platform::PlayerPrefs::SetInt(key, 1);
    ApplyPreloadMute();
}

void Routine::StopPreRoutineAudio() {
    if (_preloadSource && _preloadSource->isPlaying()) _preloadSource->Stop();
}

// Ends the text timer together with the second clip. Left running, the timer would start that clip
// after Start was tapped, and it would talk over the beginning of the routine.
void Routine::StopBuildRoutines() {
    StopCoroutine(_secondClip);
    StopCoroutine(_preRoutineTextRoutine);
}

// ---- the routine answer ----

void Routine::OnGetRoutineResponse(bool success, const std::string& message, const std::string& error) {
    // After the watchdog gave up, or once the user left the build, the answer no longer counts.
    if (!_awaitingRoutine) {
        platform::Log::Info("Routine: a routine answer arrived after the build was left; ignored");
        return;
    }
    _awaitingRoutine = false;
    _infoShown = false;
    HideLoading();

    // The error code decides where the user can go next. 819 and 304 lead to the body choice and
    // 829 to the poses once the message is closed; 818, 820, 800, 801, 821, 827 and 828 go home at
    // once. Without a known code, an empty message is treated as a lost connection and offers
    // another try, while any other message is shown as it is before going home.
    if (!success) {
        // Set before the audio stops and the message appears: it also keeps a clip that is still
        // downloading from playing and holds ReadyToStart false.
        _getRoutineError = true;
        StopPreRoutineAudio();
        platform::Ref<Routine> self(this);
        auto call = [self](void (Routine::*handler)()) -> Action {
            return [self, handler] {
                if (self) (self.Get()->*handler)();
            };
        };
        if (error == "819" || error == "304")
            ShowRoutineError("Routine/Error" + error, ErrorTypes::BackendValidation, call(&Routine::GoToBody), false);
        else if (error == "829")
            ShowRoutineError("Routine/Error" + error, ErrorTypes::BackendValidation, call(&Routine::GoToPoses), false);
        else if (error == "818" || error == "820") {
            ShowRoutineError("Common/Error818", ErrorTypes::BackendValidation, nullptr, false);
            LeaveForHome();
        } else if (error == "800" || error == "801" || error == "821" || error == "827" || error == "828") {
            ShowRoutineError("Routine/Error" + error, ErrorTypes::BackendValidation, nullptr, false);
            LeaveForHome();
        } else if (message.empty()) {
            ShowRoutineError(ConnectionTimeoutMessage, ErrorTypes::SlowInternet, call(&Routine::TryAgain), true);
        } else {
            ShowRoutineError(message, ErrorTypes::BackendValidation, nullptr, false);
            LeaveForHome();
        }
        return;
    }

    // Reset before DownloadRoutineSounds, whose early exits call Loader(false) and set it to true
    // within the call.
    _soundsDownloaded = false;
    _gotNewRoutine = true;
    // An answer can succeed and still bring no poses. It is handled like error 819, with the same
    // message and the same way back to the body choice.
    if (_routineData->Poses.empty()) {
        StopPreRoutineAudio();
        _getRoutineError = true;
        platform::Ref<Routine> self(this);
        ShowRoutineError("Routine/Error819", ErrorTypes::BackendValidation,
                         [self] {
                             if (self) self->GoToBody();
                         },
                         false);
        return;
    }
    if (_progressionManager) _routinehasWall = _progressionManager->RoutineHasWall(_routineData->Poses);
    _getRoutineError = false;
    _isLoaded = true;
    DownloadRoutineSounds();
    // No bubbles of an earlier routine stay behind.
    if (_routineData->ChallengeOpponents.empty()) _friendsBar->Remove();
}

// ShowError has one form with a callback and one without, and an empty callback selects the
// second.
void Routine::ShowRoutineError(const std::string& message, ErrorTypes type, Action callback, bool newDesign) {
    HideLoading();
    if (callback)
        ShowError(message, type, std::move(callback), newDesign);
    else
        ShowError(message, type, newDesign);
}

void Routine::LeaveForHome() { GoToScreen(ScreenName::Home, ScreenName::Routine); }

// Requests the clips the routine will speak. If there is no voice or the answer holds no routine,
// Loader(false) reports the sounds as done, because ReadyToStart would otherwise stay false.
void Routine::DownloadRoutineSounds() {
    ProgressionVoice* v = voice();
    if (!v || !_progressionManager) {
        platform::Log::Warning("Routine: no voice to fetch the routine's clips with");
        Loader(false);
        return;
    }
    // The list is emptied before the first request, so clips of the previous routine do not count
    // among the new ones.
    _progressionManager->ClearDownloadedSoundsList();
    // The connector read this answer already: share its records instead of copying them.
    auto header = HeaderCollection::ReadShared(_routineHandler ? _routineHandler->jdata : std::string());
    if (!header->routine) {
        Loader(false);
        return;
    }
    // One coroutine per clip, so the downloads run side by side and a slow clip does not hold up
    // the others.
    for (const ProgressionVoice::ClipRequest& clip : ProgressionVoice::RoutineClipSet(*header->routine))
        StartCoroutine(v->Co_DownloadRoutineSound(clip.name, clip.folder));
}

// Only hiding has an effect here: it means the sounds are through. Loader(true) does nothing.
void Routine::Loader(bool show) {
    if (!show) _soundsDownloaded = true;
}

// ---- build counter and Start ----

// The per-frame step, in its order: build, minutes, end of the pose sequence, end of playback,
// start of playback, failed playback, the screen framework's watchdog, friends, recovery record.
void Routine::Update() {
    if (IsActive) {
        BuildStep();
        CountMinutes();
        EndStep();
        PlaybackStep();
    }
    ScreenBase::Update();
    // IsActive is read again because the steps above and the base update can open a popup or leave
    // the screen. Friends and the recovery record belong to a running routine, so _inProgress is
    // needed as well.
    if (!IsActive || !_inProgress) return;
    _friendsTime += platform::Time::deltaTime();
    if (_profileData && _profileData->show_challenge_icons == 1 && _friendsTime > _nextGetFriendsProgressTIme) {
        _friendsTime = 0.0f;
        _friendsBar->RequestProgress();
    }
    // Once the history has gone up at the end of the poses, a record would make it pending again.
    if (!_progressEnd) WriteRecoveryRecord();
}

void Routine::CountMinutes() {
    // Counts played time. The tour's narration is left out, and so is the time in which
    // _timerProgressTargetAmount is still 0, the value Show gives it. A full minute moves into
    // CurrentMinutes and the seconds begin again at 0.
    if (!_inProgress || !_progressionManager || _progressionManager->TourSoundsPlaying() ||
        _timerProgressTargetAmount <= 0.0f)
        return;
    _progressTime += platform::Time::deltaTime();
    if (_progressTime >= SecondsPerMinute) {
        _progressTime = 0.0f;
        ++_routineData->CurrentMinutes;
    }
}

void Routine::PlaybackStep() {
    // Playback begins when the start was asked for and the routine's data, the room and the scene
    // controller are there. Until then _progressStart stays set and the test is repeated on the
    // next active frame, so no separate wait is needed.
    if (_progressStart && _routineHandler && _routineHandler->hasdata && _progressionManager &&
        _progressionManager->RoomDownloaded() && _sceneController) {
        SetCamera(false);
        _routineData->Success = false;
        ShowCoach(true);
        _progressEnd = false;
        _sceneController->StartProgression(_routineHandler->jdata, _customizeRoutineData->BcGroundId);
        _progressStart = false;
    }
    // A failure left over from an earlier routine does not end one that waits for its start.
    if (_sceneController && _sceneController->NoProgression() && !_progressEnd && !_progressStart) {
        if (_progressionManager) _progressionManager->AudioManage(0);
        // Set at once so that this branch does not run again on the next frame and ask for the
        // home screen twice.
        _progressEnd = true;
        _inProgress = false;
        ShowCoach(false);
        GoToScreen(ScreenName::Home, ScreenName::Routine);
        SetCamera(true);
    }
}

void Routine::WriteRecoveryRecord() {
    const float now = platform::Time::time();
    if (now <= _nextSavePointsUpdateTime || !_sceneController) return;
    // The next time is moved on before the status is examined. If the status is empty or belongs
    // to another routine, the next attempt comes a full period later and not on the following
    // frame.
    _nextSavePointsUpdateTime = now + _nextSavePointsUpdatePeriod;
    // Field 4 holds the routine's id as text, compared below with the routine now loaded. Together
    // with fields 0 and 8 it forms the record from which an interrupted routine can be picked up.
    const auto& status = _sceneController->currentPose();
    if (status[4].empty() || status[0].empty()) return;
    // The status may still describe the routine played before this one.
    if (InvariantNumber::ParseInt(status[4]) != _routineData->RoutineId) return;
    platform::PlayerPrefs::SetString(Strings::PoseData1, status[4]);
    platform::PlayerPrefs::SetString(Strings::PoseData2, status[0]);
    platform::PlayerPrefs::SetString(Strings::PoseData3, status[8]);
    // The stored amount is in seconds: 3 full minutes and 25.7 seconds give 25 + 60 * 3 = 205.
    platform::PlayerPrefs::SetInt(Strings::PlayedRoutineMinutes,
                                  static_cast<int>(_progressTime) + 60 * _routineData->CurrentMinutes);
}

void Routine::ShowCoach(bool shown) {
    if (!_progressionManager) return;
    for (const auto& actor : _progressionManager->Actors())
        if (actor) actor->gameObject()->SetActive(shown);
}

// False gives the perspective view used while building and playing, true the orthographic one that
// is set when the screen is left.
void Routine::SetCamera(bool orthographic) {
    if (_progressionManager)
        if (auto* camera = _progressionManager->cam()) camera->orthographic = orthographic;
}

// The complete condition for playing: a routine without error, its sounds, a settled background
// and a downloaded room. BuildStep adds the end of the text and the short-routine notice to it.
bool Routine::ReadyToStart() const {
    return _gotNewRoutine && !_getRoutineError && _soundsDownloaded && _tourSceneinstatiated &&
           _progressionManager && _progressionManager->RoomDownloaded();
}

void Routine::BuildStep() {
    // A failed room would keep ReadyToStart false without a word, so it is reported here with an
    // offer to try again. _roomFailureShown limits the message to one per entry, since this step
    // runs on each active frame.
    if (_routineState == RoutineState::ImAllSet && !_roomFailureShown) {
        if (ProgressionStaging* stage = staging(); stage && stage->RoomLoadFailed()) {
            _roomFailureShown = true;
            platform::Ref<Routine> self(this);
            ShowError(ConnectionTimeoutMessage, ErrorTypes::SlowInternet,
                      [self] {
                          if (self) self->TryAgain();
                      },
                      true);
        }
    }

    if (_buildRoutineProgressBarAmount < _buildRoutineprogressBarTargetAmount) {
        _buildRoutineProgressBarAmount += platform::Time::deltaTime();
        // Loading may finish while the counter still runs. _isLoaded then switches to the faster
        // filling below.
        if (_tourSceneinstatiated && _gotNewRoutine && _soundsDownloaded && _progressionManager &&
            _progressionManager->RoomDownloaded())
            _isLoaded = true;
    }
    if (_isLoaded) {
        // Each loaded frame covers a tenth of what is left: from 0 towards 10 it adds about 1,
        // then about 0.9. The frame time added above carries the amount over the target in the
        // end. Past it the same formula takes back a tenth of the overshoot, so the amount does
        // not fall below the target again.
        _buildRoutineProgressBarAmount +=
            (_buildRoutineprogressBarTargetAmount - _buildRoutineProgressBarAmount) * 0.1f;
        if (_buildRoutineProgressBarAmount >= _buildRoutineprogressBarTargetAmount && !_buttonAnimationPlay) {
            // _lateLoad means that the text had ended before everything was loaded, so nobody has
            // revealed Start yet.
            if (_routineState == RoutineState::ImAllSet && !_routinehasWall && _lateLoad && _tourSceneinstatiated) {
                RevealStartButton();
                _lateLoad = false;
            }
            // The notice that the routine will be shorter appears once per answer, guarded by
            // _infoShown. Clearing _isLoaded and returning keeps Start from being revealed on this
            // frame; the check at the end does it after the notice is closed.
            if (_routineData->NotEnoughPoses == 1 && !_infoShown) {
                platform::Ref<Routine> self(this);
                auto closed = [self] {
                    if (self) self->InfoClosed();
                };
                ShowPopup(ScreenName::InfoPopup, closed, closed, "InfoPopup/RoutineWillBeShorter");
                _isLoaded = false;
                _infoShown = true;
                return;
            }
        }
    }
    // Whatever path the build took, Start comes once everything is there and the text has ended.
    if (_routineState == RoutineState::ImAllSet && !_buttonAnimationPlay && _preRoutineTextEnded && ReadyToStart() &&
        (_routineData->NotEnoughPoses != 1 || _infoShown))
        RevealStartButton();
}

// Swaps the bar for the Start button and makes it tappable, which Show had switched off. Several
// paths lead here, and the flag at the end tells BuildStep that the reveal is done.
void Routine::RevealStartButton() {
    SetShown(_slider, false);
    SetShown(_startButton, true);
    if (_startButton) _startButton->SetInteractable(true);
    if (_startShine) _startShine->RestartAnimation(ShineDelay);
    _buttonAnimationPlay = true;
}

void Routine::InfoClosed() { IsActive = true; }

// ---- the start ----

void Routine::OnStartClicked() {
    // Stopped on the tap itself and not after the bounce, so the second clip cannot begin during
    // the animation.
    StopBuildRoutines();
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_start_routine");
    SessionEvent("button click start routine");
    platform::Ref<Routine> self(this);
    ViewBuilder::Bounce(_startButton.Get(), [self] {
        if (self) self->CheckForAudio();
    });
}

void Routine::CheckForAudio() {
    // With the device's audio off the user is asked first. Both answers go on to
    // StartButtonCallback; yes raises the volume before that, and no starts the routine as it is.
    if (_audioHandler && _audioHandler->IsAudioOff()) {
        platform::Ref<Routine> self(this);
        ShowPopup(
            ScreenName::AudioPopup,
            [self] {
                if (self) self->AudioYes();
            },
            [self] {
                if (self) self->AudioNo();
            },
            "AudioPopup/AudioWarning");
        return;
    }
    StartButtonCallback();
}

void Routine::AudioYes() {
    IsActive = true;
    if (_audioHandler) {
        _audioHandler->ForceAudio();
        // Remembers that the volume is ours to give back. OnApplicationFocus and
        // RestoreForcedAudio do nothing without this flag.
        _audioForced = true;
    }
    StartButtonCallback();
}

void Routine::AudioNo() {
    IsActive = true;
    StartButtonCallback();
}

void Routine::StartButtonCallback() {
    StopPreRoutineAudio();
    // Coming from LengthOfTime means the first routine, so starting it completes the onboarding
    // for this user.
    if (_previousScreen == ScreenName::LengthOfTime) platform::PlayerPrefs::SetInt(PerUser(Strings::OnBoardingSeen), 1);
    _startTapped = true;
    ContinueToRoutine();
    if (BlurHelper::BlurInstance) BlurHelper::BlurInstance->SetBlurAlpha(false);
    // At a tour stop the introduction is heard first, and TourSoundEnded shows the bars when it is
    // over.
    if (!_atTourStop) ShowRoutineBars();
}

void Routine::ShowRoutineBars() {
    SetShown(_routineBars, true);
    SetShown(_pauseButton, true);
    SetShown(_inactivityButton, true);
    // The friends bar needs the profile's setting, at least one opponent and a successful Build.
    // The order matters, because Build does its work only when the two cheap tests have passed.
    if (_profileData && _profileData->show_challenge_icons == 1 && !_routineData->ChallengeOpponents.empty() &&
        _friendsBar->Build())
        _friendsTime = 0.0f;
    BackAfterInactivity();
}

void Routine::ContinueToRoutine() {
    SessionEvent("routine start");
    StopPreRoutineAudio();
    // Start is switched off before the wait for silence, which can last several frames; a second
    // tap would restart the wait.
    if (_startButton) _startButton->SetInteractable(false);
    StopCoroutine(_startWait);
    _startWait = StartCoroutine(Co_ContinueToRoutine());
}

platform::Coroutine Routine::Co_ContinueToRoutine() {
    co_await Co_WaitForSilence();

    if (_routineHandler) {
        _routineHandler->OnSendRoutineStartedResponse = [](bool, const std::string&) {};
        // Whole minutes are sent, so a picked length of 930 seconds gives 15, while the build
        // bar's target keeps 15.5.
        const int minutes = _routineData->SelectedMinutes != 0 ? _routineData->SelectedMinutes
                                                               : _routineData->PickedRoutineLength / 60;
        _routineHandler->SendRoutineStarted(minutes);
    }

    // This run's record is about to replace the last one's, which may not be sent yet.
    if (_routineHandler) _routineHandler->KeepPendingHistory();
    const auto now = platform::Clock::UtcNow();
    // Both stamps come from one clock reading and so describe the same instant. The local one is
    // given the zone's offset in minutes: 19800 seconds become 330. They are stored as well, so
    // that they are still there after a restart.
    _routineData->StartDateOfRoutine = RoundTripTime::FromUtc(now);
    _routineData->StartDateOfRoutineLocal = RoundTripTime::FromLocal(
        now, std::chrono::duration_cast<std::chrono::minutes>(
                 std::chrono::seconds(platform::Services::TimeZone().UtcOffsetSeconds())));
    platform::PlayerPrefs::SetString(Strings::StartRoutineDateTime, _routineData->StartDateOfRoutine->Format());
    platform::PlayerPrefs::SetString(Strings::StartRoutineDateTimeLocal,
                                     _routineData->StartDateOfRoutineLocal->Format());

    _badgesData->WonBadges.clear();

    // PlaybackStep picks this up on an active frame and starts the scene controller. _progressEnd
    // is cleared along with it, since a true value left from the last routine would stop the
    // recovery record.
    _progressStart = true;
    _inProgress = true;
    _progressEnd = false;
    _routineData->CurrentMinutes = 0;
    _progressTime = 0.0f;

    platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);

    // The state changes first, because InitializeScreenMenu reads it to swap the build view for
    // the playing controls.
    _routineState = RoutineState::Routine;
    InitializeScreenMenu();
    SetShown(_startButton, false);
    if (!_routinehasWall) ShowCoachImage(2);
}

// ---- leaving ----

void Routine::OnBackClicked() {
    if (!IsActive || _routineState != RoutineState::ImAllSet) return;
    // From here a routine answer still on its way is ignored, so it cannot show an error or start
    // downloads after the user has gone back.
    _awaitingRoutine = false;
    SetCamera(true);
    StopPreRoutineAudio();
    StopBuildRoutines();
    StopCoroutine(_coachImages);
    HideRuviBackgroundImage();
    if (_progressionManager) _progressionManager->ReleaseTourScene();
    GoToScreen(ScreenName::RoutineOverview);
}

void Routine::TimeoutFallback() {
    _awaitingRoutine = false;
    StopPreRoutineAudio();
    // The timeout can also strike while a stop is waiting for its history. That stop is then
    // closed without the answer before the screen goes home.
    if (_stopping) {
        GiveUpHistory();
        EndStopWithoutAnswer();
    }
    GoToScreen(ScreenName::Home, ScreenName::Routine);
}

void Routine::TryAgain() { GoToScreen(ScreenName::Routine); }
void Routine::GoToBody() { GoToScreen(ScreenName::RoutineBody); }
void Routine::GoToPoses() { GoToScreen(ScreenName::RoutinePoses); }


// ---- waiting for silence ----

platform::Coroutine Routine::Co_WaitForSilence() {
    _startClicked = true;
    // A clip still speaking would talk over the coach; a looping one never ends, and no wait is endless
    // (the limit runs on unscaled time, since the routine may be paused).
    const float waitUntil = platform::Time::unscaledTime() + SilenceWaitLimit;
    while (AnySceneAudioPlaying() && platform::Time::unscaledTime() < waitUntil) co_await platform::NextFrame();
    _startClicked = false;
}

// ---- pause and resume ----

void Routine::OnPauseClicked() {
    ShowMenuLabels(false);
    SetShown(_menu, true);
    // Play is locked while the pause is still on its way, so the user cannot resume a routine that
    // has not stopped yet. Co_ReleaseButtons and Co_PauseAfterDelay both unlock it.
    if (auto* play = _playButton ? _playButton->GetComponent<platform::Button>() : nullptr) play->SetInteractable(false);
    StopCoroutine(_buttonsRelease);
    _buttonsRelease = StartCoroutine(Co_ReleaseButtons());
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
    StopCoroutine(_pauseRoutine);
    _pauseRoutine = StartCoroutine(Co_PauseAfterDelay());
    SetShown(_pauseButton, false);
    SetShown(_playButton, true);
    // A collapse left over from a quick Play tap would hide the menu and the Play button that have
    // just been shown.
    StopCoroutine(_menuCollapse);
    for (size_t i = 0; i < _menuButtons.size(); ++i) {
        platform::Transform* button = _menuButtons[i]->transform();
        // The buttons jump to the folded height and glide back to their own places.
        // SetUpdate(true) makes the glide ignore the time scale, so it finishes even if the pause
        // stops time halfway.
        glm::vec3 position = button->localPosition();
        position.y = MenuJumpY;
        button->SetLocalPosition(position);
        platform::Tween::LocalMoveY(button, _buttonsOriginalPosition[i], MenuMove).SetUpdate(true);
    }
    if (auto* icon = _pauseButton ? _pauseButton->GetComponent<CollapseExpandButtonAnimation>() : nullptr) icon->Reset();
    if (auto* icon = _playButton ? _playButton->GetComponent<CollapseExpandButtonAnimation>() : nullptr)
        icon->StartAnimation();
    StartInactivityCounting();
}

platform::Coroutine Routine::Co_ReleaseButtons() {
    co_await platform::WaitForSeconds(ButtonsRelease);
    for (auto* control : {_playButton.Get(), _pauseButton.Get()})
        if (auto* button = control ? control->GetComponent<platform::Button>() : nullptr) button->SetInteractable(true);
}

platform::Coroutine Routine::Co_PauseAfterDelay() {
    co_await platform::WaitForSeconds(PauseDelay);
    if (_sceneController) _sceneController->PauseProgression();
    SetShown(_inactivityButton, true);
    if (_progressionManager) _progressionManager->AudioManage(1);
    // Unlocked here too, because Co_ReleaseButtons waits on scaled time and may be held up by the
    // pause that has just begun.
    if (auto* play = _playButton ? _playButton->GetComponent<platform::Button>() : nullptr) play->SetInteractable(true);
}

void Routine::CancelScheduledPause() { StopCoroutine(_pauseRoutine); }

void Routine::OnPlayClicked() {
    if (_progressionManager) _progressionManager->FirstRoutineShown = false;
    if (auto* pause = _pauseButton ? _pauseButton->GetComponent<platform::Button>() : nullptr)
        pause->SetInteractable(false);
    StopCoroutine(_buttonsRelease);
    // The Pause button was locked above, so that one tap on Play cannot be followed at once by a
    // new pause; this frees it after the delay.
    _buttonsRelease = StartCoroutine(Co_ReleaseButtons());
    IsActive = true;
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    // A pause still to come would freeze the routine just resumed.
    CancelScheduledPause();
    StopCoroutine(_resumeRoutine);
    // The progression continues after clips still playing have ended or the silence limit has
    // passed. The menu folds meanwhile and does not wait for it.
    _resumeRoutine = StartCoroutine(Co_ResumeWhenSilent());
    ShowMenuLabels(false);
    for (auto& button : _menuButtons)
        platform::Tween::LocalMoveY(button->transform(), MenuJumpY, MenuMove).SetUpdate(true);
    StopCoroutine(_menuCollapse);
    _menuCollapse = StartCoroutine(Co_CollapseMenu());
    if (auto* icon = _playButton ? _playButton->GetComponent<CollapseExpandButtonAnimation>() : nullptr) icon->Reset();
    if (auto* icon = _pauseButton ? _pauseButton->GetComponent<CollapseExpandButtonAnimation>() : nullptr)
        icon->StartAnimation();
    StartInactivityCounting();
}

platform::Coroutine Routine::Co_ResumeWhenSilent() {
    co_await Co_WaitForSilence();
    if (_sceneController) _sceneController->PlayProgression();
    if (_progressionManager) _progressionManager->AudioManage(2);
}

// In step with the menu's own move, which runs whatever the time scale.
platform::Coroutine Routine::Co_CollapseMenu() {
    co_await platform::WaitForSecondsRealtime(MenuMove);
    SetShown(_playButton, false);
    SetShown(_pauseButton, true);
    SetShown(_menu, false);
}

void Routine::Resume() {
    IsActive = true;
    OnPlayClicked();
}

void Routine::OnReviewClosed() {
    IsActive = true;
    OnPlayClicked();
}

// ---- inactivity ----

void Routine::StartInactivityCounting() {
    StopCoroutine(_inactivity);
    // The running count is stopped before a new one begins, so the delay is measured from the
    // latest touch and not from the first.
    _inactivity = StartCoroutine(Co_Inactivity());
}

platform::Coroutine Routine::Co_Inactivity() {
    co_await platform::WaitForSeconds(InactivityDelay);
    // The bar's own state: a tap on it may have folded or opened it since the count began.
    if (_friendsBar->Expanded()) {
        // The friends bar is folded first and given time to finish, so that it does not vanish
        // while still open.
        _friendsBar->Collapse();
        co_await platform::WaitForSeconds(BarCollapseTime);
    }
    ShowInactivityBars(false);
}

void Routine::ShowInactivityBars(bool show) {
    SetShown(_pauseButton, show);
    _friendsBar->ShowWithControls(show);
}

void Routine::BackAfterInactivity() {
    // While paused the menu and Play are on screen and Pause must stay hidden, so a tap on the
    // inactivity area changes nothing.
    if (paused()) return;
    ShowInactivityBars(true);
    StartInactivityCounting();
}

void Routine::OnDrag() {
    // A drag during play counts as activity and renews the delay, but it does not bring back
    // controls that are already hidden.
    if (IsActive && _routineState == RoutineState::Routine) StartInactivityCounting();
}

// ---- hold countdown and timers ----

void Routine::SetTimeLabel(float seconds) {
    if (!_timeLabel) return;
    const std::string value = InvariantNumber::Text(seconds);
    // Below 10 the prefix carries the extra zero: 7 is written after "00:0" and 12 after "00:".
    _timeLabel->SetText((seconds < 10.0f ? "00:0" : "00:") + value);
}

void Routine::TimerSet(float holdTime) { SetTimeLabel(holdTime); }

void Routine::SetHoldSliders(float min, float max, float value) {
    for (auto* slider : {_infoSlider1.Get(), _infoSlider2.Get()}) {
        if (!slider) continue;
        // The range is set before the value, and the value is set without notifying, so listeners
        // do not take the reset for progress.
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        slider->SetValueWithoutNotify(value);
    }
}

void Routine::CountDownHoldTime(float holdTime) {
    // The sliders run from -holdTime to 0, so they fill as time passes: a hold of 20 starts at
    // -20, and with 5 seconds left they stand at -5, three quarters along.
    SetHoldSliders(-holdTime, 0.0f, -holdTime);
    StopCoroutine(_holdCountdown);
    _holdCountdown = StartCoroutine(Co_CountDownHoldTime(holdTime, true));
}

platform::Coroutine Routine::Co_CountDownHoldTime(float holdTime, bool start) {
    // One pass per second. For a hold of 5 the large label shows 5, is blank at 4 and shows 3, 2
    // and 1, while the time label changes each second. At 0 the ding sounds, and a second later
    // the sliders return to their empty 0 to 1 range. The exact comparisons work because whole
    // seconds are taken from a whole hold time.
    for (float t = holdTime;; t -= 1.0f, start = false) {
        if (t > 0.0f) {
            for (auto* slider : {_infoSlider1.Get(), _infoSlider2.Get()})
                if (slider) slider->SetValueWithoutNotify(-t);
            const bool spoken = start || t == 1.0f || t == 2.0f || t == 3.0f;
            if (_holdTimeLabel) _holdTimeLabel->SetText(spoken ? InvariantNumber::Text(t) : "");
            SetTimeLabel(t);
            co_await platform::WaitForSeconds(1.0f);
            continue;
        }
        if (_holdTimeLabel) _holdTimeLabel->SetText("");
        if (_timeLabel) _timeLabel->SetText("00:00");
        for (auto* slider : {_infoSlider1.Get(), _infoSlider2.Get()})
            if (slider) slider->SetValueWithoutNotify(0.0f);
        if (auto* v = voice()) v->PlayDingSound();
        co_await platform::WaitForSeconds(1.0f);
        SetHoldSliders(0.0f, 1.0f, 0.0f);
        co_return;
    }
}

// ---- the pose information panel ----

void Routine::EnableInfoContainer() {
    if (!_infoContainer) return;
    platform::Transform* panel = _infoContainer->transform();
    glm::vec3 position = panel->localPosition();
    // The panel is put at the lower marker and then shown, so it rises from there each time, even
    // if an earlier move was cut short.
    if (_infoBottom) position.y = _infoBottom->transform()->localPosition().y;
    panel->SetLocalPosition(position);
    _infoContainer->SetActive(true);
    _infoTween.Kill();
    if (_infoRest) _infoTween = platform::Tween::LocalMoveY(panel, _infoRest->transform()->localPosition().y, InfoMove);
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    // The coach test scene shows the panel alone; menu heights and captions belong to the regular
    // screen.
    if (active && active->name() == CoachTestScene) return;
    PreviewButtonIconAndMoveInfoMenu(true);
    if (platform::PlayerPrefs::HasKey(PerUser(Strings::CCEnabled))) SetShown(_captionBackground, true);
}

void Routine::OnPreviewClicked() {
    ShowLabels(_previewButton, true);
    const std::string key = PerUser(Strings::CurrentNextHidden);
    // Successive taps go from no key to 1, to 2 and back to no key, which are the modes 0, 1, 2
    // and 0 of the method below.
    if (!platform::PlayerPrefs::HasKey(key))
        platform::PlayerPrefs::SetInt(key, 1);
    else if (platform::PlayerPrefs::GetInt(key) == 1)
        platform::PlayerPrefs::SetInt(key, 2);
    else
        platform::PlayerPrefs::DeleteKey(key);
    PreviewButtonIconAndMoveInfoMenu(false);
}

void Routine::PreviewButtonIconAndMoveInfoMenu(bool animated) {
    const std::string key = PerUser(Strings::CurrentNextHidden);
    // Mode 0 shows the full panel, 1 the reduced one and 2 neither of them nor the time. A stored
    // number above 2 counts as 2, which keeps it inside the two height tables. The smaller the
    // panel, the lower the controls sit.
    const int mode = platform::PlayerPrefs::HasKey(key) ? std::min(platform::PlayerPrefs::GetInt(key), 2) : 0;
    ShowIcon(_previewButton, mode);
    SetShown(_infoFull, mode == 0);
    SetShown(_infoHidden, mode == 1);
    SetShown(_timeLabel, mode != 2);
    static constexpr float controlsY[3] = {-361.8367f, -412.0f, -457.9f};
    static constexpr float menuY[3] = {-102.9269f, -151.6f, -199.7f};
    MoveMenu(controlsY[mode], menuY[mode], animated ? InfoMove : 0.0f);
}

void Routine::MoveMenu(float controlsY, float menuY, float seconds) {
    auto move = [seconds](platform::GameObject* object, float y) {
        if (!object) return;
        platform::Transform* transform = object->transform();
        // Without a duration the new height is set directly. That is the case on entry and on a
        // preview tap, while the panel's arrival moves the controls in step with it.
        if (seconds <= 0.0f) {
            glm::vec3 position = transform->localPosition();
            position.y = y;
            transform->SetLocalPosition(position);
        } else {
            platform::Tween::LocalMoveY(transform, y, seconds);
        }
    };
    move(_pauseButton.Get(), controlsY);
    move(_playButton.Get(), controlsY);
    for (auto& button : _menuButtons) move(button.Get(), menuY);
    // The menu's expansion returns its buttons here.
    _buttonsOriginalPosition.assign(_menuButtons.size(), menuY);
}

// ---- menu icons and labels ----

void Routine::ShowIcon(const platform::Ref<GameObject>& button, int index) {
    if (!button) return;
    // Icons are numbered from 0 and the first missing number ends the loop, so buttons may have
    // different counts. An index without an icon hides them all.
    for (int i = 0;; ++i) {
        GameObject* icon = button->FindChild(IconName + std::to_string(i));
        if (!icon) break;
        icon->SetActive(i == index);
    }
}

void Routine::ShowLabels(const platform::Ref<GameObject>& button, bool shown) {
    if (!button) return;
    for (int i = 0;; ++i) {
        GameObject* icon = button->FindChild(IconName + std::to_string(i));
        if (!icon) break;
        if (GameObject* label = icon->FindChild("Label")) label->SetActive(shown);
    }
}

void Routine::ShowMenuLabels(bool shown) {
    ShowLabels(_previewButton, shown);
    ShowLabels(_audioButton, shown);
    ShowLabels(_textSizeButton, shown);
    SetShown(_slow25Label, shown);
    SetShown(_slow50Label, shown);
    SetShown(_slow75Label, shown);
    ShowLabels(_bookmarkButton, shown);
}

// ---- captions, sound, text size, slow-down ----

void Routine::OnCCClicked() {
    const std::string key = PerUser(Strings::CCEnabled);
    if (platform::PlayerPrefs::HasKey(key))
        platform::PlayerPrefs::DeleteKey(key);
    else
        platform::PlayerPrefs::SetInt(key, 1);
    ApplyCaptions();
}

void Routine::ApplyCaptions() {
    const bool captions = platform::PlayerPrefs::HasKey(PerUser(Strings::CCEnabled));
    SetShown(_captionsOff, !captions);
    SetShown(_caption, captions);
    SetShown(_captionBackground, captions);
    _friendsBar->PlaceForCaptions(captions);
}

void Routine::OnAudioClicked() {
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_sound_off");
    SessionEvent("button click sound off");
    const std::string countDownKey = PerUser(Strings::CountDownSignals);
    const std::string voiceKey = PerUser(Strings::AudioInstructor);
    // A missing key counts as 1, meaning on. The taps go through three states: both on, then the
    // voice off, then the count-down off too, and the third tap deletes the keys and is back at
    // both on. It also clears the mute of the introduction, which follows the voice setting on
    // entry.
    const int a = platform::PlayerPrefs::HasKey(countDownKey) ? platform::PlayerPrefs::GetInt(countDownKey) : 1;
    const int b = platform::PlayerPrefs::HasKey(voiceKey) ? platform::PlayerPrefs::GetInt(voiceKey) : 1;
    if (a == 1 && b == 1) {
        platform::PlayerPrefs::SetInt(voiceKey, 0);
    } else if (a == 1 && b == 0) {
        platform::PlayerPrefs::SetInt(countDownKey, 0);
    } else {
        platform::PlayerPrefs::DeleteKey(voiceKey);
        platform::PlayerPrefs::DeleteKey(countDownKey);
        platform::PlayerPrefs::DeleteKey(PerUser(Strings::PreloadSourceMuted));
    }
    ShowLabels(_audioButton, true);
    SetAudioIcon();
}

void Routine::SetAudioIcon() {
    const std::string countDownKey = PerUser(Strings::CountDownSignals);
    const std::string voiceKey = PerUser(Strings::AudioInstructor);
    const int a = platform::PlayerPrefs::HasKey(countDownKey) ? platform::PlayerPrefs::GetInt(countDownKey) : 1;
    const int b = platform::PlayerPrefs::HasKey(voiceKey) ? platform::PlayerPrefs::GetInt(voiceKey) : 1;
    // Icon 0 stands for both on, 1 for signals without the voice and 2 for signals off. The two
    // arguments below run in opposite senses: the first is true when the signals are on, the
    // second when the voice is off.
    ShowIcon(_audioButton, a == 1 && b == 1 ? 0 : (a == 1 ? 1 : 2));
    if (auto* v = voice()) v->SetAudioSourceMute(a == 1, b == 0);
}

void Routine::FontSizeButtonClicked() {
    ShowLabels(_textSizeButton, true);
    if (platform::PlayerPrefs::HasKey(Strings::FontSizeIncreased))
        platform::PlayerPrefs::DeleteKey(Strings::FontSizeIncreased);
    else
        platform::PlayerPrefs::SetInt(Strings::FontSizeIncreased, 1);
    ShowIcon(_textSizeButton, platform::PlayerPrefs::HasKey(Strings::FontSizeIncreased) ? 1 : 0);
    ReadFontSize();
    ApplyFontSize();
}

void Routine::ApplyFontSize() {
    // Starts from the parent, so views beside this one change their text size too; a screen
    // without a parent covers its own children. Inactive texts are included, or they would appear
    // later in the old size.
    GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
    for (auto* text : parent->GetComponentsInChildren<FontSizeSettings>(true)) text->SetFont();
}

void Routine::SlowButtonClicked() {
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_slow_down");
    SessionEvent("slow button clicked");
    // Steps through 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0. The new step also replaces a
    // fast pace chosen earlier, and it is kept for later routines only when the user saves
    // settings.
    _slowFactor = (_slowFactor + 1) % 4;
    _customizeRoutineData->SpeedFactor = _slowFactor;
    if (_customizeRoutineData->SaveChecked == 1) platform::PlayerPrefs::SetInt(PerUser(Strings::SpeedFactor), _slowFactor);
    if (_progressionManager) _progressionManager->UpdateSlowFactor(_slowFactor);
    SetShown(_slow25Label, true);
    SetShown(_slow50Label, true);
    SetShown(_slow75Label, true);
    UpdateSlowDownButton();
}

void Routine::UpdateSlowDownButton() {
    const std::string format = platform::Localization::Get("RoutineSpeed/Slower");
    auto slower = [&format](int percent) {
        std::string text = format;
        // The translation marks the place of the number with "{0}"; for the first label it becomes
        // 25. A text without the mark is used unchanged.
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(percent));
        return text;
    };
    if (_slow25Label) _slow25Label->SetText(slower(25));
    if (_slow50Label) _slow50Label->SetText(slower(50));
    if (_slow75Label) _slow75Label->SetText(slower(75));
    for (int i = 0; i < static_cast<int>(_slowButtonIcons.size()); ++i) SetShown(_slowButtonIcons[i], i == _slowFactor);
}

// ---- tour banner ----

void Routine::TourSoundStarted() {
    _friendsBar->Hide();
    if (!_tourBanner) return;
    // The last TourSoundEnded faded these graphics out, so they are brought back before the banner
    // slides in.
    for (auto* graphic : _tourBanner->GetComponentsInChildren<platform::Graphic>(true))
        platform::Tween::Fade(graphic, 1.0f, 0.2f);
    platform::Transform* banner = _tourBanner->transform();
    glm::vec3 position = banner->localPosition();
    position.x = _bannerXMove;
    banner->SetLocalPosition(position);
    _bannerTween.Kill();
    _bannerTween = platform::Tween::LocalMoveX(banner, 0.0f, 1.0f);
}

void Routine::TourSoundEnded(bool) {
    if (_tourBanner) {
        _bannerTween.Kill();
        _bannerTween = platform::Tween::LocalMoveX(_tourBanner->transform(), _bannerXMove, 2.0f);
        platform::Ref<GameObject> banner = _tourBanner;
        // The slide takes 2 seconds, and the fade begins at 1.8 and lasts 0.2, so both end
        // together. The call comes late enough that the banner may be gone, hence the Ref.
        platform::Tween::DelayedCall(1.8f, [banner] {
            if (!banner) return;
            for (auto* graphic : banner->GetComponentsInChildren<platform::Graphic>(true))
                platform::Tween::Fade(graphic, 0.0f, 0.2f);
        });
    }
    ShowRoutineBars();
}

// ---- engine questions ----

bool Routine::PregnancyRoutine() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    if (active && active->name() == CoachTestScene) return false;
    // True for the pregnancy category unless the excepted sport is chosen; the coach test scene is
    // answered with false before the user's choices are read.
    return _customizeRoutineData->ChooseRoutineId == PregnancyCategory &&
           _customizeRoutineData->SelectedSportId != PregnancyExceptSport;
}

void Routine::FirstRoutineChibiRuvi() {
    const std::string key = PerUser(Strings::ReviewOptionsPopUp);
    // The prompt belongs to the very first routine and is shown once per user. In every other case
    // the flag is cleared, so a value from an earlier run does not linger.
    if (_routineData->TotalRoutines != 0 || platform::PlayerPrefs::HasKey(key)) {
        if (_progressionManager) _progressionManager->FirstRoutineShown = false;
        return;
    }
    if (_progressionManager) _progressionManager->FirstRoutineShown = true;
    OnPauseClicked();
    // Stored before the popup opens, so the prompt does not return even if the app is closed while
    // it is showing.
    platform::PlayerPrefs::SetInt(key, 1);
    platform::Ref<Routine> self(this);
    // The popup receives as text whether the information panel is visible.
    const bool panelShown = _infoContainer && _infoContainer->activeSelf();
    // Every answer closes the prompt and plays on.
    Action closed = [self] {
        if (self) self->OnReviewClosed();
    };
    ShowPopup(ScreenName::ReviewOptions, closed, closed, panelShown ? "True" : "False");
}

// ---- focus and the forced volume ----

void Routine::OnApplicationFocus(bool focused) {
    // Only a volume raised by this screen is handled: it goes back to the user's level when the
    // app loses focus and is raised again on return.
    if (!_audioForced || !_audioHandler) return;
    if (focused)
        _audioHandler->ForceAudio();
    else
        _audioHandler->RestoreAudio();
}

void Routine::RestoreForcedAudio() {
    if (!_audioForced) return;
    // Cleared first, so that a later change of focus does not raise the volume again and a second
    // call does nothing.
    _audioForced = false;
    if (_audioHandler) _audioHandler->RestoreAudio();
}

void Routine::SendTestFlag(int flag) {
    if (_routineHandler)
        _routineHandler->SetTestFlag(flag, _testAnchorMapId, _platformSettings ? _platformSettings->BuildVersion : 0);
}
