#pragma once
#include "motion/ActorColorSettings.h"
#include "motion/IPoseCollectionReceiver.h"
#include "motion/ProgressionCamera.h"
#include "motion/ProgressionState.h"
#include "motion/model/PoseCollection.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/world/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/base/Color32.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/Material.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ProfileData;
class IProgressionSequencer;
class IRoutineScreen;
class ProgressionActor;
class ProgressionVoice;
class WallShow;

// The playback component of the coach scene: takes in a routine record, prepares its poses and the
// camera, and runs the pose sequencer; stops playback and shows nothing when there is nothing to play.
//
// The other halves of this component are their own classes on the same object, each owning its
// state and using this one's public face: ProgressionStaging (gym loading, tour stops, the per-frame
// camera easing), ProgressionVoice (clip cache, clip fetches and cues) and ProgressionSequencer (the
// pose loop with its opening and closing, an IProgressionSequencer), which works on the playback
// state record this component hands it. The camera rig (ProgressionCamera) and that record are
// held here, since the intake and the stop use them without the other halves. The colours of each
// coach come from the ICoachColors component on the actor's object.
class ProgressionManager : public platform::Component, public IPoseCollectionReceiver {
public:
    using CameraSetting = ProgressionCamera::CameraSetting;
    static constexpr CameraSetting CamStart = ProgressionCamera::CamStart;
    static constexpr CameraSetting CamRest{0, 0, 0, -10, 0};
    static constexpr CameraSetting CamHighFar{180, 45, 1, -5, 0};
    static constexpr CameraSetting CamHighNear{180, 45, 1, -3, 0};
    static constexpr CameraSetting CamLevel{180, 0, 1, -2.8f, 0};
    static constexpr CameraSetting CamClosing{180, 20, 1.1f, -2.8f, 0};
    static constexpr CameraSetting CamCloseUp{180, 0, 1.33f, -1.4f, 0};
    static constexpr CameraSetting CamFlyIn{180, 0, 1, -100, 0};
    // Nearest a pose's camera may come.
    static constexpr float NearestCameraDistance = -3.25f;
    static constexpr int StatusSlots = ProgressionState::StatusSlots;
    // Root map id of the pose held 1 s whatever its hold time.
    static constexpr int OneSecondHoldPose = 1380;

    // The objects set in the coach scene.
    struct SceneParts {
        std::vector<ProgressionActor*> actors;
        platform::GameObject* dalmo = nullptr;
        platform::Button* skipTourButton = nullptr;
        platform::GameObject* cristmasCloth = nullptr;
        platform::GameObject* pregnancyCloth = nullptr;
        std::vector<platform::GameObject*> cristmasCaps;
        std::vector<platform::GameObject*> cristmasClothList;
        platform::Camera* cam = nullptr;
        platform::Transform* camBase = nullptr;
        platform::Canvas* canvas = nullptr;
        // The gym holder, background entry 0.
        platform::GameObject* gym = nullptr;
        WallShow* walls = nullptr;
        platform::GameObject* sportClothes = nullptr;
        platform::Text* infoAnchor = nullptr;
        platform::Text* infoNextAnchor = nullptr;
        platform::Text* infoPoseCounter = nullptr;
        platform::Text* infoPoseCounter1 = nullptr;
        platform::Text* infoCC = nullptr;
    };

    ProgressionManager();
    ~ProgressionManager() override;

    // Before the object wakes.
    void SetSceneParts(const SceneParts& parts);
    // The routine screen to call back while playing; it outlives playback (both live as long as the main scene).
    void SetRoutine(IRoutineScreen* routine) { _routine = routine; }
    IRoutineScreen* routine() const { return _routine; }
    // Unset, the IProgressionSequencer component on this object plays.
    void SetSequencer(std::shared_ptr<IProgressionSequencer> sequencer) { _sequencer = std::move(sequencer); }

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;

    // IPoseCollectionReceiver: the intake.
    int BackgroundIndex() const override { return _backgroundIndex; }
    void SetBackgroundIndex(int index) { _backgroundIndex = index; }
    void PlayProgressionRoutine(PoseCollection pc, int rId, bool rInv) override;
    void NoProgressionRoutine() override;
    void StopProgressionRoutine();

    static PoseCollection& InvertRoutine(PoseCollection& pc);
    void UpdateSlowFactor(int slowFactor);
    void UpdatePoseWithSlowFactor();
    int slowFactor() const { return _slowFactor; }
    static std::vector<Dof> ReorderList(const std::vector<Dof>& pList);
    static bool NeedToPlayStand(int prevPoseId, int currentPoseId);
    static bool NeedExtraSecond(int prevPoseId, int currentPoseId);
    bool RoutineHasWall(const std::vector<Kestrova::Pose>& poses) const;

    bool HasEnded() const { return _state._hasEnded; }
    bool EndSeq() const { return _state.endseq; }
    bool NoProgress() const { return _state._noProgress; }
    bool onHoldStatus() const { return _state.onHold; }
    // The status array itself.
    std::array<std::string, StatusSlots>& currentPose() { return _state.outputData; }
    // The playback state of the routine in play, handed to the sequencer.
    ProgressionState& state() { return _state; }
    const ProgressionState& state() const { return _state; }

    const std::vector<platform::Ref<ProgressionActor>>& Actors() const { return _actors; }
    platform::Camera* cam() const { return _camera._cam.Get(); }
    // The camera rig: its move, its tour-stop values and the camera itself.
    ProgressionCamera& camera() { return _camera; }
    const ProgressionCamera& camera() const { return _camera; }
    bool RoomDownloaded() const { return _roomDownloaded; }
    void SetRoomDownloaded(bool downloaded) { _roomDownloaded = downloaded; }
    bool TourSoundsPlaying() const;
    int ChristmasId() const { return _christmasId; }
    void SetCristmasScene(int scene) { _christmasId = scene; }
    // Anchor ids to anchor names (also the anchors' clip and animator state names).
    static const std::map<int, std::string>& RootMap() { return _rootMap; }
    const std::map<int, std::string>& TriggerdMap() const { return _triggerdMap; }
    const std::vector<int>& PoseRootMapIkOut() const { return _poseRootMapIkOut; }
    bool IsFastBlendPose(int rootMapId) const;
    // The routine being played; null before the first intake.
    PoseCollection* pc() { return _state._pc ? &*_state._pc : nullptr; }
    // The pose playing (or last played), an index into pc()->poses.
    int poseIndex() const { return _state._pcIndex; }
    float expectedLength() const { return _state._expectedLength; }

    // The scene objects set with SetSceneParts, for the other halves; each may be null.
    platform::GameObject* dalmo() const { return _dalmo.Get(); }
    platform::GameObject* sportClothes() const { return _sportClothes.Get(); }
    platform::GameObject* cristmasCloth() const { return _cristmasCloth.Get(); }
    platform::Button* skipTourButton() const { return _skipTourButton.Get(); }
    WallShow* walls() const;
    platform::Text* infoAnchor() const { return _infoAnchor.Get(); }
    platform::Text* infoNextAnchor() const { return _infoNextAnchor.Get(); }
    platform::Text* infoPoseCounter() const { return _infoPoseCounter.Get(); }
    platform::Text* infoPoseCounter1() const { return _infoPoseCounter1.Get(); }
    platform::Text* infoCC() const { return _infoCC.Get(); }
    // Entry 0 the gym holder; entry 1, when present, the tour stop or seasonal scene.
    const std::vector<platform::Ref<platform::GameObject>>& backgrounds() const { return _backgroundObject; }
    // Appends a tour stop to the backgrounds; its mat takes the routine's colour at the next intake.
    void AddTourStop(platform::GameObject* stop);
    // The gym's exercise mat, once the gym is in place.
    platform::GameObject* roundMat() const { return _roundMat.Get(); }
    void SetRoundMat(platform::GameObject* mat) { _roundMat = mat; }
    std::shared_ptr<ProfileData> profileData() const { return _profileData; }

    // The completion event, raised at the end of playback, at a stop and when there is nothing to play.
    int AddProgressionManagerCompleted(std::function<void()> handler);
    void RemoveProgressionManagerCompleted(int id);
    void RaiseProgressionManagerCompleted();

    // The voice source: 0 stop, 1 pause, 2 unpause, 3 play; other values do nothing.
    void AudioManage(int op);
    // Empties the voice's clip cache and fetch list.
    void ClearDownloadedSoundsList();
    // Places the camera rig at once.
    void camSetup(float angleY, float angleX, float py, float dist, float camPose);
    void camSetup(const CameraSetting& setting) { camSetup(setting[0], setting[1], setting[2], setting[3], setting[4]); }
    // The mat colour of the routine in playback.
    platform::Color32 GetMatColor() const;
    // Appends a seasonal scene's holder to the backgrounds and tells the routine screen it is in place.
    void AddChristmassBGAssetToList(platform::GameObject* object);
    // Removes, releases and destroys the second background, when there is one.
    void ReleaseTourScene();
    // The pre-routine view.
    void PlayChibiRuviPreRoutine();
    // The pose sequencer; an empty routine when there is none.
    platform::Coroutine IPlayProgressionRoutine(std::function<void(int)> callback);
    // The sequence started by the last intake still runs.
    bool SequenceRunning() const { return _sequence.IsRunning(); }

    // Set from a pose's instruction until its hold ends.
    inline static bool PauseForAudio = false;
    // The second coach is chosen (set by the routine screens).
    bool SetDalmo = false;
    // Set by the routine screen while its first-routine popup is open.
    bool FirstRoutineShown = false;

    // The coach's shirt material and the camera's starting position, values a scene may set;
    // nothing sets or reads them yet.
    std::shared_ptr<platform::Material> shirtColor;
    int _initialCameraPosition = 0;

    static void ResetStatics() { PauseForAudio = false; }

private:
    IProgressionSequencer* Sequencer() const;
    ProgressionVoice* Voice() const;
    // The flags that would otherwise carry over from one routine into the next.
    void ResetPlaybackFlags();
    void HideBackgrounds();
    void ColourTourStopMat();
    void DressForRoutine();

    std::vector<platform::Ref<ProgressionActor>> _actors;
    platform::Ref<platform::GameObject> _dalmo;
    ProgressionState _state;
    platform::Ref<platform::Button> _skipTourButton;
    platform::Ref<platform::GameObject> _cristmasCloth, _pregnancyCloth;
    std::vector<platform::Ref<platform::GameObject>> _cristmasCaps, _cristmasClothList;
    ProgressionCamera _camera;
    platform::Ref<platform::Canvas> _canvas;
    std::vector<platform::Ref<platform::GameObject>> _backgroundObject;
    int _backgroundIndex = 0;
    std::optional<ActorColorSettings> _matColorSettings;
    platform::Ref<platform::AudioSource> _audioSource;
    std::map<int, std::function<void()>> _completedHandlers;
    int _nextHandlerId = 1;
    platform::Ref<platform::Text> _infoAnchor, _infoNextAnchor, _infoPoseCounter, _infoPoseCounter1, _infoCC;
    platform::Ref<WallShow> _walls;
    IRoutineScreen* _routine = nullptr;
    platform::Ref<platform::GameObject> _sportClothes;
    std::map<int, std::string> _triggerdMap;
    static const std::map<int, std::string> _rootMap;
    int _christmasId = 0;
    std::shared_ptr<ProfileData> _profileData;
    int _slowFactor = 0;
    std::vector<int> _poseRootMapIkOut;
    platform::Ref<platform::GameObject> _lastStop, _roundMat;
    bool _roomDownloaded = false;

    std::shared_ptr<IProgressionSequencer> _sequencer;
    platform::CoroutineHandle _sequence;
    bool _tablesBuilt = false;
};
