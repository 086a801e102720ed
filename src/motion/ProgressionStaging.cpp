/*
 * Stages the scenes and camera around playback. Enabling starts two loads: the gym, whose roots
 * end up under background entry 0, and the health kit scene, whose roots become siblings of this
 * object. The camera settings live in the manager's camera; methods here write them there, and
 * Update eases the camera every frame until playback has ended. A tour stop comes in through
 * AddBGAssetToList, which settles distance, pitch and field of view before the object fader reads
 * them. Without the manager found in Awake, the accessors give null, zero or empty results and
 * nothing is staged.
 */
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
constexpr float MaximumFieldOfView = 80.0f;
constexpr const char* NoLimitFieldScene = "Pinto";
} // namespace

void ProgressionStaging::Awake() { _manager = GetComponent<ProgressionManager>(); }

HideObjects* ProgressionStaging::hideObjects() const {
    // Null also when the camera's component is of another type, so callers test the result.
    if (!_manager) return nullptr;
    return dynamic_cast<HideObjects*>(_manager->camera()._hideObjects.Get());
}

const std::vector<platform::Ref<GameObject>>& ProgressionStaging::backgrounds() const {
    // The list is returned by reference, so the empty stand-by must outlive the call.
    static const std::vector<platform::Ref<GameObject>> none;
    return _manager ? _manager->backgrounds() : none;
}

GameObject* ProgressionStaging::ActiveBackground() const {
    const auto& list = backgrounds();
    if (list.empty()) return nullptr;
    // A non-empty list can only have come from the manager, so it needs no null test here. With
    // two entries, index 3 falls back to entry 0, as does an index whose entry is gone.
    const int index = _manager->BackgroundIndex();
    if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) return list[index].Get();
    return list[0].Get();
}

void ProgressionStaging::OnEnable() {
    ProgressionManager* m = manager();
    if (!m) return;
    ProgressionCamera& camera = m->camera();
    if (camera._cam) camera._hideObjects = camera._cam->GetComponent<HideObjects>();
    if (platform::Button* skip = m->skipTourButton()) _skipListener = skip->onClick.AddListener([this] { SkipTour(); });
    // Fading stays off until a tour stop gives it a target and a distance.
    if (camera._hideObjects) camera._hideObjects->SetEnabled(false);

    _roomLoadFailed = false;
    _loadNewGymHandle = platform::Addressables::LoadSceneAsync(CoachScenes::GymScene,
                                                                  platform::LoadSceneMode::Additive, true, GymLoadPriority);
    // The callback holds a Ref, not a bare pointer, because the load may finish after this
    // component is gone.
    _loadNewGymHandle->Completed = [self = platform::Ref<ProgressionStaging>(this)] {
        if (self) self->OnInstatiateAsync();
    };

    if (auto healthKit = platform::BuiltInScenes::LoadSceneAsync(CoachScenes::HealthKitScene,
                                                                 platform::LoadSceneMode::Additive))
        StartCoroutine(WaitForOperation(healthKit, [this] { AttachHealthKit(); }));

    if (CaptionFontSettings) _increasedFontSize = CaptionFontSettings->GetIncreasedSize();
}

void ProgressionStaging::OnDisable() {
    ProgressionManager* m = manager();
    if (!m) return;
    if (platform::Button* skip = m->skipTourButton()) skip->onClick.RemoveAllListeners();
    if (auto* voice = GetComponent<ProgressionVoice>()) voice->ClearClipMaps();
    if (_loadNewGymHandle) {
        // Dropped before the unload, so a load that finishes late cannot attach a gym to a
        // disabled component.
        _loadNewGymHandle->Completed = nullptr;
        platform::Addressables::UnloadSceneAsync(_loadNewGymHandle);
        _loadNewGymHandle.reset();
    }
    // The roots were moved out from the top of their scene to sit under background entry 0, so
    // they are destroyed one by one; empty Refs are skipped.
    for (const auto& root : _gymRoots)
        if (root) Destroy(root.Get());
    _gymRoots.clear();
    m->SetRoomDownloaded(false);
}

void ProgressionStaging::OnInstatiateAsync() {
    ProgressionManager* m = manager();
    if (!m) return;
    platform::Scene* gym = _loadNewGymHandle ? _loadNewGymHandle->Result().scene() : nullptr;
    const auto& backgrounds = m->backgrounds();
    // Without a handle gym is null, so the first test keeps the second from dereferencing it.
    // Entry 0 must exist too, as it is the parent for the gym's roots.
    if (!gym || !_loadNewGymHandle->Succeeded() || backgrounds.empty() || !backgrounds[0]) {
        platform::Log::Error("The gym scene did not load: " +
                             (_loadNewGymHandle ? _loadNewGymHandle->OperationException() : std::string()));
        // The room is not marked as downloaded on this path; this flag is what ends the wait for
        // it.
        _roomLoadFailed = true;
        return;
    }
    GameObject* holder = backgrounds[0].Get();
    for (GameObject* root : gym->GetRootGameObjects()) {
        root->SetParent(holder);
        _gymRoots.emplace_back(root);
    }
    // Reported only after all roots are attached, so whoever waits for the room finds it whole.
    m->SetRoomDownloaded(true);
    if (auto* mat = holder->GetComponentInChildren<RoundMat>(true)) m->SetRoundMat(mat->gameObject());
}

void ProgressionStaging::AttachHealthKit() {
    platform::Scene* scene = platform::SceneManager::GetSceneByName(CoachScenes::HealthKitScene);
    // The wait before this ends when the operation is done, whether or not it succeeded, so the
    // scene is checked again here.
    if (!scene || !scene->isLoaded()) return;
    GameObject* parent = gameObject()->parent();
    for (GameObject* root : scene->GetRootGameObjects()) root->SetParent(parent);
}

// Polls once per frame. A null operation counts as done, and the completion then runs without
// waiting.
platform::Coroutine ProgressionStaging::WaitForOperation(std::shared_ptr<platform::AsyncOperation> operation,
                                                         std::function<void()> completion) {
    while (operation && !operation->IsDone()) co_await platform::NextFrame();
    if (completion) completion();
}

void ProgressionStaging::Update() { EaseCamera(); }

void ProgressionStaging::EaseCamera() {
    ProgressionManager* m = manager();
    if (!m || m->HasEnded()) return;
    m->camera().Ease(platform::Time::time(), m->BackgroundIndex() != 0);
}

void ProgressionStaging::StartMove(const std::array<float, 5>& from, const std::array<float, 5>& to, float seconds) {
    // The start is stamped with the same clock that EaseCamera passes in; another clock would make
    // the move jump or stall.
    if (ProgressionManager* m = manager()) m->camera().StartMove(from, to, seconds, platform::Time::time());
}

void ProgressionStaging::SetFieldOfViewMove(float from, float to) {
    if (ProgressionManager* m = manager()) {
        m->camera()._camFieldFrom = from;
        m->camera()._camFieldTo = to;
    }
}

float ProgressionStaging::tourDistance() const { return _manager ? _manager->camera()._distance : 0.0f; }

float ProgressionStaging::tourAngle() const { return _manager ? _manager->camera()._tourAngle : 0.0f; }

float ProgressionStaging::cameraField() const { return _manager ? _manager->camera()._cameraField : 0.0f; }

bool ProgressionStaging::skipTourIntro() const { return _manager && _manager->state()._skipTourIntro; }

void ProgressionStaging::SkipTour() {
    ProgressionManager* m = manager();
    if (!m) return;
    // The flag sits in the playback state shared with the sequencer, whose tour clip countdown
    // ends on it. The button is then switched off, so one press is enough.
    m->state()._skipTourIntro = true;
    if (platform::Button* skip = m->skipTourButton()) skip->SetInteractable(false);
}

// Settles the camera in two passes: the stop's own CameraParameters first, then the values passed
// in, which override them where given. A setting that neither provides keeps its present value.
void ProgressionStaging::AddBGAssetToList(GameObject* stop, float distance, float tourAngle, float cameraField) {
    ProgressionManager* m = manager();
    if (!m || !stop) return;
    m->AddTourStop(stop);
    ProgressionCamera& camera = m->camera();

    auto* parameters = stop->GetComponent<CameraParameters>();
    if (parameters) {
        camera._distance = parameters->Distance;
        camera._tourAngle = parameters->Angle;
        camera._cameraField = parameters->CameraField;
    }
    // Values of 0 or more (distance), below 0 (pitch) or 0 and below (field of view) mean none was given.
    const ProgressionVoice* voice = GetComponent<ProgressionVoice>();
    // The voice half stores this name when the tour sounds are requested, so that request must
    // come before the stop is added for its limits to be found.
    const std::string sceneName = voice ? voice->sceneName() : std::string();
    const auto limits = TourStopLimits::For(sceneName);
    // Distance and pitch passed in count only for a scene that has limits; otherwise the values
    // set above stand.
    if (distance < 0 && limits) camera._distance = limits->ClampDistance(distance);
    if (tourAngle >= 0 && limits) camera._tourAngle = limits->ClampPitch(tourAngle);
    // Keeps the field between 60 and 80 degrees: 45 becomes 60, 70 stays 70 and 95 becomes 80. The
    // scene singled out by name gets 60 for any positive value.
    if (cameraField > 0)
        camera._cameraField = (sceneName == NoLimitFieldScene || cameraField < DefaultFieldOfView)
                              ? DefaultFieldOfView
                              : std::min(cameraField, MaximumFieldOfView);

    // Set to null when the stop has no parameters, so the target of an earlier stop is not kept.
    camera._lookingTarget = parameters ? parameters->Target.Get() : nullptr;
    if (camera._cam) camera._hideObjects = camera._cam->GetComponent<HideObjects>();
    if (HideObjects* fader = hideObjects()) {
        fader->SetEnabled(true);
        fader->target = camera._lookingTarget;
        // Must follow the clamping above, since the fader takes the final distance.
        fader->ds = camera._distance;
    }
    if (IRoutineScreen* routine = m->routine()) routine->SceneAdded();
}
