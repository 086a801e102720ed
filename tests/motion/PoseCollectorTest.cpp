/*
 * Tests the way from the back end's routine answer to playback. HeaderCollection::Read turns the
 * text into records and decides whether they can be played; PoseCollector then calls one of two
 * methods of its receiver, either to play the routine or to report that there is none. A recording
 * receiver stands in for playback and notes which call came and with what. One full answer covers
 * the reading, and a table of broken or incomplete ones covers the refusals.
 */
#include "motion/model/HeaderCollection.h"
#include "motion/PoseCollector.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A routine answer as the back end sends it: keys the records lack ("friends", "not_enough_poses",
// "seq"), keys the records have but the answer leaves out, a short movement list and a "tour" of its own.
const char* const RealisticRoutine = R"({
  "message": "Routine generated",
  "routine": {
    "user_id": 4711, "workout_date": "2026-03-02", "requested_length": 5, "expected_length": 312,
    "created_at": "2026-03-02 08:14:10",
    "routine_id": 9031, "start_greet": 3, "end_greet": 16,
    "start_audio": "greet_morning_03", "end_audio": "greet_end_16",
    "hasvalue": true, "tour": 1,
    "not_enough_poses": 0,
    "friends": [{"user_id": 12, "first_name": "Ana", "is_stretching": 1}],
    "clothes": [
      {"Asset_Type": "shirt", "Asset_Color": "#3A7BD5", "Asset_Trim": "#FFFFFF", "Asset_ID": 2, "Asset_Texture": 1, "Asset_TrimTex": 0},
      {"Asset_Type": "mat", "Asset_Color": "#44AA66"}
    ],
    "poses": [
      {"pose_id": 101, "pose_name": "Standing side bend", "root_name": "Standing", "root_id": 0,
       "audio_text": "<b>Reach</b> over&nbsp;to the side", "audiotrack": "instr_101", "holdtime": 20,
       "root_map_id": 5, "add_time_sec": 0.5, "playmode": 1, "delay_root": 0, "delay_pose": 1.25,
       "camera": [15, 10, 1.2, -4.5, 0], "test_status": 2, "length": 34.5, "seq": 1,
       "dof": [{"joint": "Shoulder_Left", "movement": [80, 10, 0]},
               {"joint": "Tension", "movement": [3, 2]}]},
      {"pose_id": 102, "pose_name": "Forward fold", "root_name": "Standing", "root_id": 0,
       "audiotrack": "instr_102", "holdtime": 0, "root_map_id": 7,
       "camera": [0, 5, 1.0, -3.0, 0.2, 99], "dof": [{"joint": "Hip_Left"}]},
      {"pose_id": 205, "pose_name": "Seated twist", "root_name": "Sitting", "root_id": 4,
       "audiotrack": "instr_205", "holdtime": 15.5, "camera": [-30, 12, 0.6, -3.25, 0], "dof": []}
    ]
  }
})";

// Played stays empty until the play call comes, so a test can tell "not called" from "called with
// an empty routine". The routine id is kept apart because the collector passes it as an argument
// of its own.
class RecordingReceiver : public IPoseCollectionReceiver {
public:
    int Background = 0;
    int NoProgressionCalls = 0;
    std::optional<PoseCollection> Played;
    int PlayedRoutineId = -1;
    bool PlayedMirrored = false;

    int BackgroundIndex() const override { return Background; }
    void NoProgressionRoutine() override { ++NoProgressionCalls; }
    void PlayProgressionRoutine(PoseCollection routine, int routineId, bool rInv) override {
        Played = std::move(routine);
        PlayedRoutineId = routineId;
        PlayedMirrored = rInv;
    }
};

TEST(HeaderCollection, ReadsRealisticRoutineByFieldName) {
    HeaderCollection header = HeaderCollection::Read(RealisticRoutine);

    // On a failure NothingToPlay is printed, which gives the reason for the refusal next to the
    // failed check.
    EXPECT_TRUE(header.IsPlayable()) << header.NothingToPlay();
    EXPECT_EQ(header.message.Text(), "Routine generated");
    EXPECT_FALSE(header.error.IsPresent());
    ASSERT_TRUE(header.routine);
    const PoseCollection& routine = *header.routine;
    EXPECT_EQ(routine.user_id, 4711);
    EXPECT_EQ(routine.expected_length, 312);
    EXPECT_EQ(routine.updated_at, "");
    EXPECT_EQ(routine.routine_id, 9031);
    EXPECT_EQ(routine.end_greet, 16);
    EXPECT_EQ(routine.start_audio, "greet_morning_03");
    EXPECT_TRUE(routine.hasvalue);
    ASSERT_EQ(routine.clothes.size(), 2u);
    EXPECT_EQ(routine.clothes[0].Asset_Color, "#3A7BD5");
    EXPECT_EQ(routine.clothes[0].Asset_Texture, 1);
    EXPECT_EQ(routine.clothes[1].Asset_Type, "mat");
    // The mat has only a type and a colour in the answer; fields left out must read as zero
    // instead of failing the whole record.
    EXPECT_EQ(routine.clothes[1].Asset_ID, 0);

    // An assertion, not an expectation, because the lines below index into the list and a shorter
    // one would be read past its end.
    ASSERT_EQ(routine.poses.size(), 3u);
    const Kestrova::Pose& first = routine.poses[0];
    EXPECT_EQ(first.pose_id, 101);
    EXPECT_EQ(first.root_name, "Standing");
    EXPECT_EQ(first.audio_text, "<b>Reach</b> over&nbsp;to the side");
    EXPECT_FLOAT_EQ(first.holdtime, 20.f);
    EXPECT_FLOAT_EQ(first.add_time_sec, 0.5f);
    EXPECT_FLOAT_EQ(first.delay_pose, 1.25f);
    EXPECT_EQ(first.test_status, 2);
    EXPECT_FLOAT_EQ(first.length, 34.5f);
    EXPECT_EQ(first.camera, (std::vector<float>{15, 10, 1.2f, -4.5f, 0}));
    EXPECT_EQ(routine.poses[1].camera.size(), 6u); // extra values are kept, only short lists refuse
    EXPECT_EQ(routine.poses[2].root_id, 4);
    EXPECT_FLOAT_EQ(routine.poses[2].holdtime, 15.5f);
    EXPECT_TRUE(routine.poses[2].dof.empty());
}

// Gives each movement three values, so code that uses them can index 0 to 2 without checking. The
// answer's [3, 2] becomes {3, 2, 0}, and the hip entry with no movement at all becomes {0, 0, 0}.
TEST(HeaderCollection, PadsShortMovementWithZeros) {
    HeaderCollection header = HeaderCollection::Read(RealisticRoutine);
    ASSERT_TRUE(header.routine);
    const auto& poses = header.routine->poses;
    EXPECT_EQ(poses[0].dof[0].movement, (std::vector<float>{80, 10, 0}));
    EXPECT_EQ(poses[0].dof[1].joint, "Tension");
    EXPECT_EQ(poses[0].dof[1].movement, (std::vector<float>{3, 2, 0}));
    EXPECT_EQ(poses[1].dof[0].movement, (std::vector<float>{0, 0, 0}));
}

struct NothingToPlayCase {
    const char* name;
    const char* text;
    // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const NothingToPlayCase& c, std::ostream* os) { *os << c.name; }
};

class NothingToPlay : public testing::TestWithParam<NothingToPlayCase> {};

// Checks the refusal at both levels: the reader must call the answer unplayable, and the collector
// must report it exactly once without playing anything. A text that isn't JSON or breaks off has
// to end up here as well, not in an exception.
TEST_P(NothingToPlay, IntakeTakesTheNoProgressionPath) {
    EXPECT_FALSE(HeaderCollection::Read(GetParam().text).IsPlayable());

    RecordingReceiver receiver;
    PoseCollector collector;
    collector.PoseCollectionForm(GetParam().text, receiver, false);
    EXPECT_EQ(receiver.NoProgressionCalls, 1);
    EXPECT_FALSE(receiver.Played);
}

// A fragment without outer braces: a test puts it inside a routine object and closes that itself.
// Its camera has five values, the fewest that are accepted.
const char* const OnePose = R"("poses": [{"pose_id": 1, "camera": [0, 0, 1, -3.5, 0]}])";

// An error key refuses the answer even with a playable pose beside it. ShortCamera has one good
// pose and one with four camera values, so a single bad pose turns down the whole routine. The
// last argument makes the case names part of the test names, which is why they must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, NothingToPlay, testing::Values(
    NothingToPlayCase{"EmptyError", R"({"error": "", "routine": {"routine_id": 5, "poses": [{"pose_id": 1, "camera": [0, 0, 1, -3.5, 0]}]}})"},
    NothingToPlayCase{"ErrorCode", R"({"error": "819", "message": "Not enough poses"})"},
    NothingToPlayCase{"NoRoutine", R"({"message": "ok"})"},
    NothingToPlayCase{"NullRoutine", R"({"message": "ok", "routine": null})"},
    NothingToPlayCase{"NoPoses", R"({"message": "ok", "routine": {"routine_id": 5}})"},
    NothingToPlayCase{"EmptyPoses", R"({"message": "ok", "routine": {"routine_id": 5, "poses": []}})"},
    NothingToPlayCase{"ShortCamera", R"({"routine": {"poses": [{"pose_id": 1, "camera": [0, 0, 1, -3.5, 0]},
                                                                {"pose_id": 2, "camera": [0, 0, 1, -3.5]}]}})"},
    NothingToPlayCase{"NoCamera", R"({"routine": {"poses": [{"pose_id": 1}]}})"},
    NothingToPlayCase{"NotJson", "<html>502 Bad Gateway</html>"},
    NothingToPlayCase{"CutOff", R"({"message": "ok", "routine": {"poses": [{"pose_id": 1, "camera": [0, 0)"},
    NothingToPlayCase{"Empty", ""}),
    [](const testing::TestParamInfo<NothingToPlayCase>& info) { return std::string(info.param.name); });

TEST(PoseCollector, HandsRoutineToPlaybackInTheChosenBackground) {
    RecordingReceiver receiver;
    receiver.Background = 0; // the answer says tour 1; the routine screen chose the gym

    PoseCollector collector;
    collector.PoseCollectionForm(RealisticRoutine, receiver, true);

    EXPECT_EQ(receiver.NoProgressionCalls, 0);
    ASSERT_TRUE(receiver.Played);
    // The background chosen on the receiver replaces the tour number in the answer, here 0 over 1.
    EXPECT_EQ(receiver.Played->tour, 0);
    EXPECT_EQ(receiver.PlayedRoutineId, 9031);
    EXPECT_TRUE(receiver.PlayedMirrored);
    EXPECT_EQ(receiver.Played->poses.size(), 3u);
    // The pose came with no movement, so three values show that the padding also reaches playback.
    EXPECT_EQ(receiver.Played->poses[1].dof[0].movement.size(), 3u);

    // The opposite direction: the answer says 0 and the receiver 1, which rules out a tour that is
    // simply set to zero. This goes through the second entry method, which must treat the
    // background the same way.
    RecordingReceiver tourStop;
    tourStop.Background = 1;
    // Joins up to {"message": "ok", "routine": {"tour": 0, "poses": [...]}}; the two braces at the
    // end close the routine and the answer.
    std::string gymAnswer = std::string(R"({"message": "ok", "routine": {"tour": 0, )") + OnePose + "}}";
    collector.PoseCollectionFormTest(gymAnswer, tourStop, false);
    ASSERT_TRUE(tourStop.Played);
    EXPECT_EQ(tourStop.Played->tour, 1);
    // The same collector handled a routine with two clothes just before, so an empty list shows
    // that nothing is carried over from one answer to the next.
    EXPECT_TRUE(tourStop.Played->clothes.empty());
}

} // namespace
