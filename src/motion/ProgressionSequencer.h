#pragma once
#include "motion/AnchorJointCues.h"
#include "motion/model/Dof.h"
#include "motion/IProgressionSequencer.h"
#include "motion/model/Pose.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class AudioSource;
}
class ProgressionActor;
class ProgressionManager;
struct ProgressionState;
class ProgressionVoice;

// The pose sequencer, on the playback component's object: plays the prepared routine pose by pose
// (camera, anchor move with its voice, instruction, joint settings, hold with its count clips,
// release of the hand blend, rest, timing), with the opening before the first pose (dressing, tour
// welcome, greeting, first-routine popup) and the closing after the last (end greeting, tour thanks,
// completion). Every routine it starts runs on the manager, so the manager's stop cuts them all off.
// It works on the playback state it is handed and reaches the scene through the manager's public
// face, the camera rig and the voice half.
class ProgressionSequencer : public platform::Component, public IProgressionSequencer {
public:
    static constexpr int StandingAnchor = 1;
    static constexpr int GreetingLayer = 74;
    // A hold longer than this keeps the coach talking over its count clip.
    static constexpr float SpeakingHold = 8.0f;
    static constexpr float HalfWayHold = 15.0f;

    platform::Coroutine IPlayProgressionRoutine(ProgressionState& state, std::function<void(int)> callback) override;
    // The half-way voice cue of a hold, beside it.
    platform::Coroutine HalfWayThere(float hold, ProgressionActor* actor);

    // The sideways camera offset of a pose from its anchor and camera yaw.
    static float LateralOffset(int rootId, float yaw);
    // "20_new", "7.5_new": the count clip of a hold.
    static std::string CountClipName(float holdtime);
    // The caption text of a pose: tags and non-breaking-space entities removed, blanks trimmed.
    static std::string CaptionText(const std::string& audioText);
    // The anchor the animator is sent to for an anchor id (the lunges are swapped on the model).
    static std::string AnimatorAnchor(int rootId);

    // The sequencer's state while a routine plays.
    std::function<void(int)> callback;
    int currentRoot = StandingAnchor;
    float extraTime = 1.0f;
    bool startseq = false;
    int i = 0;
    std::vector<Dof> progressionKey;
    platform::Ref<ProgressionActor> actor;
    float delay = 0.0f;
    float ikWait = 0.8f;
    std::string rootAudio;
    AnchorJointCues cues;

private:
    platform::Coroutine Sequence(ProgressionState& state, std::function<void(int)> done);
    platform::Coroutine Opening(ProgressionManager& pm, ProgressionState& state);
    platform::Coroutine DressAndGreet(ProgressionManager& pm, ProgressionState& state, ProgressionActor& coach);
    platform::Coroutine TourWelcome(ProgressionManager& pm, ProgressionState& state, ProgressionActor& coach);
    platform::Coroutine PoseSteps(ProgressionManager& pm, ProgressionState& state, ProgressionActor& coach, const std::vector<int>& anchors);
    platform::Coroutine Closing(ProgressionManager& pm, ProgressionState& state);
    platform::Coroutine TourThanks(ProgressionManager& pm, ProgressionState& state, ProgressionActor& coach);
    // Starts tour clip index with its camera turn; its length.
    float StartTourClip(ProgressionManager& pm, const platform::Ref<ProgressionActor>& coach, int index);
    // Counts down a tour clip's length in game time, or until the skip is asked for.
    platform::Coroutine PlayTourClip(ProgressionState& state, float length);

    void PoseHead(ProgressionState& state);
    void PoseLabels(ProgressionManager& pm, ProgressionState& state);
    void MuteByPreference(ProgressionManager& pm);
    bool TourClip(const ProgressionManager& pm, int index) const;
    ProgressionManager* Manager() const;
    ProgressionVoice* Voice() const;
    // The staging's enlarged caption size; 0 without a staging.
    float IncreasedFontSize() const;
    float Clip(const std::string& name, const std::string& folder);
    platform::AudioSource* VoiceSource() const;
    bool VoicePlaying() const;
    void SetTourSoundPlaying(bool playing);
    std::string TourSceneName() const;
};
