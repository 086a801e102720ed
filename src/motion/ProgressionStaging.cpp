#include "motion/ProgressionStaging.h"

#include "motion/CameraParameters.h"
#include "motion/HideObjects.h"
#include "motion/IRoutineScreen.h"
#include "motion/ProgressionManager.h"
#include "motion/ProgressionVoice.h"
#include "motion/RoundMat.h"
#include "motion/TourStopLimits.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/BuiltInScenes.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "motion/CoachScenes.h"

#include <algorithm>
#include <cmath>

using platform::GameObject;

namespace {
constexpr float EaseOvershoot = 1.1f;
constexpr float MaximumFieldOfView = 80.0f;
constexpr const char* NoLimitFieldScene = "Pinto";
} // namespace

void ProgressionStaging::Awake() { _manager = GetComponent<ProgressionManager>(); }

HideObjects* ProgressionStaging::hideObjects() const {
    if (!_manager) return nullptr;
    return dynamic_cast<HideObjects*>(_manager->_hideObjects.Get());
}

const std::vector<platform::Ref<GameObject>>& ProgressionStaging::backgrounds() const {
    static const std::vector<platform::Ref<GameObject>> none;
    return _manager ? _manager->_backgroundObject : none;
}

GameObject* ProgressionStaging::ActiveBackground() const {
    const auto& list = backgrounds();
    if (list.empty()) return nullptr;
    const int index = _manager->_backgroundIndex;
    if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) return list[index].Get();
    return list[0].Get();
}

void ProgressionStaging::OnEnable() {
    ProgressionManager* m = manager();
    if (!m) return;
    if (m->_cam) m->_hideObjects = m->_cam->GetComponent<HideObjects>();
    if (m->_skipTourButton) _skipListener = m->_skipTourButton->onClick.AddListener([this] { SkipTour(); });
    if (m->_hideObjects) m->_hideObjects->SetEnabled(false);

    _roomLoadFailed = false;
    m->_loadNewGymHandle = platform::Addressables::LoadSceneAsync(CoachScenes::GymScene,
                                                                  platform::LoadSceneMode::Additive, true, GymLoadPriority);
    m->_loadNewGymHandle->Completed = [self = platform::Ref<ProgressionStaging>(this)] {
        if (self) self->OnInstatiateAsync();
    };

    if (auto healthKit = platform::BuiltInScenes::LoadSceneAsync(CoachScenes::HealthKitScene,
                                                                 platform::LoadSceneMode::Additive))
        StartCoroutine(WaitForOperation(healthKit, [this] { AttachHealthKit(); }));

    if (CaptionFontSettings) m->_increasedFontSize = CaptionFontSettings->GetIncreasedSize();
}

void ProgressionStaging::OnDisable() {
    ProgressionManager* m = manager();
    if (!m) return;
    if (m->_skipTourButton) m->_skipTourButton->onClick.RemoveAllListeners();
    if (auto* voice = GetComponent<ProgressionVoice>()) voice->ClearClipMaps();
    if (m->_loadNewGymHandle) {
        m->_loadNewGymHandle->Completed = nullptr;
        platform::Addressables::UnloadSceneAsync(m->_loadNewGymHandle);
        m->_loadNewGymHandle.reset();
    }
    for (const auto& root : _gymRoots)
        if (root) Destroy(root.Get());
    _gymRoots.clear();
    m->_roomDownloaded = false;
}

void ProgressionStaging::OnInstatiateAsync() {
    ProgressionManager* m = manager();
    if (!m) return;
    platform::Scene* gym = m->_loadNewGymHandle ? m->_loadNewGymHandle->Result().scene() : nullptr;
    if (!gym || !m->_loadNewGymHandle->Succeeded() || m->_backgroundObject.empty() || !m->_backgroundObject[0]) {
        platform::Log::Error("The gym scene did not load: " +
                             (m->_loadNewGymHandle ? m->_loadNewGymHandle->OperationException() : std::string()));
        _roomLoadFailed = true;
        return;
    }
    GameObject* holder = m->_backgroundObject[0].Get();
    for (GameObject* root : gym->GetRootGameObjects()) {
        root->SetParent(holder);
        _gymRoots.emplace_back(root);
    }
    m->_roomDownloaded = true;
    if (auto* mat = holder->GetComponentInChildren<RoundMat>(true)) m->_roundMat = mat->gameObject();
}

void ProgressionStaging::AttachHealthKit() {
    platform::Scene* scene = platform::SceneManager::GetSceneByName(CoachScenes::HealthKitScene);
    if (!scene || !scene->isLoaded()) return;
    GameObject* parent = gameObject()->parent();
    for (GameObject* root : scene->GetRootGameObjects()) root->SetParent(parent);
}

platform::Coroutine ProgressionStaging::WaitForOperation(std::shared_ptr<platform::AsyncOperation> operation,
                                                         std::function<void()> completion) {
    while (operation && !operation->IsDone()) co_await platform::NextFrame();
    if (completion) completion();
}

void ProgressionStaging::Update() { EaseCamera(); }

void ProgressionStaging::EaseCamera() {
    ProgressionManager* m = manager();
    if (!m) return;
    float t = (platform::Time::time() - m->startTime) / m->duration;
    // Past a tenth beyond the move (or no move at all: duration 0) the camera is left to direct settings.
    if (!(t <= EaseOvershoot) || m->_hasEnded) return;
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = t * t * (3.0f - 2.0f * t);
    if (m->_camFieldFrom > 0.0f && m->_cam) m->_cam->fieldOfView = (1 - s) * m->_camFieldFrom + s * m->_camFieldTo;
    ProgressionManager::CameraSetting eased{};
    for (size_t i = 0; i < eased.size(); ++i) eased[i] = (1 - s) * m->camFrom[i] + s * m->camTo[i];
    m->camSetup(eased);
}

void ProgressionStaging::StartMove(const std::array<float, 5>& from, const std::array<float, 5>& to, float seconds) {
    ProgressionManager* m = manager();
    if (!m) return;
    m->startTime = platform::Time::time();
    m->duration = seconds;
    m->camFrom = from;
    m->camTo = to;
}

void ProgressionStaging::SetFieldOfViewMove(float from, float to) {
    if (ProgressionManager* m = manager()) {
        m->_camFieldFrom = from;
        m->_camFieldTo = to;
    }
}

float ProgressionStaging::tourDistance() const { return _manager ? _manager->_distance : 0.0f; }

float ProgressionStaging::tourAngle() const { return _manager ? _manager->_tourAngle : 0.0f; }

float ProgressionStaging::cameraField() const { return _manager ? _manager->_cameraField : 0.0f; }

bool ProgressionStaging::skipTourIntro() const { return _manager && _manager->_skipTourIntro; }

void ProgressionStaging::SkipTour() {
    ProgressionManager* m = manager();
    if (!m) return;
    m->_skipTourIntro = true;
    if (m->_skipTourButton) m->_skipTourButton->SetInteractable(false);
}

void ProgressionStaging::AddBGAssetToList(GameObject* stop, float distance, float tourAngle, float cameraField) {
    ProgressionManager* m = manager();
    if (!m || !stop) return;
    m->_lastStop = stop;
    m->_backgroundObject.emplace_back(stop);

    auto* parameters = stop->GetComponent<CameraParameters>();
    if (parameters) {
        m->_distance = parameters->Distance;
        m->_tourAngle = parameters->Angle;
        m->_cameraField = parameters->CameraField;
    }
    // Values of 0 or more (distance), below 0 (pitch) or 0 and below (field of view) mean none was given.
    const ProgressionVoice* voice = GetComponent<ProgressionVoice>();
    const std::string sceneName = voice ? voice->sceneName() : std::string();
    const auto limits = TourStopLimits::For(sceneName);
    if (distance < 0 && limits) m->_distance = limits->ClampDistance(distance);
    if (tourAngle >= 0 && limits) m->_tourAngle = limits->ClampPitch(tourAngle);
    if (cameraField > 0)
        m->_cameraField = (sceneName == NoLimitFieldScene || cameraField < DefaultFieldOfView)
                              ? DefaultFieldOfView
                              : std::min(cameraField, MaximumFieldOfView);

    m->_lookingTarget = parameters ? parameters->Target.Get() : nullptr;
    if (m->_cam) m->_hideObjects = m->_cam->GetComponent<HideObjects>();
    if (HideObjects* fader = hideObjects()) {
        fader->SetEnabled(true);
        fader->target = m->_lookingTarget;
        fader->ds = m->_distance;
    }
    if (IRoutineScreen* routine = m->routine()) routine->SceneAdded();
}
