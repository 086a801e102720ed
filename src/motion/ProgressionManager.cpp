/*
 * Prepares a routine's poses, camera, clothes and scene, then starts the coroutine that plays
 * them. PlayProgressionRoutine cuts off whatever still runs, edits the pose collection, stores it
 * in _state and hands _state to the sequencer. StopProgressionRoutine and NoProgressionRoutine end
 * playback, put the camera at rest and notify the completion handlers. _backgroundObject and
 * _backgroundIndex are shared by these paths: entry 0 is the gym when one was given, later entries
 * are added scenes, and a nonzero index counts as a tour stop for the camera.
 */
#include "motion/ProgressionManager.h"

#include "backend/ProfileData.h"
#include "motion/ICoachColors.h"
#include "motion/IProgressionSequencer.h"
#include "motion/IRoutineScreen.h"
#include "motion/IkControl.h"
#include "motion/ProgressionActor.h"
#include "motion/ProgressionVoice.h"
#include "motion/WallShow.h"
#include "platform/assets/Addressables.h"
#include "platform/base/ColorUtility.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/world/Renderer.h"
#include "platform/runtime/Time.h"
#include "platform/base/TypeName.h"
#include "shell/screens/BlurHelper.h"

#include <set>
#include <utility>

using platform::GameObject;
using platform::Ref;

// Anchor id to name; there is no entry for 9. The transition rules below compare these exact
// names, so renaming one here without changing them there silently disables its rule.
const std::map<int, std::string> ProgressionManager::_rootMap{
    {0, "Additional"}, {1, "Standing"},     {2, "TPose"},         {3, "Arms up"},      {4, "Straddle T"},
    {5, "Touch Toes"}, {6, "Lunge Left"},   {7, "Plank"},         {8, "Cat"},          {10, "Knee Sit"},
    {11, "Diamond Sit"}, {12, "L Sit"},     {13, "Straddle Sit"}, {14, "Cobra"},       {15, "Dead Man"},
    {16, "Arms behind back"}, {17, "Lunge Right"},
};

namespace {

// Trigger names by anchor id, with none for 8 and 9. Start copies the table into _triggerdMap.
const std::map<int, std::string>& GreetingTriggers() {
    static const std::map<int, std::string> triggers{
        {1, "ChickenDanceTrigger"}, {2, "Greetings_01Trigger"}, {3, "HearTrigger"},       {4, "Greetings_03Trigger"},
        {5, "Greetings_05Trigger"}, {6, "ShoulderWaveTrigger"}, {7, "Greetings_07Trigger"}, {10, "CelebrationTrigger"},
        {11, "BowTrigger"},         {12, "Greetings_02Trigger"}, {13, "Greetings_06Trigger"}, {14, "MrUniverseTrigger"},
        {15, "HuntRabbitTrigger"},  {16, "PinkyIndexTrigger"},  {17, "ThumbTouchTrigger"},
    };
    return triggers;
}

// Pose ids that blend fast from the outset. Start copies them into _poseRootMapIkOut, which
// PlayProgressionRoutine then extends with ids it finds through FastBlendTensions.
const std::vector<int>& FastBlendSeed() {
    static const std::vector<int> seed{
        7207, 4401, 6572, 6573, 6574, 6750, 6751, 6752, 1785, 1786, 1787, 6600, 6601, 6602, 3404, 5599, 5600, 5601,
        5602, 2811, 2812, 2813, 2814, 3435, 3436, 3437, 6635, 6636, 6637, 6711, 6712, 6713, 6836, 6837, 6838, 4385,
        4402, 4403, 4815, 4816, 4817, 4855, 4856, 4857, 4975, 4976, 4977, 5015, 5016, 5017, 5055, 5056, 5057, 5397,
        5398, 5399, 5427, 5428, 5429,
    };
    return seed;
}

// One tension entry, matched against the first two movement values of a Dof.
struct TensionPair {
    float code, point;
};

// A pose whose tensions hold both halves of one of these pairs blends its hands in fast.
const std::vector<std::pair<TensionPair, TensionPair>>& FastBlendTensions() {
    // Both halves must occur in the same pose, in whichever order and in separate entries: {7, 3}
    // together with {12, 3} matches, while {7, 3} with {12, 1} does not.
    static const std::vector<std::pair<TensionPair, TensionPair>> pairs{
        {{7, 3}, {12, 3}}, {{7, 1}, {12, 1}}, {{9, 2}, {13, 2}}, {{7, 2}, {12, 2}}, {{9, 2}, {13, 3}}, {{7, 4}, {12, 4}},
    };
    return pairs;
}

// Compares the floats exactly and ignores the joint name. Entries with fewer than two movement
// values are skipped, which keeps the indexing in range.
bool HasTension(const Kestrova::Pose& pose, TensionPair tension) {
    for (const Dof& dof : pose.dof)
        if (dof.movement.size() >= 2 && dof.movement[0] == tension.code && dof.movement[1] == tension.point)
            return true;
    return false;
}

// Outer key is the anchor being left, the set holds the anchors being entered. The relation is
// one-way: Cat to TPose is listed, but TPose has no row of its own.
const std::map<std::string, std::set<std::string>>& ThroughStanding() {
    static const std::set<std::string> fromSeated{"TPose", "Arms up", "Straddle T", "Touch Toes", "Lunge Left",
                                                  "Arms behind back", "Lunge Right"};
    static const std::map<std::string, std::set<std::string>> table{
        {"Touch Toes", {"TPose", "Arms up", "Straddle T"}},
        {"Lunge Left", {"TPose", "Arms up", "Straddle T", "Touch Toes", "Arms behind back", "Lunge Right"}},
        {"Plank", {"TPose", "Arms up", "Straddle T", "Touch Toes", "Arms behind back"}},
        {"Cat", fromSeated},
        {"Knee Sit", fromSeated},
        {"Diamond Sit", fromSeated},
        {"L Sit", fromSeated},
        {"Straddle Sit", fromSeated},
        {"Cobra", fromSeated},
        {"Dead Man", fromSeated},
        {"Lunge Right", {"TPose", "Arms up", "Straddle T", "Touch Toes", "Lunge Left", "Arms behind back"}},
    };
    return table;
}

// "" for an id outside the anchor table.
std::string AnchorName(int id) {
    auto found = ProgressionManager::RootMap().find(id);
    return found == ProgressionManager::RootMap().end() ? std::string() : found->second;
}

// Factor for delay_root only; the hold time grows by addition instead, in
// UpdatePoseWithSlowFactor.
float SlowMultiplier(int slowFactor) {
    switch (slowFactor) {
    case 1: return 1.75f;
    case 2: return 3.0f;
    case 3: return 4.75f;
    default: return 1.0f;
    }
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Both ends count, so 1 and 20 are winter while 0 and 21 are not. HalloweenId lies just outside,
// so that season gets no winter clothes and only changes the flag passed to SetColor.
bool IsWinter(int christmasId) { return christmasId >= 1 && christmasId <= 20; }

constexpr int HalloweenId = 21;

} // namespace

ProgressionManager::ProgressionManager() = default;
ProgressionManager::~ProgressionManager() = default;

// Rebuilds the background list from scratch, so scenes added earlier leave it without being
// released here. With no gym given the list starts empty, and the first scene added then takes
// index 0.
void ProgressionManager::SetSceneParts(const SceneParts& parts) {
    _actors.assign(parts.actors.begin(), parts.actors.end());
    _dalmo = parts.dalmo;
    _skipTourButton = parts.skipTourButton;
    _cristmasCloth = parts.cristmasCloth;
    _pregnancyCloth = parts.pregnancyCloth;
    _cristmasCaps.assign(parts.cristmasCaps.begin(), parts.cristmasCaps.end());
    _cristmasClothList.assign(parts.cristmasClothList.begin(), parts.cristmasClothList.end());
    _camera._cam = parts.cam;
    _camera._camBase = parts.camBase;
    _canvas = parts.canvas;
    _backgroundObject.clear();
    if (parts.gym) _backgroundObject.emplace_back(parts.gym);
    _walls = parts.walls;
    _sportClothes = parts.sportClothes;
    _infoAnchor = parts.infoAnchor;
    _infoNextAnchor = parts.infoNextAnchor;
    _infoPoseCounter = parts.infoPoseCounter;
    _infoPoseCounter1 = parts.infoPoseCounter1;
    _infoCC = parts.infoCC;
}

void ProgressionManager::Construct(platform::DiContainer& container) { _profileData = container.TryResolve<ProfileData>(); }

void ProgressionManager::Awake() {
    _audioSource = GetComponent<platform::AudioSource>();
    _state.endseq = false;
}

// Resets camera and state, then checks the actors. Empty references are dropped first, so a list
// holding nothing but empty slots also counts as having no actor and the component destroys
// itself.
void ProgressionManager::Start() {
    _camera.startTime = platform::Time::time();
    _camera.camRot = 0;
    _state.poseTime.clear();
    _camera.camFrom = CamStart;
    _camera.camTo = CamStart;
    _camera.duration = 1.5f;

    std::erase_if(_actors, [](const Ref<ProgressionActor>& actor) { return !actor; });
    if (_actors.empty()) {
        platform::Log::Warning("No actor assigned to " + gameObject()->name() + ". Destroying " +
                               platform::TypeName<ProgressionManager>() + ".");
        // The return is needed because Destroy does not end this call; without it the setup below
        // would still run.
        Destroy(this);
        return;
    }
    for (const auto& actor : _actors) actor->SetWallInstance(_walls.Get());

    _state.onHold = false;
    _state.outputData.fill({});
    _state.inAudio = false;
    _backgroundIndex = 0;

    // Filled once per component: PlayProgressionRoutine appends to the fast-blend list, and
    // assigning the seed again would drop the ids learned from earlier routines.
    if (!_tablesBuilt) {
        _triggerdMap = GreetingTriggers();
        _poseRootMapIkOut = FastBlendSeed();
        _tablesBuilt = true;
    }
    _matColorSettings = ActorColorSettings::Load("MatColorSettings");
}

// Shared by starting and both ways of stopping. Clearing _rotate matters to the camSetup calls
// that follow it: with the flag off the pivot stands at x 0, z 0 even if the background index
// still names a tour stop.
void ProgressionManager::ResetPlaybackFlags() {
    _state.endseq = false;
    if (ProgressionVoice* voice = Voice()) voice->SetTourSoundPlaying(false);
    _state._skipTourIntro = false;
    _camera._rotate = false;
    _state.onHold = false;
    _state.inAudio = false;
    PauseForAudio = false;
}

// Takes the collection by value, so the edits below work on this call's own copy. Order matters:
// poses are adjusted, the unslowed times are saved, the collection moves into _state, and only
// then do the slow factor, the clothes and the mat colour read it from there.
void ProgressionManager::PlayProgressionRoutine(PoseCollection pc, int rId, bool rInv) {
    // One routine plays at a time: a sequence still running is cut off first, with every routine it
    // started here (a pose driver may still hold the last routine's poses), and nothing of the last
    // routine carries into this one's status.
    StopAllCoroutines();
    ResetPlaybackFlags();
    _state.outputData.fill({});

    for (Kestrova::Pose& pose : pc.poses) {
        // Raises a distance below the limit to the limit. A pose with three or fewer camera values
        // has no distance and is left alone.
        if (pose.camera.size() > 3 && pose.camera[3] < NearestCameraDistance) pose.camera[3] = NearestCameraDistance;
        for (const auto& [first, second] : FastBlendTensions()) {
            if (HasTension(pose, first) && HasTension(pose, second)) {
                // The id may be added again by another pose or a later routine; IsFastBlendPose
                // only needs one match. The break stops a pose that fits several pairs from adding
                // its id more than once.
                _poseRootMapIkOut.push_back(pose.root_map_id);
                break;
            }
        }
    }
    if (rInv) InvertRoutine(pc);

    // Keeps the unslowed hold time and root delay of each pose, at the same index as in the
    // collection, as the base for every later change of slow factor.
    _state._pcOriginal.emplace();
    _state._expectedLength = 0;
    for (Kestrova::Pose& pose : pc.poses) {
        // Set before the copy is taken, so the slow factor adds to this 1: at setting 2 the pose
        // holds for 3.
        if (pose.root_map_id == OneSecondHoldPose) pose.holdtime = 1;
        Kestrova::Pose original;
        original.delay_root = pose.delay_root;
        original.holdtime = pose.holdtime;
        _state._pcOriginal->push_back(std::move(original));
        _state._expectedLength += pose.length;
    }

    // pc is moved from here; the code below must read _state._pc.
    _state._pc = std::move(pc);
    UpdatePoseWithSlowFactor();

    _state._hasEnded = false;
    _state.routineId = rId;
    _camera.startTime = platform::Time::time();
    if (_camera._cam) {
        _camera._cam->fieldOfView = 60;
        _camera._cam->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    _camera.duration = 2;

    const ProgressionVoice* voice = Voice();
    if (voice && voice->HasTourClip(0) && _backgroundIndex != 0) {
        _camera.camFrom = CamHighFar;
        _camera.camTo = {180, _camera._tourAngle, 1, _camera._distance, 0};
    } else {
        _camera.camFrom = CamHighNear;
        _camera.camTo = CamLevel;
        _camera.camRot = 0;
    }
    camSetup(_camera.camTo);

    _state.poseTime.clear();
    if (_camera._cam) _camera._cam->clearFlags = platform::CameraClearFlags::Skybox;
    HideBackgrounds();

    // The tour number serves as index into _backgroundObject. It comes from the routine and may
    // lie past the end of the list, hence the range checks where playback stops.
    _backgroundIndex = _state._pc->tour;

    // Needs _state._pc, since both the clothes and GetMatColor depend on the routine's clothes
    // list.
    DressForRoutine();
    platform::Color32 matColor = GetMatColor();
    for (const auto& actor : _actors) {
        if (!actor) continue;
        if (auto* colors = actor->GetComponent<ICoachColors>())
            colors->SetColor(_christmasId == HalloweenId, platform::Random::Range(0, 3), matColor, _roundMat.Get());
    }
    ColourTourStopMat();
    if (_canvas) _canvas->SetPlaneDistance(1);

    // Started last, when the state it receives is complete. The callback ignores its argument and
    // only marks the routine as ended.
    _sequence = StartCoroutine(IPlayProgressionRoutine([this](int) { _state._hasEnded = true; }));
}

// Switches the seasonal cloth off first and on again only in winter, so a routine played after the
// season does not keep it. The separate pieces show only if the routine brings no clothes of its
// own and SetDalmo is off.
void ProgressionManager::DressForRoutine() {
    bool pregnancy = _routine && _routine->PregnancyRoutine();
    SetActive(_pregnancyCloth, pregnancy && !SetDalmo);
    SetActive(_cristmasCloth, false);
    bool winter = IsWinter(_christmasId);
    if (_cristmasCaps.size() > 2) SetActive(_cristmasCaps[2], winter);
    if (!winter) return;
    SetActive(_cristmasCloth, true);
    if (!_cristmasCaps.empty()) SetActive(_cristmasCaps[0], !SetDalmo);
    bool pieces = !SetDalmo && _state._pc && _state._pc->clothes.empty();
    for (const auto& piece : _cristmasClothList) SetActive(piece, pieces);
}

// Tries the names in order and colours the first child found. Without a tour stop, mat, renderer
// or material nothing happens.
void ProgressionManager::ColourTourStopMat() {
    if (!_lastStop) return;
    GameObject* mat = nullptr;
    for (const char* name : {"RoundMat", "RoundMat (1)", "RoundMat (3)"})
        if ((mat = _lastStop->FindChild(name))) break;
    if (!mat) return;
    if (auto* renderer = mat->GetComponent<platform::Renderer>())
        if (auto material = renderer->material()) material->SetColor(platform::Color(GetMatColor()));
}

void ProgressionManager::HideBackgrounds() {
    for (const auto& background : _backgroundObject) SetActive(background, false);
}

// Passes _state by reference, so the sequencer works on the manager's own state rather than a
// copy. With no sequencer it logs a warning and returns an empty coroutine.
platform::Coroutine ProgressionManager::IPlayProgressionRoutine(std::function<void(int)> callback) {
    if (IProgressionSequencer* sequencer = Sequencer())
        return sequencer->IPlayProgressionRoutine(_state, std::move(callback));
    platform::Log::Warning("No pose sequencer on " + gameObject()->name() + "; nothing is played");
    return {};
}

ProgressionVoice* ProgressionManager::Voice() const { return GetComponent<ProgressionVoice>(); }

bool ProgressionManager::TourSoundsPlaying() const {
    const ProgressionVoice* voice = Voice();
    return voice && voice->TourSoundsPlaying();
}

// A sequencer held in _sequencer takes precedence over a component on the same object; the result
// is null when there is neither.
IProgressionSequencer* ProgressionManager::Sequencer() const {
    if (_sequencer) return _sequencer.get();
    return GetComponent<IProgressionSequencer>();
}

// Ends playback without releasing scenes or hiding clothes, and sets _noProgress, which
// StopProgressionRoutine does not. Handlers run after _hasEnded is set but before the actors are
// switched off.
void ProgressionManager::NoProgressionRoutine() {
    if (_camera._cam) _camera._cam->fieldOfView = 60;
    StopAllCoroutines();
    ResetPlaybackFlags();
    if (_backgroundIndex >= 0 && _backgroundIndex < static_cast<int>(_backgroundObject.size()))
        SetActive(_backgroundObject[_backgroundIndex], false);
    camSetup(CamRest);
    if (_canvas) _canvas->SetPlaneDistance(100);
    _state._hasEnded = true;
    _state._noProgress = true;
    RaiseProgressionManagerCompleted();
    for (const auto& actor : _actors) {
        if (!actor) continue;
        if (IkControl* ik = actor->ikControl()) ik->Deactivate();
        actor->gameObject()->SetActive(false);
    }
}

// The full stop: besides ending playback it releases the added scene, hides the clothes and walls
// and clears the downloaded sounds. _hasEnded is set before the handlers run, so they already see
// the routine as over.
void ProgressionManager::StopProgressionRoutine() {
    if (_camera._cam) _camera._cam->fieldOfView = 60;
    if (BlurHelper::BlurInstance) BlurHelper::BlurInstance->SetBlurAlpha(true);
    StopAllCoroutines();
    ResetPlaybackFlags();

    _camera.camFrom = CamStart;
    _camera.camTo = CamStart;
    _camera.camRot = 0;
    camSetup(CamRest);
    if (_canvas) _canvas->SetPlaneDistance(100);

    _state._hasEnded = true;
    RaiseProgressionManagerCompleted();

    for (const auto& actor : _actors) {
        if (!actor) continue;
        if (IkControl* ik = actor->ikControl()) {
            ik->resetIk();
            ik->Deactivate();
        }
        actor->gameObject()->SetActive(false);
    }

    // Must come before the release below, which removes an entry and resets the index; afterwards
    // the index would no longer name the scene that was showing.
    if (_backgroundIndex >= 0 && _backgroundIndex < static_cast<int>(_backgroundObject.size()))
        SetActive(_backgroundObject[_backgroundIndex], false);
    if (_camera._cam) _camera._cam->clearFlags = platform::CameraClearFlags::SolidColor;

    // More than one entry means a scene was added beside the first. Releasing it is followed by
    // index 0, so the index does not point at the removed entry.
    if (_backgroundObject.size() > 1) {
        if (_camera._hideObjects) _camera._hideObjects->SetEnabled(false);
        if (_routine) _routine->ReleaseCristmasScene();
        ReleaseTourScene();
        _backgroundIndex = 0;
    }

    SetActive(_cristmasCloth, false);
    SetActive(_pregnancyCloth, false);
    SetActive(_dalmo, false);
    ClearDownloadedSoundsList();
    if (_walls) _walls->WallsHide();
}

// Swaps left and right in place and returns the same collection. Each joint is looked up once, so
// Hip_Left becomes Hip_Right and is not swapped back; joints outside the table, such as Tension,
// stay as they are.
PoseCollection& ProgressionManager::InvertRoutine(PoseCollection& pc) {
    static const std::map<std::string, std::string> otherSide{
        {"Shoulder_Left", "Shoulder_Right"}, {"Shoulder_Right", "Shoulder_Left"}, {"Hip_Left", "Hip_Right"},
        {"Hip_Right", "Hip_Left"},           {"Knee_Left", "Knee_Right"},         {"Knee_Right", "Knee_Left"},
        {"Ankle_Left", "Ankle_Right"},       {"Ankle_Right", "Ankle_Left"},       {"Toe_Left", "Toe_Right"},
        {"Toe_Right", "Toe_Left"},
    };
    for (Kestrova::Pose& pose : pc.poses)
        for (Dof& dof : pose.dof)
            if (auto found = otherSide.find(dof.joint); found != otherSide.end()) dof.joint = found->second;
    return pc;
}

// Can be called repeatedly, also during a routine: times are computed from the saved originals, so
// the changes do not pile up. Before the first routine it just stores the factor.
void ProgressionManager::UpdateSlowFactor(int slowFactor) {
    _slowFactor = slowFactor;
    UpdatePoseWithSlowFactor();
}

// Hold time grows by the factor and root delay is multiplied. At setting 2, a hold of 4 and a
// delay of 1 become 6 and 3; at 0 both return to their saved values.
void ProgressionManager::UpdatePoseWithSlowFactor() {
    if (!_state._pcOriginal || !_state._pc) return;
    // Only the slower settings stretch a pose; any other value (the fast-paced 4 included) plays it as sent.
    int factor = _slowFactor >= 1 && _slowFactor <= 3 ? _slowFactor : 0;
    float multiplier = SlowMultiplier(factor);
    size_t count = std::min(_state._pcOriginal->size(), _state._pc->poses.size());
    for (size_t i = 0; i < count; ++i) {
        _state._pc->poses[i].holdtime = (*_state._pcOriginal)[i].holdtime + static_cast<float>(factor);
        _state._pc->poses[i].delay_root = multiplier * (*_state._pcOriginal)[i].delay_root;
    }
}

// Moves tensions whose third movement value is 1 to the front. Two passes keep the relative order
// within both groups, and the input list is not changed.
std::vector<Dof> ProgressionManager::ReorderList(const std::vector<Dof>& pList) {
    auto first = [](const Dof& dof) {
        return dof.joint == "Tension" && dof.movement.size() > 2 && dof.movement[2] == 1.0f;
    };
    std::vector<Dof> ordered;
    ordered.reserve(pList.size());
    for (const Dof& dof : pList)
        if (first(dof)) ordered.push_back(dof);
    for (const Dof& dof : pList)
        if (!first(dof)) ordered.push_back(dof);
    return ordered;
}

// Order of the arguments matters: 8 to 2 (Cat to TPose) gives true, 2 to 8 gives false. An unknown
// id becomes an empty name, which matches no row, so the answer is false.
bool ProgressionManager::NeedToPlayStand(int prevPoseId, int currentPoseId) {
    auto from = ThroughStanding().find(AnchorName(prevPoseId));
    return from != ThroughStanding().end() && from->second.count(AnchorName(currentPoseId)) > 0;
}

// True for 6 to 17, 17 to 6 and 15 to 3; the last holds in that direction only.
bool ProgressionManager::NeedExtraSecond(int prevPoseId, int currentPoseId) {
    std::string from = AnchorName(prevPoseId), to = AnchorName(currentPoseId);
    return (from == "Lunge Left" && to == "Lunge Right") || (from == "Lunge Right" && to == "Lunge Left") ||
           (from == "Dead Man" && to == "Arms up");
}

WallShow* ProgressionManager::walls() const { return _walls.Get(); }

bool ProgressionManager::RoutineHasWall(const std::vector<Kestrova::Pose>& poses) const {
    return _walls && _walls->RoutineHasPoseWithWall(poses);
}

bool ProgressionManager::IsFastBlendPose(int rootMapId) const {
    return std::find(_poseRootMapIkOut.begin(), _poseRootMapIkOut.end(), rootMapId) != _poseRootMapIkOut.end();
}

// The returned id is the only way to remove the handler later. Ids come from a counter and are not
// reused after a removal.
int ProgressionManager::AddProgressionManagerCompleted(std::function<void()> handler) {
    int id = _nextHandlerId++;
    _completedHandlers.emplace(id, std::move(handler));
    return id;
}

void ProgressionManager::RemoveProgressionManagerCompleted(int id) { _completedHandlers.erase(id); }

// Runs over a copy, so the loop stays valid when the map changes. A handler removed during the
// round is still called in it, and one added waits for the next round.
void ProgressionManager::RaiseProgressionManagerCompleted() {
    // A handler may add or remove handlers.
    auto handlers = _completedHandlers;
    for (auto& [id, handler] : handlers)
        if (handler) handler();
}

void ProgressionManager::AudioManage(int op) {
    if (!_audioSource) return;
    switch (op) {
    case 0: _audioSource->Stop(); break;
    case 1: _audioSource->Pause(); break;
    case 2: _audioSource->UnPause(); break;
    case 3: _audioSource->Play(); break;
    default: break;
    }
}

void ProgressionManager::ClearDownloadedSoundsList() {
    if (ProgressionVoice* voice = Voice()) voice->ClearDownloadedSoundsList();
}

// Adds the tour-stop flag from the background index, so callers need only give the five values, in
// the order of CameraSetting.
void ProgressionManager::camSetup(float angleY, float angleX, float py, float dist, float camPose) {
    _camera.camSetup({angleY, angleX, py, dist, camPose}, _backgroundIndex != 0);
}

// A routine without clothes gets the first configured colour, one with clothes the second. A mat
// item whose colour parses replaces it, and with several such items the last one wins.
platform::Color32 ProgressionManager::GetMatColor() const {
    // Used when no settings are loaded. It is a named local because colors is a reference and
    // needs a list that lives as long as it does.
    const std::vector<platform::Color32> none;
    const auto& colors = _matColorSettings ? _matColorSettings->colors : none;
    // White replaces an index the settings do not have, so a short or empty list is not read past
    // its end.
    auto entry = [&](size_t index) { return index < colors.size() ? colors[index] : platform::Color32(255, 255, 255); };
    if (!_state._pc || _state._pc->clothes.empty()) return entry(0);
    platform::Color32 color = entry(1);
    for (const Clothes& item : _state._pc->clothes)
        if (item.Asset_Type == "mat")
            if (auto parsed = platform::ColorUtility::ParseHtmlString(item.Asset_Color)) color = platform::Color32(*parsed);
    return color;
}

// The stop is kept twice: in the list for showing and releasing it, and in _lastStop so
// ColourTourStopMat can find its mat.
void ProgressionManager::AddTourStop(GameObject* stop) {
    _lastStop = stop;
    _backgroundObject.emplace_back(stop);
}

void ProgressionManager::AddChristmassBGAssetToList(GameObject* object) {
    _backgroundObject.emplace_back(object);
    if (_routine) _routine->SceneAdded();
}

// Leaves entry 0 in place and removes only entry 1, so later entries move down by one. The
// reference is copied before the erase because the object is still needed for the release.
void ProgressionManager::ReleaseTourScene() {
    if (_backgroundObject.size() <= 1) return;
    Ref<GameObject> scene = _backgroundObject[1];
    _backgroundObject.erase(_backgroundObject.begin() + 1);
    // A tour stop is an addressable instance; a seasonal holder is ours to destroy.
    if (scene && !platform::Addressables::ReleaseInstance(scene.Get())) Destroy(scene.Get());
}

// Start and end of the move are the same, so an eased step keeps the camera still. All backgrounds
// are hidden before the first one is shown, which leaves it as the only one visible.
void ProgressionManager::PlayChibiRuviPreRoutine() {
    _camera.camFrom = CamHighNear;
    _camera.camTo = CamHighNear;
    _camera.camRot = 0;
    camSetup(180, 45, 1, -5, 0);
    _state.poseTime.clear();
    _state.outputData[8].clear();
    if (_camera._cam) _camera._cam->clearFlags = platform::CameraClearFlags::Skybox;
    HideBackgrounds();
    if (!_backgroundObject.empty()) SetActive(_backgroundObject[0], true);
}
