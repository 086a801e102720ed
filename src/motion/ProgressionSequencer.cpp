/*
 * Plays a routine as nested coroutines on the frame loop. Sequence awaits Opening, then takes each
 * pose in turn through PoseHead, PoseLabels and PoseSteps, and ends with Closing, which raises the
 * completion event and calls the callback. DressAndGreet runs inside the loop, before the labels
 * of the first pose, while startseq is set. The steps pass data through the members i,
 * currentRoot, progressionKey and delay and through the ProgressionState record, so they must run
 * in this order. Camera moves are only described here, as start, target, clock and duration on the
 * manager's camera rig. A coach may vanish during a wait, so each coroutine holds a Ref and tests
 * it again.
 */
#include "motion/ProgressionSequencer.h"

#include "backend/ProfileData.h"
#include "motion/DayNight.h"
#include "motion/IRoutineScreen.h"
#include "motion/IkControl.h"
#include "motion/ProgressionActor.h"
#include "motion/ProgressionManager.h"
#include "motion/ProgressionStaging.h"
#include "motion/ProgressionTestScene.h"
#include "motion/ProgressionVoice.h"
#include "motion/RoomRandomPosition.h"
#include "motion/RuviNewClothes.h"
#include "motion/WallShow.h"
#include "platform/anim/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/InvariantNumber.h"
#include "shell/screens/ScreenBase.h"
#include "shell/model/Strings.h"

#include <algorithm>
#include <regex>
#include <utility>

using platform::Ref;
using CameraSetting = ProgressionManager::CameraSetting;

namespace {

// Null for a missing coach as well as for a coach without an animator. The helpers below then do
// nothing, so the sequence keeps its timing even when there is nothing to animate.
platform::Animator* AnimatorOf(const Ref<ProgressionActor>& coach) { return coach ? coach->animator() : nullptr; }

void SetBool(const Ref<ProgressionActor>& coach, const char* name, bool value) {
    if (platform::Animator* animator = AnimatorOf(coach)) animator->SetBool(name, value);
}
void SetFloat(const Ref<ProgressionActor>& coach, const char* name, float value) {
    if (platform::Animator* animator = AnimatorOf(coach)) animator->SetFloat(name, value);
}
void Fire(const Ref<ProgressionActor>& coach, const std::string& name) {
    if (platform::Animator* animator = AnimatorOf(coach)) animator->SetTrigger(name);
}
// The empty string returned without an animator equals none of the state names it is compared
// with, so such a coach takes the branch for an unlisted state.
std::string BaseState(const Ref<ProgressionActor>& coach) {
    platform::Animator* animator = AnimatorOf(coach);
    return animator ? animator->GetCurrentStateName(coach->BaseLayerIndex) : std::string();
}

// A timed wait that is left out when there is nothing to wait (a wait of the frame loop lasts a frame at least).
// An awaitable rather than a coroutine of its own: clang cannot instrument a free coroutine for coverage
// under the function sanitizer.
struct WaitIfAny {
    float seconds;
    // Zero and negative times go on at once, without losing a frame. Callers rely on this for
    // differences: a hold of 10 s with a clip of 12 s asks for a wait of -2 s and gets none.
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    void await_suspend(platform::Coroutine::Handle handle) const { platform::WaitForSeconds(seconds).await_suspend(handle); }
    void await_resume() const noexcept {}
};
WaitIfAny Wait(float seconds) { return {seconds}; }

bool OneOf(const std::string& value, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == name; });
}

bool KnownAnchor(int rootId) { return ProgressionManager::RootMap().count(rootId) > 0; }

// An unknown id gives an empty name instead of an insertion or an exception.
std::string AnchorName(int rootId) {
    auto found = ProgressionManager::RootMap().find(rootId);
    return found == ProgressionManager::RootMap().end() ? std::string() : found->second;
}

// The greeting counts as running while its layer has weight above zero. The layer count is tested
// first, so an animator without that layer is not asked for its weight and counts as finished.
bool GreetingPlays(const Ref<ProgressionActor>& coach) {
    platform::Animator* animator = AnimatorOf(coach);
    return animator && animator->layerCount() > ProgressionSequencer::GreetingLayer &&
           animator->GetLayerWeight(ProgressionSequencer::GreetingLayer) > 0.0f;
}

// For these closing greetings the camera goes in to the close-up, and the fingers need their own
// end trigger once the voice is silent.
bool FingerGreeting(int code) { return code == 15 || code == 16 || code == 17; }

// Makes the start of a new move from the target of the last one, changing only the fifth value. A
// target of {180, 20, 1, -3, 0} with offset 0.4 gives {180, 20, 1, -3, 0.4}.
CameraSetting FromPrevious(const CameraSetting& to, float offset) { return {to[0], to[1], to[2], to[3], offset}; }

void SetInteractable(const Ref<platform::Button>& button) {
    if (button) button->SetInteractable(true);
}

void SetActive(const Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

constexpr const char* ThreeSisters = "Three Sisters";
constexpr const char* Teepee = "Teepee";

} // namespace

// Shifts the camera sideways for anchors 7 and 8 and gives 0 for other anchors or a yaw of exactly
// 180. The two yaw ranges are the same half turn written with either sign: anchor 7 gives -0.65 at
// yaw 90 and also at -270, but 0.65 at yaw 270. A yaw of 0 lies in neither range and takes the
// positive side.
float ProgressionSequencer::LateralOffset(int rootId, float yaw) {
    float magnitude = rootId == 7 ? 0.65f : rootId == 8 ? 0.4f : 0.0f;
    if (magnitude == 0.0f || yaw == 180.0f) return 0.0f;
    const bool leftSide = (yaw > 0.0f && yaw < 180.0f) || (yaw > -360.0f && yaw < -180.0f);
    return leftSide ? -magnitude : magnitude;
}

std::string ProgressionSequencer::CountClipName(float holdtime) { return InvariantNumber::Text(holdtime) + "_new"; }

// Turns the instruction's marked-up text into a plain caption: tags go first, then the space
// entities become blanks, and trimming comes last so that blanks left at either end by the first
// two steps go too.
std::string ProgressionSequencer::CaptionText(const std::string& audioText) {
    // A non-breaking space still parts two words: it becomes a blank, not nothing.
    static const std::regex markup("<[^>]+>");
    static const std::regex space("&nbsp;");
    std::string text = std::regex_replace(std::regex_replace(audioText, markup, ""), space, " ");
    // The parameter is unsigned because isspace is undefined for negative values, which bytes of
    // accented UTF-8 text would be where char is signed.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    auto end = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // In a text of blanks alone the two searches pass each other and begin is not before end, so
    // the result is empty rather than an invalid range.
    return begin < end ? std::string(begin, end) : std::string();
}

// Anchors 6 and 17 trade names for the animator only. Spoken clips use AnchorName directly, so a
// pose in anchor 6 is announced as 6 but animated with the name of 17.
std::string ProgressionSequencer::AnimatorAnchor(int rootId) {
    if (rootId == 6) return AnchorName(17);
    if (rootId == 17) return AnchorName(6);
    return AnchorName(rootId);
}

ProgressionManager* ProgressionSequencer::Manager() const { return GetComponent<ProgressionManager>(); }

ProgressionVoice* ProgressionSequencer::Voice() const { return GetComponent<ProgressionVoice>(); }

float ProgressionSequencer::IncreasedFontSize() const {
    const ProgressionStaging* staging = GetComponent<ProgressionStaging>();
    return staging ? staging->increasedFontSize() : 0.0f;
}

// Starts a clip and returns a length that callers use as seconds to wait. Without a voice it is 0,
// which Wait passes over.
float ProgressionSequencer::Clip(const std::string& name, const std::string& folder) {
    ProgressionVoice* voice = Voice();
    return voice ? voice->AudioBlock(name, folder) : 0.0f;
}

platform::AudioSource* ProgressionSequencer::VoiceSource() const {
    ProgressionVoice* voice = Voice();
    return voice ? voice->audioSource() : nullptr;
}

// Polled once a frame by the loops that wait for a clip. A missing source counts as silent, so
// those loops end instead of hanging.
bool ProgressionSequencer::VoicePlaying() const {
    platform::AudioSource* source = VoiceSource();
    return source && source->isPlaying();
}

void ProgressionSequencer::SetTourSoundPlaying(bool playing) {
    if (ProgressionVoice* voice = Voice()) voice->SetTourSoundPlaying(playing);
}

std::string ProgressionSequencer::TourSceneName() const {
    ProgressionVoice* voice = Voice();
    return voice ? voice->sceneName() : std::string();
}

// Index 0 is the welcome and index 1 the thanks. Neither plays while the background index is 0,
// the gym, even if a tour clip is loaded.
bool ProgressionSequencer::TourClip(const ProgressionManager& pm, int index) const {
    ProgressionVoice* voice = Voice();
    return voice && voice->HasTourClip(index) && pm.BackgroundIndex() != 0;
}

platform::Coroutine ProgressionSequencer::IPlayProgressionRoutine(ProgressionState& state, std::function<void(int)> done) {
    return Sequence(state, std::move(done));
}

void ProgressionSequencer::MuteByPreference(ProgressionManager& pm) {
    platform::AudioSource* source = VoiceSource();
    if (!pm.profileData() || !source) return;
    // The presence of the key mutes, whatever its value. The flag is assigned both ways, so a
    // removed key brings the voice back with the next routine.
    source->mute = platform::PlayerPrefs::HasKey(Strings::AudioInstructor + pm.profileData()->email);
}

// Makes pose i the current one. A hold time of 0 is replaced in the routine itself, so the timer,
// the countdown clip and the hold in PoseSteps all see 1. progressionKey is a working copy that
// PoseSteps may reorder without changing the order in pose.dof.
void ProgressionSequencer::PoseHead(ProgressionState& state) {
    state._pcIndex = i;
    state.WritePoseStatus(i);
    Kestrova::Pose& pose = state._pc->poses[i];
    if (pose.holdtime == 0.0f) {
        platform::Log::Error("Pose time cannot be equal to 0. Defaulting to 1.");
        pose.holdtime = 1.0f;
    }
    progressionKey = pose.dof;
}

void ProgressionSequencer::PoseLabels(ProgressionManager& pm, ProgressionState& state) {
    const auto& poses = state._pc->poses;
    const Kestrova::Pose& pose = poses[i];
    auto label = [](platform::Text* text, const std::string& value) {
        if (text) text->SetText(value);
    };
    label(pm.infoAnchor(), platform::Localization::Get("Poses/" + pose.root_name));
    // The last pose has no successor, so a fixed text stands in and the list is not read past its
    // end.
    label(pm.infoNextAnchor(), i + 1 < static_cast<int>(poses.size())
                                  ? platform::Localization::Get("Poses/" + poses[i + 1].root_name)
                                  : platform::Localization::Get("ProgressionManager/LastPose"));
    // The counter starts at 1 for the reader: i = 0 in a routine of 12 poses shows 1 / 12.
    const std::string counter = std::to_string(i + 1) + " / " + std::to_string(poses.size());
    label(pm.infoPoseCounter(), counter);
    label(pm.infoPoseCounter1(), counter);
    const std::string caption = CaptionText(pose.audio_text);
    label(pm.infoCC(), caption);
    // The larger font is one step smaller for captions of 150 or more. The length is counted in
    // bytes, so an accented letter in UTF-8 counts more than once.
    if (pm.infoCC() && ScreenBase::FontSizeState == FontSizeState::Increased)
        pm.infoCC()->SetFontSize(caption.size() < 150 ? IncreasedFontSize() : IncreasedFontSize() - 1);
    // Starts the clock for the time PoseSteps reports. It is set after the greeting, so the
    // greeting does not count towards the first pose.
    state.initTimer = platform::Time::time();
}

// Plays the whole routine. Without a manager or a routine it ends at once, and then neither done
// nor the completion event is called.
platform::Coroutine ProgressionSequencer::Sequence(ProgressionState& state, std::function<void(int)> done) {
    ProgressionManager* manager = Manager();
    if (!manager || !state._pc) co_return;
    ProgressionManager& pm = *manager;
    callback = std::move(done);

    if (ProgressionTestScene::IsActive())
        for (const auto& coach : pm.Actors())
            if (platform::Animator* animator = AnimatorOf(coach))
                for (int layer = 0; layer < animator->layerCount(); ++layer)
                    platform::Log::Info("ANIMATOR " + std::to_string(layer) + " " + animator->GetLayerName(layer));

    // Opening must finish before the loop, which reads the startseq and currentRoot it sets.
    co_await Opening(pm, state);

    // The anchor each pose stands in: an id outside the anchor table keeps the one before.
    const auto& poses = state._pc->poses;
    // One entry for each pose, so a pose index also fits this list. With 7 and 8 known, the ids 7,
    // unknown, 8 become 7, 7, 8; an unknown id in first place becomes the standing anchor.
    std::vector<int> anchors;
    for (const Kestrova::Pose& pose : poses) {
        if (KnownAnchor(pose.root_id)) {
            anchors.push_back(pose.root_id);
        } else {
            platform::Log::Warning("Pose " + std::to_string(pose.pose_id) + " has the unknown anchor " +
                                   std::to_string(pose.root_id) + "; the coach keeps the anchor before it");
            anchors.push_back(anchors.empty() ? StandingAnchor : anchors.back());
        }
    }

    // The index is a member because PoseHead, PoseLabels and PoseSteps read it instead of taking
    // it as an argument.
    for (i = 0; i < static_cast<int>(state._pc->poses.size()); ++i) {
        PoseHead(state);
        // True until a DressAndGreet has run to its end. If no coach got that far, the block is
        // tried again at the next pose.
        if (startseq) {
            if (!ProgressionTestScene::IsActive() && !pm.backgrounds().empty() && pm.backgrounds()[0])
                if (auto* dayNight = pm.backgrounds()[0]->GetComponentInChildren<DayNight>(true))
                    dayNight->DayOrNightTextures();
            // A named copy: a temporary of the loop head would not survive the waits.
            const std::vector<Ref<ProgressionActor>> coaches = pm.Actors();
            // Each coach is awaited before the next begins, so several coaches greet one after
            // another. The pose loop below works the same way.
            for (const auto& coach : coaches) {
                if (!coach) continue;
                actor = coach;
                co_await DressAndGreet(pm, state, *coach);
            }
            if (pm.routine()) pm.routine()->EnableInfoContainer();
        }
        PoseLabels(pm, state);
        const std::vector<Ref<ProgressionActor>> coaches = pm.Actors();
        for (const auto& coach : coaches) {
            if (!coach) continue;
            actor = coach;
            co_await PoseSteps(pm, state, *coach, anchors);
        }
    }

    co_await platform::WaitForSeconds(1.0f);
    co_await Closing(pm, state);
}

platform::Coroutine ProgressionSequencer::Opening(ProgressionManager& pm, ProgressionState& state) {
    if (pm.routine()) pm.routine()->HideRuviBackgroundImage();
    state._noProgress = false;
    // The coach is taken to be standing at the start, so a first pose in the standing anchor needs
    // no anchor move and no anchor clip.
    currentRoot = StandingAnchor;
    extraTime = 1.0f;
    startseq = true;
    state.differennce = state.expectedTotalLength = state.realTotalLength = 0.0f;
    for (platform::Text* text : {pm.infoPoseCounter(), pm.infoPoseCounter1(), pm.infoCC(), pm.infoAnchor(), pm.infoNextAnchor()})
        if (text) text->SetText("");
    MuteByPreference(pm);
    co_return;
}

// Shows and dresses the coach, turns on the background, plays the tour welcome if there is one,
// then greets. It clears startseq only after the last wait, which marks the greeting as done for
// Sequence.
platform::Coroutine ProgressionSequencer::DressAndGreet(ProgressionManager& pm, ProgressionState& state, ProgressionActor& coachRef) {
    ProgressionCamera& camera = pm.camera();
    // The reference is used only to make this Ref. After a wait the object may be gone, and the
    // Ref can be tested where a reference cannot.
    Ref<ProgressionActor> coach(&coachRef);
    PoseCollection& routine = *state._pc;

    coach->gameObject()->SetActive(true);
    if (!pm.SetDalmo) SetActive(pm.sportClothes(), true);
    // Ids 1 to 20 count as winter, both ends included; 0 and 21 do not.
    const bool winter = pm.ChristmasId() >= 1 && pm.ChristmasId() <= 20;
    if (auto* clothes = coach->GetComponent<RuviNewClothes>()) {
        if (!pm.SetDalmo) {
            if (pm.routine() && pm.routine()->PregnancyRoutine()) {
                SetActive(pm.cristmasCloth(), false);
                clothes->changeClothesPregnant(routine.clothes, winter, pm.roundMat());
            } else {
                clothes->changeClothes(routine.clothes, winter, pm.roundMat());
            }
        } else {
            SetActive(pm.dalmo(), true);
            clothes->changeClothesDalmo(routine.clothes, pm.roundMat());
        }
    } else if (pm.SetDalmo) {
        SetActive(pm.dalmo(), true);
    }
    SetFloat(coach, "DurationIK", 5);
    // An index outside the list falls back to entry 0. Index 1 with only the gym loaded therefore
    // shows the gym.
    const int background = pm.BackgroundIndex() >= 0 && pm.BackgroundIndex() < static_cast<int>(pm.backgrounds().size())
                               ? pm.BackgroundIndex()
                               : 0;
    if (!pm.backgrounds().empty()) SetActive(pm.backgrounds()[background], true);
    co_await platform::NextFrame();

    if (pm.BackgroundIndex() == 0 && !pm.backgrounds().empty() && pm.backgrounds()[0])
        if (auto* props = pm.backgrounds()[0]->GetComponentInChildren<RoomRandomPosition>(true)) props->randomPosition();

    // PoseSteps restarts the camera clock but sets no duration, so these 1.5 s also serve the pose
    // moves. TourWelcome puts the same value back after its longer moves.
    camera.duration = 1.5f;
    SetBool(coach, "CamFollow", true);
    if (camera._cam) camera._cam->fieldOfView = 60;

    if (TourClip(pm, 0)) co_await TourWelcome(pm, state, *coach);
    if (!coach) co_return;

    // Greeting.
    auto greeting = pm.TriggerdMap().find(routine.start_greet);
    // A greeting code without a trigger skips the gesture, but the greeting clip is still
    // requested.
    if (greeting != pm.TriggerdMap().end()) Fire(coach, greeting->second);
    Clip(routine.start_audio, CloudFolders::Greet());
    SetBool(coach, "Speak", true);
    while (VoicePlaying()) co_await platform::NextFrame();
    SetBool(coach, "Speak", false);

    while (GreetingPlays(coach)) co_await platform::NextFrame();

    if (!ProgressionTestScene::IsActive() && pm.routine()) pm.routine()->FirstRoutineChibiRuvi();
    while (pm.FirstRoutineShown) co_await platform::NextFrame();

    SetBool(coach, "CamFollow", false);
    Fire(coach, "Start");
    startseq = false;
    if (pm.routine()) pm.routine()->SetTimerProgressTargetAmount(state._expectedLength);
}

// Starts clip 0 or 1 with a camera turn that lasts exactly as long, and returns that length for
// PlayTourClip. Callers set the camera's _rotate beforehand and clear it afterwards. From 180 to
// -180 is a full circle, so the turn ends where it began.
float ProgressionSequencer::StartTourClip(ProgressionManager& pm, const Ref<ProgressionActor>& coach, int index) {
    ProgressionCamera& camera = pm.camera();
    SetInteractable(pm.skipTourButton());
    if (pm.routine()) pm.routine()->TourSoundStarted();
    Fire(coach, "Start");
    SetBool(coach, "Speak", true);
    ProgressionVoice* voice = Voice();
    const float length = voice ? voice->PlayTourSound(index) : 0.0f;
    // One turn round the stop while the clip plays; a 20-degree sweep at Three Sisters.
    const bool sisters = TourSceneName() == ThreeSisters;
    camera.startTime = platform::Time::time();
    // Equal start and end keep the field of view still during the turn.
    camera._camFieldFrom = camera._camFieldTo = camera._cameraField;
    camera.duration = length;
    camera.camFrom = {sisters ? -190.0f : 180.0f, camera._tourAngle, 1, camera._distance, 0};
    camera.camTo = {sisters ? -170.0f : -180.0f, camera._tourAngle, 1, camera._distance, 0};
    return length;
}

// Counts the clip's length down by frame time and leaves early when the skip flag is set; either
// way the source is stopped if it still plays. The flag is not cleared here, so the caller must do
// it.
platform::Coroutine ProgressionSequencer::PlayTourClip(ProgressionState& state, float length) {
    while (length > 0.001f && !state._skipTourIntro) {
        co_await platform::NextFrame();
        if (!state._skipTourIntro) length -= platform::Time::deltaTime();
    }
    if (platform::AudioSource* source = VoiceSource(); source && source->isPlaying()) source->Stop();
}

// Plays the tour stop's welcome and hands the camera back at the level view with a field of 60,
// ready for the greeting and the first pose.
platform::Coroutine ProgressionSequencer::TourWelcome(ProgressionManager& pm, ProgressionState& state, ProgressionActor& coachRef) {
    ProgressionCamera& camera = pm.camera();
    Ref<ProgressionActor> coach(&coachRef);
    const std::string sceneName = TourSceneName();
    const bool sisters = sceneName == ThreeSisters;
    SetTourSoundPlaying(true);
    camera._rotate = true;

    if (sceneName == Teepee) {
        camera.startTime = platform::Time::time();
        camera.duration = 4;
        camera._camFieldFrom = camera._camFieldTo = camera._cameraField;
        // A copy, because the tilt is replaced by the tour stop's own angle while the shared
        // constant stays as it is.
        CameraSetting flyIn = ProgressionManager::CamFlyIn;
        flyIn[1] = camera._tourAngle;
        camera.camFrom = flyIn;
        camera.camTo = {180, camera._tourAngle, 1, camera._distance, 0};
        co_await platform::WaitForSeconds(4);
    }

    delay = StartTourClip(pm, coach, 0);
    co_await PlayTourClip(state, delay);

    if (pm.routine()) pm.routine()->TourSoundEnded(true);
    camera._rotate = false;
    // Cleared after use, or a skipped welcome would also cut off the thanks at the end of the
    // routine.
    state._skipTourIntro = false;
    const float z = camera._camBase ? camera._camBase->position().z : 0.0f;
    // glm takes w first, so this is the identity: the camera loses its local rotation before the
    // rig is placed.
    if (camera._cam) camera._cam->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The base's own z is taken off the distance, so it is not counted twice: a distance of -3
    // with the base at z -1 asks for -2. The move below starts from the same distance.
    pm.camSetup(sisters ? -170.0f : 180.0f, camera._tourAngle, 1, camera._distance - z, 0);
    SetBool(coach, "Speak", false);
    camera.startTime = platform::Time::time();
    camera.duration = 1.5f;
    camera.camFrom = {180, camera._tourAngle, 1, camera._distance - z, 0};
    camera.camTo = ProgressionManager::CamLevel;
    camera._camFieldFrom = camera._cameraField;
    camera._camFieldTo = 60;
    co_await platform::WaitForSeconds(1.5f);

    // Start and target are now the same view, so restarting the clock alone moves nothing. The
    // next pose begins its move from this target.
    camera.camFrom = ProgressionManager::CamLevel;
    camera._camFieldFrom = 60;
    SetTourSoundPlaying(false);
    SetBool(coach, "CamFollow", true);
}

// Takes one coach through one pose: camera, anchor move, instruction, joint motions, hold, release
// and rest. Waits lie between nearly all of them, so the coach is tested again before being
// dereferenced.
platform::Coroutine ProgressionSequencer::PoseSteps(ProgressionManager& pm, ProgressionState& state, ProgressionActor& coachRef,
                                                    const std::vector<int>& anchors) {
    Ref<ProgressionActor> coach(&coachRef);
    const int count = static_cast<int>(state._pc->poses.size());
    const int index = i;
    const bool first = index == 0, last = index == count - 1;
    // The pose itself stays in place: the routine is not replaced while its sequence runs.
    Kestrova::Pose& pose = state._pc->poses[index];
    IRoutineScreen* screen = pm.routine();

    // 5. Reset.
    coach->ResetMembers();
    SetFloat(coach, "TransitionTime", 1);
    SetFloat(coach, "DurationIK", pm.IsFastBlendPose(pose.root_map_id) ? 2.0f : 5.0f);

    // 6. Camera.
    ProgressionCamera& camera = pm.camera();
    camera.startTime = platform::Time::time();
    // Must come before the next two lines, which overwrite the old target and its sideways offset;
    // otherwise the camera would jump to the new view instead of easing from the old one.
    camera.camFrom = FromPrevious(camera.camTo, camera.camRot);
    camera.camRot = LateralOffset(pose.root_id, pose.camera[0]);
    camera.camTo = {pose.camera[0], pose.camera[1], pose.camera[2], pose.camera[3], camera.camRot};
    camera._cameraRotateX = pose.camera[0];

    // 7. Anchor move; an unknown anchor keeps the coach where she stands.
    const int anchor = anchors[index];
    // Skipped when the coach already is in this anchor. currentRoot and not the previous pose
    // decides, because step 15 may reset it to force the move.
    if (KnownAnchor(pose.root_id) && currentRoot != pose.root_id) {
        // A delay of 0 means not given and becomes 1 s.
        extraTime = pose.delay_root != 0.0f ? pose.delay_root : 1.0f;
        currentRoot = pose.root_id;
        rootAudio = AnchorName(currentRoot);
        const int previous = first ? 0 : anchors[index - 1];
        if (!first && ProgressionManager::NeedToPlayStand(previous, pose.root_id)) {
            SetBool(coach, "Speak", true);
            // Some changes of anchor pass through standing, which is announced first. The wait is
            // the clip's length, plus 1 s for pairs that need it: a 2 s clip then takes 3 s.
            float standing = Clip(AnchorName(StandingAnchor), CloudFolders::AnchorsName());
            if (ProgressionManager::NeedExtraSecond(previous, pose.root_id)) standing += 1.0f;
            co_await Wait(standing);
        }
        // Compares names, not ids, so a repeated move into the same anchor is made silently. The
        // first pose is announced whatever its anchor.
        if (first || rootAudio != AnchorName(previous)) {
            Clip(rootAudio, CloudFolders::AnchorsName());
            SetBool(coach, "Speak", true);
            if (pose.root_id != 3 && previous != 3 && !first) SetBool(coach, "CamFollow", true);
        }
        while (VoicePlaying()) co_await platform::NextFrame();
        if (screen) screen->TimerSet(pose.holdtime);
        SetBool(coach, "Speak", false);
        SetBool(coach, "CamFollow", false);
        if (coach) coach->BuildProgressionSequenceRoot(AnimatorAnchor(currentRoot));
        co_await Wait(extraTime);
    }
    if (!coach) co_return;

    // 8. Instruction.
    if (screen) screen->TimerSet(pose.holdtime);
    Clip(pose.audiotrack, CloudFolders::Instructions());
    SetBool(coach, "Speak", true);
    if (pose.root_id != 3 && camera._cameraRotateX > 90.0f) SetBool(coach, "CamFollow", true);
    state.inAudio = false;
    if (ProgressionVoice* voice = Voice())
        pm.StartCoroutine(voice->AudioCheck(voice->audioSource(), AnimatorOf(coach), pose.root_id));
    co_await Wait(pose.delay_pose);

    // 9. Joint motions.
    ProgressionManager::PauseForAudio = true;
    co_await cues.Run(currentRoot, progressionKey, pose.root_map_id, AnimatorOf(coach), coach ? coach->ikControl() : nullptr,
                      BaseState(coach));
    progressionKey = ProgressionManager::ReorderList(progressionKey);
    if (pm.walls()) pm.walls()->SetPoseId(pose.pose_id);
    // A dropped tension code is kept as 0 in the pose itself. The driver runs on the manager, whose
    // every routine is stopped before another routine replaces the poses.
    if (coach)
        pm.StartCoroutine(
            coach->BuildProgressionSequence(progressionKey, pose.playmode, pose.root_map_id, pose.holdtime, &pose.dof));
    co_await platform::WaitForSeconds(1.0f);

    // 10. End of the instruction.
    state.inAudio = true;
    while (VoicePlaying()) co_await platform::NextFrame();
    SetBool(coach, "Speak", false);
    SetBool(coach, "CamFollow", false);
    co_await Wait(pose.add_time_sec);

    // 11.
    if (screen) screen->CountDownHoldTime(pose.holdtime);
    co_await platform::WaitForSeconds(1.0f);

    // 12. Hold.
    const float hold = pose.holdtime;
    state.onHold = true;
    delay = 0.0f;
    if (hold > SpeakingHold) SetBool(coach, "Speak", true);
    // A hold of 1 s or less has no countdown clip, and delay stays 0.
    if (hold > 1.0f) delay = Clip(CountClipName(hold), CloudFolders::Countdown());
    if (hold >= HalfWayHold) pm.StartCoroutine(HalfWayThere(hold, coach.Get()));
    // A long hold lasts its full time in two parts: with a 4 s clip and a hold of 30 s it waits 4
    // s while speaking, then 26 s. If the clip is longer than the hold, the second wait drops out
    // and the clip's length decides.
    if (hold > SpeakingHold) {
        co_await Wait(delay);
        SetBool(coach, "Speak", false);
        co_await Wait(hold - delay);
    } else {
        co_await Wait(hold);
    }
    state.onHold = false;
    ProgressionManager::PauseForAudio = false;

    // 13. Release of the hand blend.
    ikWait = 0.8f;
    IkControl* ik = coach ? coach->ikControl() : nullptr;
    // Chooses how long the hand blend may take to let go. The anchor gives a first value, and the
    // first tension entry with a listed code overrides it: code 4 gives 0.6 s, code 5 gives 0.9 s
    // even in DiamondSit. Unlisted codes do not end the search.
    if (ik && !ik->notTension) {
        ik->release = true;
        ikWait = currentRoot == AnchorJointCues::DiamondSit ? 0.1f : 0.9f;
        for (const Dof& entry : progressionKey) {
            // The test for an empty movement must stay ahead of the read of its first value.
            if (entry.joint != "Tension" || entry.movement.empty()) continue;
            const int code = static_cast<int>(entry.movement[0]);
            if (code == 5 || code == 6 || code == 7 || code == 11 || code == 12) {
                ikWait = 0.9f;
                break;
            }
            if (code == 4 || code == 9 || code == 13) {
                ikWait = 0.6f;
                break;
            }
        }
    }
    if (ik) co_await ik->Co_WaitForBlend(ikWait);

    // 14. Rest.
    Fire(coach, "HeadRest");
    if (pose.root_map_id == 2823 || pose.root_map_id == 2824) {
        co_await platform::WaitForSeconds(2.5f);
        if (pm.walls()) pm.walls()->WallsHide();
    }
    if (pose.root_map_id == 7400) co_await platform::WaitForSeconds(1.6f);
    if (pm.walls()) pm.walls()->WallsHide();
    // Tests currentRoot, not the pose's own id, so a pose with an unknown anchor that stays in
    // this one clears the flags too.
    if (currentRoot == AnchorJointCues::ArmsBehindBack)
        for (const char* flag : {"AB_Left", "AB_Right", "AB_Right_Standing", "AB_Left_Standing"}) SetBool(coach, flag, false);
    if (currentRoot == AnchorJointCues::ArmsUp)
        for (const char* flag : {"AU_Left", "AU_Right"}) SetBool(coach, flag, false);
    co_await platform::WaitForSeconds(1.0f);
    if (!coach) co_return;

    // 15. Pose end.
    if (!last) {
        if (currentRoot == StandingAnchor) coach->ResetMembers();
        // Hides the ProgressionState parameter of the same name until the end of this block; here
        // state is the animator's state name.
        const std::string state = BaseState(coach);
        const int next = anchors[index + 1];
        if (next == anchor) {
            if (OneOf(state, {"Hip_Child", "Hip_Squat", "Lunge_Left_Rise", "LungeLeft_Forward", "CatLean 0", "PlankLean 0",
                              "CatCat 0", "CatCow 0"})) {
                Fire(coach, "AnchorRes_nt");
                // Forces the next pose through the anchor move although its anchor is the same.
                // From anchor 7 to 7, currentRoot becomes 0, so the ids differ and the move is
                // made, but without a clip because the names match.
                currentRoot = 0;
            }
        } else if (!OneOf(state, {"Standing_Zero", "KneeSit_Zero", "LSit_Zero"}) &&
                   !(currentRoot == AnchorJointCues::KneeSit && next == 7)) {
            // Leaving for another anchor goes through the rest state, unless the coach already is
            // in a neutral one or goes from KneeSit to anchor 7.
            Fire(coach, "AnchorRest");
        }
    } else {
        Fire(coach, "AnchorRest");
        Fire(coach, "EndSeq");
    }
    SetFloat(coach, "Tension_Waist", 0);

    const float t = platform::Time::time() - state.initTimer;
    state.AddPoseTime(t);
    state.realTotalLength += t;
    // The second value is the overrun against the planned length: a pose planned at 40 s that took
    // 43 s reports 3, a quicker one a negative number. The pause below is not part of it.
    if (screen) screen->CorrectProgressBar(state.realTotalLength, t - pose.length);

    float pause = 1.0f;
    // The state is tested before the ids, so a coach already kneeling at zero goes on without a
    // pause even for the poses listed below.
    if (BaseState(coach) == "KneeSit_Zero")
        pause = 0.0f;
    else if (pose.root_map_id == 1429 || pose.root_map_id == 1430)
        pause = 4.0f;
    else if (pose.root_map_id == 1431)
        pause = 6.0f;
    else if (pose.root_map_id == 1590 || pose.root_map_id == 1591)
        pause = last ? 4.0f : 1.0f;
    co_await Wait(pause);
    if (!coach) co_return;

    // 16.
    coach->ResetMembers();
    if (IkControl* control = coach->ikControl()) control->resetIk();
}

// Runs beside the hold and does not lengthen it. Called with a hold of 30 s, it speaks middle2
// after 15 s and stops the mouth 0.3 s before the clip ends; below 25 s it uses middle1 and 0.5 s.
platform::Coroutine ProgressionSequencer::HalfWayThere(float hold, ProgressionActor* coachPtr) {
    Ref<ProgressionActor> coach(coachPtr);
    co_await platform::WaitForSeconds(hold / 2.0f);
    const bool long_ = hold >= 25.0f;
    const float length = Clip(long_ ? "middle2" : "middle1", CloudFolders::Countdown());
    SetBool(coach, "Speak", true);
    co_await Wait(length - (long_ ? 0.3f : 0.5f));
    SetBool(coach, "Speak", false);
}

// Says goodbye with the first coach still present. Without one, the farewell is left out, but
// completion is still reported.
platform::Coroutine ProgressionSequencer::Closing(ProgressionManager& pm, ProgressionState& state) {
    ProgressionCamera& camera = pm.camera();
    platform::Log::Warning("Progression routine complete!");
    state.endseq = true;
    Ref<ProgressionActor> coach;
    for (const auto& candidate : pm.Actors())
        if (candidate) {
            coach = candidate;
            break;
        }
    if (coach) {
        actor = coach;
        const PoseCollection& routine = *state._pc;
        camera.startTime = platform::Time::time();
        camera.camFrom = FromPrevious(camera.camTo, camera.camRot);
        camera.camTo = ProgressionManager::CamClosing;
        Fire(coach, "End");
        SetBool(coach, "CamFollow", true);

        auto greeting = pm.TriggerdMap().find(routine.end_greet);
        if (greeting != pm.TriggerdMap().end()) Fire(coach, greeting->second);
        Clip(routine.end_audio, CloudFolders::Greet());
        SetBool(coach, "Speak", true);
        if (FingerGreeting(routine.end_greet)) {
            camera.startTime = platform::Time::time();
            camera.camFrom = ProgressionManager::CamClosing;
            camera.camTo = ProgressionManager::CamCloseUp;
            // The tilt of the close-up is replaced by the tour stop's angle; the shared constant
            // is not touched, since camTo holds a copy.
            camera.camTo[1] = camera._tourAngle;
        }
        Fire(coach, "AnchorRest");
        while (VoicePlaying()) co_await platform::NextFrame();

        if (FingerGreeting(routine.end_greet)) Fire(coach, "FingersTriggerEnd");
        SetBool(coach, "Speak", false);
        // The clock is not restarted: the camera goes there only when a later move restarts it.
        camera.camFrom = ProgressionManager::CamClosing;
        camera.camTo = ProgressionManager::CamLevel;
        camera.camTo[1] = camera._tourAngle;
        co_await platform::WaitForSeconds(2.0f);

        if (TourClip(pm, 1) && coach) co_await TourThanks(pm, state, *coach);
    }
    SetBool(coach, "CamFollow", false);
    // Cleared before the event, so handlers that ask EndSeq already get false. The handlers run
    // first, then the callback.
    state.endseq = false;
    pm.RaiseProgressionManagerCompleted();
    if (callback) callback(1);
}

// Holds the turn back for 1 s, then plays clip 1 with the same turn as the welcome.
platform::Coroutine ProgressionSequencer::TourThanks(ProgressionManager& pm, ProgressionState& state, ProgressionActor& coachRef) {
    ProgressionCamera& camera = pm.camera();
    Ref<ProgressionActor> coach(&coachRef);
    SetTourSoundPlaying(true);
    camera._rotate = false;
    camera.startTime = platform::Time::time();
    camera.duration = 1;
    camera._camFieldFrom = camera._camFieldTo = camera._cameraField;
    co_await platform::WaitForSeconds(1.0f);

    camera._rotate = true;
    const float length = StartTourClip(pm, coach, 1);
    co_await PlayTourClip(state, length);

    if (pm.routine()) pm.routine()->TourSoundEnded(false);
    state._skipTourIntro = false;
    SetBool(coach, "Speak", false);
    camera._rotate = false;
    SetTourSoundPlaying(false);
    // Start and end are both 60, so the normal field returns without a zoom, unlike after the
    // welcome, where it eases back.
    camera._camFieldFrom = camera._camFieldTo = 60;
}
