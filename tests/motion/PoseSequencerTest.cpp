#include "loopback/Server.h"
#include "motion/AnchorJointCues.h"
#include "motion/CoachBehaviours.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/CoachSceneContent.h"
#include "motion/ProgressionStaging.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "motion/CoachScenes.h"
#include "platform/runtime/WaitForSeconds.h"
#include "motion/PlaybackTimeline.h"
#include "motion/ProgressionManager.h"
#include "motion/ProgressionSequencer.h"
#include "motion/ProgressionVoice.h"
#include "motion/SceneController.h"
#include "platform/runtime/Engine.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/runtime/Time.h"
#include "shell/model/CloudFolders.h"
#include "support/HttpReset.h"
#include "support/ProcessState.h"
#include "support/RecordingRoutineScreen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pose_sequencer_test {

// An exact binary fraction, so that game time adds up without rounding.
constexpr float Step = 1.0f / 32.0f;

// Silence as MPEG-1 Layer III at 48 kHz, mono, 32 kbit/s: 96-byte frames of 1152 samples (24 ms),
// so a clip of 125 frames lasts exactly 3 s once decoded.
std::string SilentMp3(float seconds) {
    std::string frame(96, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x14);
    frame[3] = static_cast<char>(0xC4);
    std::string clip;
    for (int i = 0; i < static_cast<int>(seconds / 0.024f + 0.5f); ++i) clip += frame;
    return clip;
}

struct Clip {
    std::string folder, name;
    float seconds;
};

std::string CountName(float hold) { return ProgressionSequencer::CountClipName(hold); }

Kestrova::Pose Pose(int rootId, int rootMapId, float hold, const std::string& audiotrack,
                    std::vector<float> camera = {180, 10, 1, -3, 0}) {
    Kestrova::Pose pose;
    pose.pose_id = rootMapId + 1;
    pose.pose_name = "Pose" + std::to_string(rootMapId);
    pose.root_id = rootId;
    pose.root_name = ProgressionManager::RootMap().count(rootId) ? ProgressionManager::RootMap().at(rootId) : "Unknown";
    pose.root_map_id = rootMapId;
    pose.audiotrack = audiotrack;
    pose.holdtime = hold;
    pose.camera = std::move(camera);
    pose.length = 20;
    return pose;
}

std::string Answer(const PoseCollection& routine) {
    return R"({"message": "ok", "routine": )" + platform::ToJson(routine) + "}";
}

// The coach scene with its playback engine, a media server with silent voice clips of exact
// lengths, and the timeline of what playback did.
class PoseSequencer : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        testsupport::ResetHttp();
        // The coach's states run with the behaviours the app gives them.
        CoachBehaviours::RegisterAll();
        server = std::make_unique<loopback::Server>();
        CloudFolders::Configure(server->BaseUrl() + "media/", "v1");
        scene = CoachPlaybackScene::Build(nullptr, true);
        timeline = scene.root->AddComponent<PlaybackTimeline>();
        timeline->Attach(scene.manager, nullptr);
        platform::Engine::Step(Step);
    }
    void TearDown() override {
        ResetProcessState();
        testsupport::ResetHttp();
        server.reset();
    }

    // Serves and fetches the clips, as the routine screen does before playback.
    void LoadClips(const std::vector<Clip>& clips) {
        for (const Clip& clip : clips) {
            const std::string path = "/" + clip.folder.substr(server->BaseUrl().size()) + clip.name + ".mp3";
            server->Route("GET", path, loopback::Answer::Text(SilentMp3(clip.seconds), "audio/mpeg"));
        }
        for (const Clip& clip : clips)
            scene.voice->StartCoroutine(scene.voice->Co_DownloadRoutineSound(clip.name, clip.folder));
        ASSERT_TRUE(platform::Engine::RunUntil([&] { return Count("screen Loader false") > 0; }, 2000, Step));
    }
    int Count(const std::string& kindAndDetails) const {
        int n = 0;
        for (const auto& event : timeline->Events()) n += event.kind + " " + event.details == kindAndDetails;
        return n;
    }

    // Plays the answer from the next frame on; the timeline's clock starts at 0 there.
    void Play(const std::string& answer, int tour = 0) {
        startedAt = platform::Time::timeAsDouble();
        timeline->Attach(scene.manager, nullptr);
        scene.controller->StartProgression(answer, tour);
        timeline->Sample();
    }
    bool RunToEnd(float limit = 400) {
        return platform::Engine::RunUntil([&] { return scene.manager->HasEnded(); }, static_cast<int>(limit / Step), Step);
    }
    // The timeline of the kinds, with times from the start of playback.
    std::vector<std::string> Lines(const std::set<std::string>& kinds) const {
        std::vector<std::string> lines;
        for (auto event : timeline->Events()) {
            if (!kinds.empty() && !kinds.count(event.kind)) continue;
            event.time -= startedAt;
            lines.push_back(event.Line());
        }
        return lines;
    }
    // The timeline as text, one event a line.
    std::string Timeline(const std::set<std::string>& kinds = Main) const { return Join(Lines(kinds)); }
    static inline const std::set<std::string> Main{"pose", "anchor", "trigger", "camera", "clip", "hold", "screen", "end"};

    static std::string Join(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }

    std::unique_ptr<loopback::Server> server;
    CoachPlaybackScene scene;
    PlaybackTimeline* timeline = nullptr;
    double startedAt = 0;
};


// The three-pose routine up to the start of its first hold.
const std::string GymOpening = R"(0.00 screen PregnancyRoutine false
0.00 screen HideRuviBackgroundImage
0.00 screen PregnancyRoutine false
0.00 pose 1 101 Pose100 (Standing)
0.00 camera 180 0 1 -2.8 0 over 2
0.03 clip hello.mp3 3
3.03 screen FirstRoutineChibiRuvi
3.03 screen timerProgressTargetAmount 60
3.03 screen EnableInfoContainer
3.03 screen TimerSet 9
3.03 camera 180 10 1 -3 0 over 1.5
3.03 clip instrA.mp3 6
3.03 trigger Start
9.03 screen CountDownHoldTime 9
10.03 hold start
10.03 clip 9_new.mp3 3
)";

std::vector<Clip> GymClips() {
    return {{CloudFolders::Greet(), "hello", 3},
                                         {CloudFolders::Greet(), "bye", 3},
                                         {CloudFolders::AnchorsName(), "Standing", 3},
                                         {CloudFolders::AnchorsName(), "Lunge Left", 3},
                                         {CloudFolders::AnchorsName(), "Lunge Right", 3},
                                         {CloudFolders::Instructions(), "instrA", 6},
                                         {CloudFolders::Instructions(), "instrB", 3},
                                         {CloudFolders::Instructions(), "instrC", 3},
                                         {CloudFolders::Countdown(), "9_new", 3},
                                         {CloudFolders::Countdown(), "15_new", 3},
                                         {CloudFolders::Countdown(), "middle1", 3}};
}

PoseCollection ThreePoses() {
    PoseCollection routine;
    routine.routine_id = 77;
    routine.start_greet = 8; // no greeting animation
    routine.end_greet = 9;
    routine.start_audio = "hello";
    routine.end_audio = "bye";
    routine.poses = {Pose(1, 100, 9, "instrA"), Pose(6, 200, 15, "instrB", {90, 5, 1, -3, 0}),
                     Pose(17, 300, 1, "instrC", {-200, 5, 1, -3, 0})};
    routine.poses[1].delay_root = 2;
    return routine;
}

// Opening: greeting clip, then the first pose (standing: no anchor move). Pose 2 walks into the lunge
// (the model's "Lunge Right"), waits its delay_root and holds 15 s with "middle1" at 7.5 s. Pose 3 goes
// through standing to the other lunge (standing clip, its length plus 1 s). Each pose ends with the
// rest, its timing and a 1 s pause; the closing ends 2 s after the goodbye clip. The pose states'
// own hold step fires "HeadRest" 1 s after a pose state is entered once no hold runs: after the walk
// into the lunge, and with the sequencer's at the end of the 1 s hold.
TEST_F(PoseSequencer, ThreePoseGymRoutine) {
    LoadClips(GymClips());
    Play(Answer(ThreePoses()));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Timeline(), GymOpening + R"(19.03 hold end
19.03 trigger HeadRest
20.03 screen CorrectProgressBar 17 -3
21.03 pose 2 201 Pose200 (Lunge Left)
21.03 camera 90 5 1 -3 0 over 1.5
21.03 clip Lunge Left.mp3 3
24.03 screen TimerSet 15
24.03 anchor Lunge Right
25.03 trigger HeadRest
26.03 screen TimerSet 15
26.03 clip instrB.mp3 3
29.03 screen CountDownHoldTime 15
30.03 hold start
30.03 clip 15_new.mp3 3
37.53 clip middle1.mp3 3
45.03 hold end
45.03 trigger HeadRest
46.03 screen CorrectProgressBar 42 5
46.03 trigger AnchorRest
47.03 pose 3 301 Pose300 (Lunge Right)
47.03 camera -200 5 1 -3 0 over 1.5
47.03 clip Standing.mp3 3
51.03 clip Lunge Right.mp3 3
54.03 screen TimerSet 1
54.03 anchor Lunge Left
55.03 screen TimerSet 1
55.03 clip instrC.mp3 3
58.03 screen CountDownHoldTime 1
59.03 hold start
60.03 hold end
60.03 trigger HeadRest
60.03 trigger HeadRest
61.03 screen CorrectProgressBar 56 -6
61.03 trigger AnchorRest
61.03 trigger EndSeq
63.03 camera 180 20 1.1 -2.8 0 over 1.5
63.03 clip bye.mp3 3
63.03 trigger End
63.03 trigger AnchorRest
66.03 camera 180 0 1 -2.8 0 over 1.5
68.03 end completed
)");
    // The real length of each pose, in invariant text.
    EXPECT_EQ(scene.manager->currentPose()[8], "17;25;14");
}

// Teepee: the camera flies in for 4 s, the welcome clip turns it once round the stop, then it levels
// in 1.5 s before the greeting; after the goodbye, 1 s of lead-in and the thanks clip end the routine.
TEST_F(PoseSequencer, TourStopRoutine) {
    const std::string tours = server->BaseUrl() + "media/tours/";
    server->Route("GET", "/media/tours/welcome.mp3", loopback::Answer::Text(SilentMp3(3), "audio/mpeg"));
    server->Route("GET", "/media/tours/thanks.mp3", loopback::Answer::Text(SilentMp3(6), "audio/mpeg"));
    LoadClips({{CloudFolders::Greet(), "hello", 3}, {CloudFolders::Instructions(), "instrA", 3}});
    scene.voice->DownloadTourSounds("Teepee", tours + "welcome.mp3", tours + "thanks.mp3");
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return Count("screen InstatiateTourScene") > 0; }, 2000, Step));
    platform::GameObject* stop = CoachScenes::BuildTourStop("Teepee", scene.root);
    CoachSceneContent::DressTourStop(stop);
    stop->SetActive(false);
    scene.staging->AddBGAssetToList(stop, -10, 20, 60);

    PoseCollection routine;
    routine.routine_id = 5;
    routine.start_greet = 8;
    routine.end_greet = 9;
    routine.start_audio = "hello";
    routine.poses = {Pose(1, 100, 1, "instrA")};
    Play(Answer(routine), 1);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Timeline(), R"(0.00 screen PregnancyRoutine false
0.00 screen HideRuviBackgroundImage
0.00 screen PregnancyRoutine false
0.00 pose 1 101 Pose100 (Standing)
0.00 camera 180 20 1 -10 0 over 2
0.03 camera 180 20 1 -10 0 over 4
4.03 screen TourSoundStarted
4.03 camera -180 20 1 -10 0 over 3
4.03 clip welcome.mp3 3
4.03 trigger Start
7.03 screen TourSoundEnded true
7.03 camera 180 0 1 -2.8 0 over 1.5
8.53 clip hello.mp3 3
11.53 screen FirstRoutineChibiRuvi
11.53 screen timerProgressTargetAmount 20
11.53 screen EnableInfoContainer
11.53 screen TimerSet 1
11.53 camera 180 10 1 -3 0 over 1.5
11.53 clip instrA.mp3 3
11.53 trigger Start
14.53 screen CountDownHoldTime 1
15.53 hold start
16.53 hold end
16.53 trigger HeadRest
17.53 screen CorrectProgressBar 6 -14
17.53 trigger AnchorRest
17.53 trigger EndSeq
19.53 camera 180 20 1 -2.8 0 over 1.5
19.53 trigger End
19.53 trigger AnchorRest
21.53 camera 180 20 1 -2.8 0 over 1
22.53 screen TourSoundStarted
22.53 camera -180 20 1 -10 0 over 6
22.53 clip thanks.mp3 6
22.53 trigger Start
28.53 screen TourSoundEnded false
28.53 end completed
)");
    EXPECT_FALSE(scene.manager->TourSoundsPlaying());
}

// Game time stands still during the pause: the game-time timeline is the same, and the hold ends
// exactly 10 s later on the clock.
TEST_F(PoseSequencer, PauseInAHoldMovesItsEndByThePause) {
    LoadClips(GymClips());
    auto holdEnd = [&](bool pause) {
        Play(Answer(ThreePoses()));
        EXPECT_TRUE(platform::Engine::RunUntil([&] { return scene.manager->state().onHold; }, 4000, Step));
        platform::Engine::RunFrames(64, Step);
        if (pause) {
            scene.controller->PauseProgression();
            platform::Engine::RunFrames(320, Step);
            EXPECT_TRUE(scene.manager->state().onHold);
            scene.controller->PlayProgression();
        }
        const double holdStarted = platform::Time::unscaledTimeAsDouble() - 2.0 - (pause ? 10.0 : 0.0);
        EXPECT_TRUE(platform::Engine::RunUntil([&] { return !scene.manager->state().onHold; }, 4000, Step));
        const double held = platform::Time::unscaledTimeAsDouble() - holdStarted;
        EXPECT_TRUE(RunToEnd());
        return std::make_pair(held, Timeline({"pose", "clip", "hold", "screen", "end"}));
    };
    auto [plain, plainTimeline] = holdEnd(false);
    auto [paused, pausedTimeline] = holdEnd(true);
    EXPECT_DOUBLE_EQ(plain, 9.0);
    EXPECT_DOUBLE_EQ(paused, 19.0);
    EXPECT_EQ(pausedTimeline, plainTimeline);
}

TEST_F(PoseSequencer, StopInAHoldEndsPlaybackThere) {
    LoadClips(GymClips());
    Play(Answer(ThreePoses()));
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return scene.manager->state().onHold; }, 4000, Step));
    platform::Engine::RunFrames(64, Step);
    scene.controller->StopProgression();
    timeline->Sample();
    platform::Engine::RunFrames(1600, Step);
    EXPECT_EQ(Timeline(), GymOpening + R"(12.03 camera 0 0 0 -3 0 over 1.5
12.03 hold end
12.03 end completed
)");
    EXPECT_FALSE(scene.sequencer->isActiveAndEnabled() && scene.manager->SequenceRunning());
}

TEST_F(PoseSequencer, ErrorAnswerEndsAtOnceWithNothingPlayed) {
    Play(R"({"error": "not enough poses"})");
    platform::Engine::RunFrames(320, Step);
    EXPECT_EQ(Timeline(), "0.00 end nothing to play\n");
    EXPECT_TRUE(scene.controller->NoProgression());
}

// "Speak" over the count clip only for holds over 8 s; no count clip for 1 s; "middle1" at half
// time from 15 s, "middle2" from 25 s.
TEST_F(PoseSequencer, HoldClipRules) {
    const struct {
        float hold;
        const char* expected;
    } cases[] = {
        {1, ""},
        {8, "0.00 clip 8_new.mp3 3\n"},
        {9, "0.00 clip 9_new.mp3 3\n0.00 bool Speak true\n3.00 bool Speak false\n"},
        {15, "0.00 clip 15_new.mp3 3\n0.00 bool Speak true\n3.00 bool Speak false\n7.50 clip middle1.mp3 3\n"
             "7.50 bool Speak true\n10.00 bool Speak false\n"},
        {30, "0.00 clip 30_new.mp3 3\n0.00 bool Speak true\n3.00 bool Speak false\n15.00 clip middle2.mp3 3\n"
             // 3 s - 0.3 s, ended on the next 1/32 s frame.
             "15.00 bool Speak true\n17.72 bool Speak false\n"},
    };
    std::vector<Clip> clips{{CloudFolders::Countdown(), "middle1", 3}, {CloudFolders::Countdown(), "middle2", 3}};
    for (const auto& c : cases) clips.push_back({CloudFolders::Countdown(), CountName(c.hold), 3});
    LoadClips(clips);
    for (const auto& c : cases) {
        PoseCollection routine;
        routine.poses = {Pose(1, 100, c.hold, "none")};
        Play(Answer(routine));
        ASSERT_TRUE(RunToEnd());
        // From the start of the hold to its end.
        std::string during;
        double holdStart = -1;
        for (const auto& event : timeline->Events()) {
            if (event.kind == "hold" && event.details == "start") holdStart = event.time;
            if (event.kind == "hold" && event.details == "end") break;
            if (holdStart < 0 || !(event.kind == "clip" || (event.kind == "bool" && event.details.starts_with("Speak"))))
                continue;
            auto shifted = event;
            shifted.time -= holdStart;
            during += shifted.Line() + "\n";
        }
        EXPECT_EQ(during, c.expected) << c.hold;
    }
}

TEST_F(PoseSequencer, UnknownAnchorKeepsTheCurrentOneAndPlaybackGoesOn) {
    PoseCollection routine;
    routine.poses = {Pose(7, 100, 2, "a"), Pose(9, 200, 2, "b"), Pose(7, 300, 2, "c")};
    platform::LogCapture log;
    Play(Answer(routine));
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(log.Contains("unknown anchor 9"));
    // Only the first pose walks into the plank; the other two stay in it.
    EXPECT_EQ(Join(Lines({"anchor"})).size() > 0, true);
    std::vector<std::string> anchors;
    for (const auto& event : timeline->Events())
        if (event.kind == "anchor") anchors.push_back(event.details);
    EXPECT_EQ(anchors, (std::vector<std::string>{"Plank"}));
    EXPECT_EQ(Count("screen CountDownHoldTime 2"), 3);
}

// A tension code the anchor cannot take is dropped from the pose itself, not only from the copy the
// driver plays; one that fits stays.
TEST_F(PoseSequencer, DroppedTensionCodeIsKeptAsZeroInThePose) {
    PoseCollection routine;
    routine.poses = {Pose(1, 100, 2, "a"), Pose(8, 200, 2, "b")};
    routine.poses[0].dof = {{"Neck", {1, 0, 0}}, {"Tension", {15, 2, 0}}};
    routine.poses[1].dof = {{"Tension", {15, 2, 0}}};
    Play(Answer(routine));
    ASSERT_TRUE(RunToEnd());
    const PoseCollection* played = scene.manager->pc();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->poses[0].dof[1].movement[0], 0) << "code 15 does not fit standing";
    EXPECT_EQ(played->poses[1].dof[0].movement[0], 15) << "code 15 fits the cat";
}

TEST_F(PoseSequencer, FirstPoseWaitsForTheFirstRoutinePopup) {
    class Popup : public RecordingRoutineScreen {
    public:
        ProgressionManager* manager = nullptr;
        void FirstRoutineChibiRuvi() override {
            RecordingRoutineScreen::FirstRoutineChibiRuvi();
            manager->FirstRoutineShown = true;
        }
    } popup;
    popup.manager = scene.manager;
    PoseCollection routine;
    routine.poses = {Pose(1, 100, 2, "a")};
    startedAt = platform::Time::timeAsDouble();
    timeline->Attach(scene.manager, &popup);
    scene.controller->StartProgression(Answer(routine), 0);
    platform::Engine::RunFrames(320, Step);
    EXPECT_EQ(popup.Count("TimerSet"), 0);
    scene.manager->FirstRoutineShown = false;
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(popup.Count("TimerSet"), 1);
}

TEST_F(PoseSequencer, FingerGreetingEndsWithTheCloseUp) {
    LoadClips({{CloudFolders::Greet(), "bye", 3}});
    for (int endGreet : {16, 14}) {
        PoseCollection routine;
        routine.end_greet = endGreet;
        routine.end_audio = "bye";
        routine.poses = {Pose(1, 100, 1, "a")};
        Play(Answer(routine));
        ASSERT_TRUE(RunToEnd());
        const std::string timelineText = Timeline({"camera", "trigger"});
        const bool fingers = endGreet == 16;
        EXPECT_EQ(timelineText.find("trigger PinkyIndexTrigger") != std::string::npos, fingers) << timelineText;
        EXPECT_EQ(timelineText.find("trigger MrUniverseTrigger") != std::string::npos, !fingers) << timelineText;
        EXPECT_EQ(timelineText.find("trigger FingersTriggerEnd") != std::string::npos, fingers) << timelineText;
        EXPECT_EQ(timelineText.find("camera 180 0 1.33 -1.4 0") != std::string::npos, fingers) << timelineText;
    }
}

// The time of the first event of kind and details (a prefix) at or after from; -1 when none.
double EventTime(const std::vector<PlaybackTimeline::Event>& events, const std::string& kind,
                 const std::string& details, double from = 0) {
    for (const auto& event : events)
        if (event.time >= from - 1e-6 && event.kind == kind && event.details.starts_with(details)) return event.time;
    return -1;
}

// The rest after a hold and the pause before the next pose depend on the pose: 2.5 s more rest for
// the props of 2823, 1.6 s for 7400; a pause of 6 s after 1431, 4 s after 1429, 4 s after 1590 only
// when it is the last pose, and none when the coach kneels at rest ("KneeSit_Zero").
TEST_F(PoseSequencer, RestAndPauseAtPoseEnd) {
    const struct {
        const char* name;
        int rootId, rootMapId;
        bool last;
        double rest, pause;
    } cases[] = {
        {"ordinary", 1, 100, false, 1, 1},    {"1431", 1, 1431, false, 1, 6},   {"1429", 1, 1429, false, 1, 4},
        {"2823 props", 1, 2823, false, 3.5, 1}, {"7400", 1, 7400, false, 2.6, 1}, {"1590 inside", 1, 1590, false, 1, 1},
        {"1590 last", 1, 1590, true, 1, 4},   {"ordinary last", 1, 100, true, 1, 1}, {"knee sit", 10, 500, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PoseCollection routine;
        routine.poses = {Pose(c.rootId, c.rootMapId, 2, "a")};
        if (!c.last) routine.poses.push_back(Pose(c.rootId, 900, 2, "b"));
        Play(Answer(routine));
        ASSERT_TRUE(RunToEnd());
        const auto events = timeline->Events();
        const double holdEnd = EventTime(events, "hold", "end");
        const double rested = EventTime(events, "trigger", "HeadRest", holdEnd);
        const double timed = EventTime(events, "screen", "CorrectProgressBar", rested);
        ASSERT_GE(holdEnd, 0);
        EXPECT_NEAR(timed - rested, c.rest, 0.04);
        // The next pose, or the closing's first camera move 1 s after the last pose.
        const double next = c.last ? EventTime(events, "camera", "", timed) - 1 : EventTime(events, "pose", "2 ", timed);
        EXPECT_NEAR(next - timed, c.pause, 0.04) << Timeline();
    }
}

// A move through standing plays the standing clip and waits its length, plus 1 s between the two
// lunges and from "Dead Man" to "Arms up"; other moves through standing get no extra second.
TEST_F(PoseSequencer, StandingStepBetweenAnchorsAndItsExtraSecond) {
    LoadClips({{CloudFolders::AnchorsName(), "Standing", 3}});
    const struct {
        int from, to;
        double wait;
    } cases[] = {{6, 17, 4}, {17, 6, 4}, {15, 3, 4}, {6, 5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        ASSERT_TRUE(ProgressionManager::NeedToPlayStand(c.from, c.to));
        PoseCollection routine;
        routine.poses = {Pose(c.from, 100, 1, "a"), Pose(c.to, 200, 1, "b")};
        Play(Answer(routine));
        ASSERT_TRUE(RunToEnd());
        const auto events = timeline->Events();
        const double standing = EventTime(events, "clip", "Standing.mp3", EventTime(events, "pose", "2 "));
        ASSERT_GE(standing, 0);
        // The anchor move follows the (missing, so silent) clip of the new anchor at once.
        const double walked = EventTime(events, "anchor", "", standing);
        EXPECT_NEAR(walked - standing, c.wait, 0.04) << Timeline();
    }
}

// "DurationIK" is 2 for the fast-blend poses (a listed root map id, or a pose holding one of the
// paired hand tensions) and 5 for the others, written as each pose starts.
TEST_F(PoseSequencer, FastBlendPosesTakeADurationIKOfTwo) {
    PoseCollection routine;
    routine.poses = {Pose(1, 7207, 1, "a"), Pose(1, 100, 1, "b"), Pose(1, 300, 1, "c")};
    routine.poses[2].dof = {{"Tension", {7, 3, 0}}, {"Tension", {12, 3, 0}}};
    Play(Answer(routine));
    ASSERT_TRUE(RunToEnd());
    const auto events = timeline->Events();
    for (const auto& [pose, value] : std::vector<std::pair<std::string, std::string>>{{"1 ", "2"}, {"2 ", "5"}, {"3 ", "2"}}) {
        const double started = EventTime(events, "pose", pose);
        ASSERT_GE(started, 0) << pose;
        // The last value written from the pose's start to its hold.
        const double held = EventTime(events, "hold", "start", started);
        std::string written;
        for (const auto& event : events)
            if (event.time >= started - 1e-6 && event.time <= held && event.kind == "float" &&
                event.details.starts_with("DurationIK "))
                written = event.details.substr(11);
        EXPECT_EQ(written, value) << "pose " << pose << Timeline({"pose", "float"});
    }
}

// Two poses in a row on one anchor: when the first ends in one of the postures the anchor cannot go
// on from (here the cat's "CatCat 0"), "AnchorRes_nt" sends the coach back and the second walks
// into the anchor again, without its clip; otherwise the second stays where the coach is.
TEST_F(PoseSequencer, PostureAtPoseEndRestartsTheAnchor) {
    LoadClips({{CloudFolders::AnchorsName(), "Cat", 3}});
    for (bool posture : {false, true}) {
        SCOPED_TRACE(posture ? "cat-cat posture" : "plain cat");
        PoseCollection routine;
        routine.poses = {Pose(8, 100, 2, "a"), Pose(8, 200, 2, "b")};
        if (posture) routine.poses[0].dof = {{"Tension", {21, 1, 0}}};
        Play(Answer(routine));
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(Count("trigger AnchorRes_nt"), posture ? 1 : 0) << Timeline();
        EXPECT_EQ(Count("anchor Cat"), posture ? 2 : 1) << Timeline();
        EXPECT_EQ(Count("clip Cat.mp3 3"), 1);
    }
}

TEST(PoseSequencerRules, LateralCameraOffset) {
    const struct {
        int root;
        float yaw, offset;
    } cases[] = {{7, 90, -0.65f}, {7, 200, 0.65f}, {7, -200, -0.65f}, {7, 180, 0}, {8, 45, -0.4f},
                 {8, -90, 0.4f},  {8, -360, 0.4f}, {1, 90, 0},          {3, -200, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ProgressionSequencer::LateralOffset(c.root, c.yaw), c.offset) << c.root << " " << c.yaw;
}

TEST(PoseSequencerRules, InvariantClipNamesAndCaption) {
    EXPECT_EQ(ProgressionSequencer::CountClipName(20), "20_new");
    EXPECT_EQ(ProgressionSequencer::CountClipName(7.5f), "7.5_new");
    EXPECT_EQ(ProgressionSequencer::CaptionText("  <b>Reach</b> over&nbsp;to the <i>side</i> "), "Reach over to the side");
    EXPECT_EQ(ProgressionSequencer::AnimatorAnchor(6), "Lunge Right");
    EXPECT_EQ(ProgressionSequencer::AnimatorAnchor(17), "Lunge Left");
    EXPECT_EQ(ProgressionSequencer::AnimatorAnchor(8), "Cat");
}

} // namespace pose_sequencer_test
