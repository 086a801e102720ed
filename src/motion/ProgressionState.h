#pragma once
#include "motion/model/PoseCollection.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The playback state of the routine in play: the routine with its timing, the sequence and hold
// flags and the ten-slot status the routine screen saves. ProgressionManager keeps one, fills it at
// the intake, and hands it to the pose sequencer, which works on it while the routine plays.
struct ProgressionState {
    static constexpr int StatusSlots = 10;

    // Status slots 0 to 7 from the pose at index (a pose starts), slot 8 from poseTime (a pose ended).
    void WritePoseStatus(int index);
    // Appends a finished pose's real length to poseTime.
    void AddPoseTime(float seconds);

    // The routine being played; absent before the first intake.
    std::optional<PoseCollection> _pc;
    // The pose playing (or last played), an index into _pc->poses.
    int _pcIndex = 0;
    // Per pose the unscaled delay_root and holdtime; absent before the first intake.
    std::optional<std::vector<Kestrova::Pose>> _pcOriginal;
    // The sum of the poses' lengths as sent.
    float _expectedLength = 0.0f;
    int routineId = 0;
    std::array<std::string, StatusSlots> outputData;
    // Real lengths of the finished poses, each followed by ";".
    std::string poseTime;
    // Game time at which the current pose started.
    float initTimer = 0.0f;
    // The poses are done and the closing runs.
    bool endseq = false;
    bool onHold = false;
    // The pose's instruction phase is over.
    bool inAudio = false;
    float differennce = 0.0f;
    float expectedTotalLength = 0.0f;
    float realTotalLength = 0.0f;
    // Playback has ended; the last routine had nothing to play.
    bool _hasEnded = false;
    bool _noProgress = false;
    // The user asked to skip the tour clip playing.
    bool _skipTourIntro = false;
};
