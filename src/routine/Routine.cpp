#include "routine/Routine.h"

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
#include "motion/CoachPlaybackScene.h"
#include "motion/HeaderCollection.h"
#include "motion/ProgressionManager.h"
#include "motion/ProgressionStaging.h"
#include "motion/ProgressionVoice.h"
#include "motion/SceneController.h"
#include "platform/Addressables.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/DiContainer.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InstantiateOperation.h"
#include "platform/Log.h"
#include "platform/NextFrame.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/SceneLoadOperation.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/Url.h"
#include "platform/WaitForSeconds.h"
#include "platform/WebRequest.h"
#include "shell/AudioHandler.h"
#include "shell/BlurHelper.h"
#include "shell/ButtonEffect.h"
#include "shell/CloudFolders.h"
#include "shell/InvariantNumber.h"
#include "shell/Strings.h"
#include "shell/TabletDetectorHelper.h"
#include "shell/ViewBuilder.h"
#include "shell/ViewParts.h"

#include <cmath>
#include <cstdio>

namespace {

using platform::GameObject;

void SetShown(const platform::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const platform::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void SessionEvent(const std::string& name) { platform::Services::SessionRecording().SendEvent(name); }

// "Xmas_Day" followed by the day in two digits.
std::string SeasonalSceneName(int day) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", day);
    return std::string("Xmas_Day") + digits;
}

// Every audio source of the loaded scenes that keeps the start waiting: a looping source plays
// for ever and never lets it go.
bool AnySceneAudioPlaying() {
    for (int i = 0; i < platform::SceneManager::sceneCount(); ++i) {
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

    if (!view->FindChild(StartName)) {
        auto* start = ViewBuilder::BouncyButton(StartName, view);
        ViewBuilder::LabelOf(start)->SetText("Routine/Start");
        auto* shine = ViewBuilder::Picture(ShineName, start->gameObject());
        auto* effect = start->gameObject()->AddComponent<ButtonEffect>();
        effect->SetImage(shine->transform());
        start->onClick.AddListener(tapped(&Routine::OnStartClicked));
    }
    _startButton = ViewParts::Part<platform::Button>(view, StartName);
    _startShine = ViewParts::On<ButtonEffect>(_startButton->gameObject());

    _bottomPanel = ViewParts::Child(view, BottomPanelName);
    _ruviWallImage = ViewParts::Child(view, RuviWallName);
    _dalmoWallImage = ViewParts::Child(view, DalmoWallName);
    for (int i = 0; i < 3; ++i) {
        _ruviBackgroundImages[i] = ViewParts::Child(view, RuviImageName + std::to_string(i));
        _dalmoBackgroundImages[i] = ViewParts::Child(view, DalmoImageName + std::to_string(i));
    }

    _controls = ViewParts::Child(view, ControlsName);
    _slowDownButton = ViewParts::Part<platform::Button>(_controls.Get(), SlowDownName)->gameObject();
    _inactivityButton = ViewParts::Part<platform::Button>(view, InactivityName)->gameObject();
    _playButton = ViewParts::Part<platform::Button>(view, PlayName)->gameObject();
    _pauseButton = ViewParts::Part<platform::Button>(view, PauseName)->gameObject();
    _captionsButton = ViewParts::Part<platform::Button>(_controls.Get(), CaptionsName)->gameObject();
    _captionsOff = ViewParts::Child(_captionsButton.Get(), CaptionsOffName);
    _captionBackground = ViewParts::Child(view, CaptionBackgroundName);
    _routineBars = ViewParts::Child(view, RoutineBarsName);

    _tourBanner = ViewParts::Child(view, TourBannerName);
    _tourLabel = ViewParts::Part<platform::Text>(_tourBanner.Get(), TourLabelName);
    _cityLabel = ViewParts::Part<platform::Text>(_tourBanner.Get(), CityLabelName);
    _stopLabel = ViewParts::Part<platform::Text>(_tourBanner.Get(), StopLabelName);
    _badgesBackground = ViewParts::Child(view, BadgesBackgroundName);

    _preloadSource = ViewParts::On<platform::AudioSource>(view);

    ScreenBase::Awake();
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

ProgressionVoice* Routine::voice() const {
    return _progressionManager ? _progressionManager->GetComponent<ProgressionVoice>() : nullptr;
}

ProgressionStaging* Routine::staging() const {
    return _progressionManager ? _progressionManager->GetComponent<ProgressionStaging>() : nullptr;
}

platform::GameObject* Routine::LocationParent() {
    if (_locations) return _locations.Get();
    GameObject* root = GameObject::Find(CoachPlaybackScene::RootName);
    if (!root) return nullptr;
    _locations = ViewParts::Child(root, LocationsName);
    return _locations.Get();
}

std::string Routine::PerUser(const std::string& key) const {
    return Strings::UserKey(key, _profileData ? _profileData->email : std::string());
}

bool Routine::CoachIsDalmo() const { return _customizeRoutineData && _customizeRoutineData->Dalmo; }

// ---- phases ----

void Routine::InitializeScreenMenu() {
    const bool building = _routineState == RoutineState::ImAllSet;
    const bool playing = _routineState == RoutineState::Routine;
    const bool captions = platform::PlayerPrefs::HasKey(PerUser(Strings::CCEnabled));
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

    _bannerXMove = static_cast<float>(platform::Screen::width());
    if (_tourBanner) {
        glm::vec3 position = _tourBanner->transform()->localPosition();
        position.x = _bannerXMove;
        _tourBanner->transform()->SetLocalPosition(position);
    }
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

void Routine::RoutineScreenInicialization() {
    SetShown(_routineBars, false);
    if (platform::PlayerPrefs::HasKey(PerUser(Strings::AudioInstructor)))
        platform::PlayerPrefs::SetInt(PerUser(Strings::PreloadSourceMuted), 1);
    ApplyPreloadMute();
    SetShown(_badgesBackground, false);
}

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
    _previousScreen = gotoScreenSignal.PreviousScreenName;
    if (_previousScreen == ScreenName::LengthOfTime) _customizeRoutineData->Dalmo = false;
    if (_progressionManager) _progressionManager->SetDalmo = _customizeRoutineData->Dalmo;

    _tourSceneinstatiated = false;
    if (auto* v = voice()) v->ResetTourSounds();
    _getRoutineError = false;
    _preRoutineTextEnded = false;
    _roomFailureShown = false;
    _routineState = RoutineState::ImAllSet;
    InitializeScreenMenu();

    StartBackgroundChain();

    if (_notificationHandler) _notificationHandler->LogEvent("build_routine_screen");
    SessionEvent("build routine screen");

    if (_routineData->PreLoadSound.empty()) _preRoutineTextEnded = true;
    StopCoroutine(_preRoutineTextRoutine);
    StartCoroutine(Co_StreamPreRoutineSound(_routineData->PreLoadSound, false));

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

    _gotNewRoutine = false;
    if (_preRoutineText) _preRoutineText->SetText("");
    _routinehasWall = false;

    RequestRoutine();

    _inProgress = false;
    if (_progressionManager)
        if (auto* camera = _progressionManager->cam()) camera->orthographic = false;

    IsActive = true;

    const int speed = _customizeRoutineData->SpeedFactor;
    _slowFactor = speed < CustomizeRoutineData::FastPacedSpeed ? speed : 0;
    if (_progressionManager) _progressionManager->UpdateSlowFactor(_slowFactor);
}

void Routine::RequestRoutine() {
    if (!_routineHandler) return;
    _awaitingRoutine = true;
    platform::Ref<Routine> self(this);
    auto answer = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnGetRoutineResponse(success, message, error);
    };
    const int version = _platformSettings ? _platformSettings->BuildVersion : 0;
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
    if (!success || _toursData->SelectedStopId == GymStopId) {
        ContinueToRuviGym();
        return;
    }
    _customizeRoutineData->BcGroundId = 1;
    if (_stopLabel) _stopLabel->SetText(_toursData->SelectedStatueName);
    if (_cityLabel) _cityLabel->SetText(_toursData->SelectedCityName);
    if (_tourLabel) _tourLabel->SetText(_toursData->SelectedTourName);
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
    if (_progressionManager) _progressionManager->ReleaseTourScene();
    auto operation = platform::Addressables::InstantiateAsync(_toursData->SelectedSceneName, LocationParent());
    while (!operation->IsDone()) co_await platform::NextFrame();
    OnInstatiateAsync(operation->Succeeded() ? operation->Result() : nullptr);
}

void Routine::OnInstatiateAsync(platform::GameObject* stop) {
    ProgressionStaging* stage = staging();
    if (!stop || !stage) {
        platform::Log::Warning("Routine: the tour stop \"" + _toursData->SelectedSceneName +
                               "\" could not be placed; the routine runs in the gym");
        if (stop) platform::Addressables::ReleaseInstance(stop);
        FallBackToGym();
        return;
    }
    stop->SetActive(false);
    stage->AddBGAssetToList(stop, _toursData->CameraDistance, _toursData->CameraAngle, _toursData->CameraFieldOfView);
}

void Routine::ContinueToRuviGym() {
    _customizeRoutineData->BcGroundId = 0;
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
    if (!object || !_progressionManager) {
        platform::Log::Warning("Routine: the seasonal asset could not be placed; the routine runs in the gym");
        if (object) platform::Addressables::ReleaseInstance(object);
        FallBackToGym();
        return;
    }
    object->SetActive(false);
    _progressionManager->AddChristmassBGAssetToList(object);
}

platform::Coroutine Routine::Co_LoadSeasonalScene(std::string key) {
    auto handle = platform::Addressables::LoadSceneAsync(key, platform::LoadSceneMode::Additive, true, 100);
    _cristmasHandle = handle;
    while (!handle->IsDone()) co_await platform::NextFrame();
    OnInstatiateCristmasAsync(handle);
}

void Routine::OnInstatiateCristmasAsync(const std::shared_ptr<platform::SceneLoadOperation>& handle) {
    platform::Scene* scene = handle && handle->Succeeded() ? handle->Result().scene() : nullptr;
    if (!scene || !scene->isLoaded() || !_progressionManager) {
        platform::Log::Warning("Routine: the seasonal scene did not load; the routine runs in the gym");
        if (handle && handle->Succeeded()) platform::Addressables::UnloadSceneAsync(handle);
        _cristmasHandle.reset();
        FallBackToGym();
        return;
    }
    platform::SceneManager::SetActiveScene(scene);
    _cristmasSceneLoaded = true;
    GameObject* parent = GameObject::Create(SeasonalParentName, LocationParent());
    for (GameObject* root : scene->GetRootGameObjects()) root->SetParent(parent);
    _progressionManager->AddChristmassBGAssetToList(parent);
    SceneAdded();
}

void Routine::ReleaseCristmasScene() {
    if (!_cristmasSceneLoaded) return;
    if (_cristmasHandle) platform::Addressables::UnloadSceneAsync(_cristmasHandle);
    _cristmasHandle.reset();
    _cristmasSceneLoaded = false;
}

void Routine::FallBackToGym() {
    _customizeRoutineData->BcGroundId = 0;
    _tourSceneinstatiated = true;
}

// ---- pre-routine voice and text ----

platform::Coroutine Routine::Co_StreamPreRoutineSound(std::string soundName, bool prepText) {
    if (soundName.empty()) co_return;
    std::string folder = CloudFolders::Greet();
    if (_progressionManager && _progressionManager->SetDalmo) folder = CloudFolders::ForSecondCoach(folder);
    if (!EndsWith(soundName, ".mp3")) soundName += ".mp3";
    if (!prepText && _preRoutineText) _preRoutineText->SetText(_routineData->PreLoadText);

    auto request = platform::WebRequest::GetAudioClip(folder + platform::Url::EncodePath(soundName));
    co_await *request;
    if (request->ClipResult().Length <= 0.0f)
        platform::Log::Warning("Routine: pre-routine clip \"" + soundName + "\" is empty: " + request->ErrorText());
    auto clip = std::make_shared<platform::AudioClip>(request->ClipResult());
    if (!_getRoutineError && _preloadSource) {
        _preloadSource->clip = clip;
        _preloadSource->Play();
    }
    if (!prepText) {
        StopCoroutine(_preRoutineTextRoutine);
        _preRoutineTextRoutine = StartCoroutine(DisplayPreRoutineText(clip->Length));
    }
}

platform::Coroutine Routine::DisplayPreRoutineText(float audioLength) {
    _lateLoad = false;
    const float wait = audioLength + PreRoutineTextTail;
    if (_slider) {
        _slider->gameObject()->SetActive(true);
        _slider->SetValueWithoutNotify(0.0f);
        platform::Ref<platform::Slider> slider = _slider;
        _buildTween.Kill();
        _buildTween = platform::Tween::To([slider] { return slider ? slider->value() : 0.0f; },
                                          [slider](float v) {
                                              if (slider) slider->SetValue(v);
                                          },
                                          1.0f, wait);
        _buildTween.SetTarget(_slider.Get());
    }
    co_await platform::WaitForSeconds(wait);

    // The background must be in place as well, or playback would start in front of nothing.
    if (_isLoaded && _tourSceneinstatiated)
        RevealStartButton();
    else
        _lateLoad = true;
    _preRoutineTextEnded = true;

    StopCoroutine(_secondClip);
    std::string clip;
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
    if (_routineState == RoutineState::ImAllSet) _buildRoutineProgressBarAmount = 0.0f;
}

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

    if (!success) {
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

    _soundsDownloaded = false;
    _gotNewRoutine = true;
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
}

void Routine::ShowRoutineError(const std::string& message, ErrorTypes type, Action callback, bool newDesign) {
    HideLoading();
    if (callback)
        ShowError(message, type, std::move(callback), newDesign);
    else
        ShowError(message, type, newDesign);
}

void Routine::LeaveForHome() { GoToScreen(ScreenName::Home, ScreenName::Routine); }

void Routine::DownloadRoutineSounds() {
    ProgressionVoice* v = voice();
    if (!v || !_progressionManager) {
        platform::Log::Warning("Routine: no voice to fetch the routine's clips with");
        Loader(false);
        return;
    }
    _progressionManager->ClearDownloadedSoundsList();
    HeaderCollection header = HeaderCollection::Read(_routineHandler ? _routineHandler->jdata : std::string());
    if (!header.routine) {
        Loader(false);
        return;
    }
    for (const ProgressionVoice::ClipRequest& clip : ProgressionVoice::RoutineClipSet(*header.routine))
        StartCoroutine(v->Co_DownloadRoutineSound(clip.name, clip.folder));
}

void Routine::Loader(bool show) {
    if (!show) _soundsDownloaded = true;
}

// ---- build counter and Start ----

void Routine::Update() {
    if (IsActive) BuildStep();
    if (IsActive && _progressStart && _routineHandler && _routineHandler->hasdata && _progressionManager &&
        _progressionManager->RoomDownloaded() && _sceneController) {
        _progressStart = false;
        _sceneController->StartProgression(_routineHandler->jdata, _customizeRoutineData->BcGroundId);
    }
    ScreenBase::Update();
}

bool Routine::ReadyToStart() const {
    return _gotNewRoutine && !_getRoutineError && _soundsDownloaded && _tourSceneinstatiated &&
           _progressionManager && _progressionManager->RoomDownloaded();
}

void Routine::BuildStep() {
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
        if (_tourSceneinstatiated && _gotNewRoutine && _soundsDownloaded && _progressionManager &&
            _progressionManager->RoomDownloaded())
            _isLoaded = true;
    }
    if (_isLoaded) {
        _buildRoutineProgressBarAmount +=
            (_buildRoutineprogressBarTargetAmount - _buildRoutineProgressBarAmount) * 0.1f;
        if (_buildRoutineProgressBarAmount >= _buildRoutineprogressBarTargetAmount && !_buttonAnimationPlay) {
            if (_routineState == RoutineState::ImAllSet && !_routinehasWall && _lateLoad && _tourSceneinstatiated) {
                RevealStartButton();
                _lateLoad = false;
            }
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
    StopBuildRoutines();
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_start_routine");
    SessionEvent("button click start routine");
    platform::Ref<Routine> self(this);
    ViewBuilder::Bounce(_startButton.Get(), [self] {
        if (self) self->CheckForAudio();
    });
}

void Routine::CheckForAudio() {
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
    if (_audioHandler) _audioHandler->ForceAudio();
    StartButtonCallback();
}

void Routine::AudioNo() {
    IsActive = true;
    StartButtonCallback();
}

void Routine::StartButtonCallback() {
    StopPreRoutineAudio();
    if (_previousScreen == ScreenName::LengthOfTime) platform::PlayerPrefs::SetInt(PerUser(Strings::OnBoardingSeen), 1);
    ContinueToRoutine();
    if (BlurHelper::BlurInstance) BlurHelper::BlurInstance->SetBlurAlpha(false);
    if (_toursData->SelectedStopId == GymStopId) ShowRoutineBars();
}

void Routine::ShowRoutineBars() { SetShown(_routineBars, true); }

void Routine::ContinueToRoutine() {
    SessionEvent("routine start");
    StopPreRoutineAudio();
    if (_startButton) _startButton->SetInteractable(false);
    StopCoroutine(_startWait);
    _startWait = StartCoroutine(Co_ContinueToRoutine());
}

platform::Coroutine Routine::Co_ContinueToRoutine() {
    _startClicked = true;
    // A clip still speaking would talk over the coach; a looping one never ends, and no wait is endless.
    const float waitUntil = platform::Time::unscaledTime() + SilenceWaitLimit;
    while (AnySceneAudioPlaying() && platform::Time::unscaledTime() < waitUntil) co_await platform::NextFrame();
    _startClicked = false;

    if (_routineHandler) {
        _routineHandler->OnSendRoutineStartedResponse = [](bool, const std::string&) {};
        const int minutes = _routineData->SelectedMinutes != 0 ? _routineData->SelectedMinutes
                                                               : _routineData->PickedRoutineLength / 60;
        _routineHandler->SendRoutineStarted(minutes);
    }

    const auto now = platform::Clock::UtcNow();
    _routineData->StartDateOfRoutine = RoundTripTime::FromUtc(now);
    _routineData->StartDateOfRoutineLocal = RoundTripTime::FromLocal(
        now, std::chrono::duration_cast<std::chrono::minutes>(
                 std::chrono::seconds(platform::Services::TimeZone().UtcOffsetSeconds())));
    platform::PlayerPrefs::SetString(Strings::StartRoutineDateTime, _routineData->StartDateOfRoutine->Format());
    platform::PlayerPrefs::SetString(Strings::StartRoutineDateTimeLocal,
                                     _routineData->StartDateOfRoutineLocal->Format());

    _badgesData->WonBadges.clear();

    _progressStart = true;
    _inProgress = true;
    _progressEnd = false;
    _routineData->CurrentMinutes = 0;
    _progressTime = 0.0f;

    platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);

    _routineState = RoutineState::Routine;
    InitializeScreenMenu();
    SetShown(_startButton, false);
    if (!_routinehasWall) ShowCoachImage(2);
}

// ---- leaving ----

void Routine::OnBackClicked() {
    if (!IsActive || _routineState != RoutineState::ImAllSet) return;
    _awaitingRoutine = false;
    if (_progressionManager)
        if (auto* camera = _progressionManager->cam()) camera->orthographic = true;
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
    GoToScreen(ScreenName::Home, ScreenName::Routine);
}

void Routine::TryAgain() { GoToScreen(ScreenName::Routine); }
void Routine::GoToBody() { GoToScreen(ScreenName::RoutineBody); }
void Routine::GoToPoses() { GoToScreen(ScreenName::RoutinePoses); }

void Routine::FirstRoutineChibiRuvi() {
    if (_progressionManager) _progressionManager->FirstRoutineShown = false;
}
