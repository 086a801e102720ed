/*
 * Plays routines through the progression manager and controller, then checks what they leave
 * behind: adjusted poses, camera, clothes, status texts and end flags. The usual path builds poses
 * with MakePose, wraps them with Routine, hands them to PlayProgressionRoutine and reads the
 * result from the manager, the controller or the scene objects. Cases that depend on time advance
 * it themselves through Step or RunSeconds. The rules for anchors, joint order and number texts
 * are called directly, without the fixture.
 */
#include "motion/PlaybackFixture.h"
#include "platform/runtime/Time.h"
#include "shell/model/InvariantNumber.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using platform::Time;

class Intake : public PlaybackFixture {};

// Camera entry 3 is raised to -3.25 when it lies further out: -5 here and -4 in
// StartProgressionPlaysInTheChosenBackground both end at -3.25, while -2 is nearer already and
// stays. The fast-blend mark depends on which Tension entries a pose holds and on their second
// number, so the same points with other numbers stay unmarked.
TEST_F(Intake, RaisesNearCamerasAndMarksFastBlendPoses) {
    Kestrova::Pose far = MakePose(9001, {180, 10, 1, -5, 0});
    Kestrova::Pose near = MakePose(9002, {180, 10, 1, -2, 0});
    Kestrova::Pose kneeHands = MakePose(9003);
    // The hip joint between the two tensions shows that they need not be neighbours in the list.
    kneeHands.dof = {Tension(9, 2), Dof{"Hip_Left", {10, 0, 0}}, Tension(13, 3)}; // point 2 with point 3
    Kestrova::Pose otherKnees = MakePose(9004);
    otherKnees.dof = {Tension(9, 3), Tension(13, 3)};
    Kestrova::Pose feet = MakePose(9005);
    // Points 12 and 7, both with 1, mark the pose. The next pose has the same two points with 4
    // and 3 and must not be marked.
    feet.dof = {Tension(12, 1), Tension(7, 1)};
    Kestrova::Pose oneFoot = MakePose(9006);
    oneFoot.dof = {Tension(7, 3), Tension(12, 4)};

    manager->PlayProgressionRoutine(Routine({far, near, kneeHands, otherKnees, feet, oneFoot}), 9031, false);

    const PoseCollection& played = *manager->pc();
    EXPECT_FLOAT_EQ(played.poses[0].camera[3], -3.25f);
    EXPECT_FLOAT_EQ(played.poses[1].camera[3], -2.0f);
    EXPECT_TRUE(manager->IsFastBlendPose(9003));
    EXPECT_FALSE(manager->IsFastBlendPose(9004));
    EXPECT_TRUE(manager->IsFastBlendPose(9005));
    EXPECT_FALSE(manager->IsFastBlendPose(9006));
    EXPECT_TRUE(manager->IsFastBlendPose(7207)); // seeded
    // The two on top of the 59 are the poses marked above, 9003 and 9005; unmarked poses add no
    // entry.
    EXPECT_EQ(manager->PoseRootMapIkOut().size(), 59u + 2u);
    EXPECT_EQ(sequencer->Starts, 1);
    EXPECT_TRUE(manager->SequenceRunning());
}

TEST_F(Intake, OpensWithTheLevelCameraAndShowsNoBackgroundYet) {
    // Both values are set to the opposite of what is expected later, so the hidden gym and the
    // plane distance of 1 prove that the intake changed them.
    gym->SetActive(true);
    canvas->SetPlaneDistance(100);
    manager->PlayProgressionRoutine(Routine({MakePose(1)}), 77, false);

    EXPECT_EQ(manager->camera().camFrom, ProgressionManager::CamHighNear);
    EXPECT_EQ(manager->camera().camTo, ProgressionManager::CamLevel);
    EXPECT_FLOAT_EQ(manager->camera().duration, 2.0f);
    EXPECT_EQ(manager->state().routineId, 77);
    EXPECT_FLOAT_EQ(manager->expectedLength(), 30.0f);
    // Placed at once at the level setting: pivot at height 1, camera 2.8 (+0.3) behind it.
    EXPECT_FLOAT_EQ(camBase->position().y, 1.0f);
    EXPECT_FLOAT_EQ(cam->transform()->localPosition().z, -3.1f);
    EXPECT_FALSE(gym->activeSelf());
    EXPECT_FLOAT_EQ(canvas->planeDistance(), 1.0f);
    EXPECT_EQ(cam->clearFlags, platform::CameraClearFlags::Skybox);
    EXPECT_FALSE(manager->HasEnded());
}

// One slow factor with the times expected under it: delay and hold of an ordinary pose, then the
// hold of the one-second pose.
struct SlowCase {
    int factor;
    float delayRoot;
    float holdtime;
    float oneSecondHold;
};

class SlowFactor : public PlaybackFixture, public ::testing::WithParamInterface<SlowCase> {};

// Two poses take part because they stretch from different bases. The ordinary one starts from a
// hold of 20, but the one-second pose counts from 1, although 30 was sent for it.
TEST_P(SlowFactor, RetimesVariantsFromTheSentValues) {
    Kestrova::Pose pose = MakePose(5000);
    Kestrova::Pose oneSecond = MakePose(ProgressionManager::OneSecondHoldPose);
    oneSecond.holdtime = 30;
    manager->PlayProgressionRoutine(Routine({pose, oneSecond}), 1, false);

    manager->UpdateSlowFactor(GetParam().factor);
    // This reference is read again after the second UpdateSlowFactor, so the test relies on
    // re-timing changing the collection in place.
    const auto& poses = manager->pc()->poses;
    EXPECT_FLOAT_EQ(poses[0].delay_root, GetParam().delayRoot);
    EXPECT_FLOAT_EQ(poses[0].holdtime, GetParam().holdtime);
    EXPECT_FLOAT_EQ(poses[1].holdtime, GetParam().oneSecondHold);

    // Going back to 0 must restore the first values. If a factor were applied to times already
    // stretched, the 9.5 of factor 3 would never return to 2.
    manager->UpdateSlowFactor(0);
    EXPECT_FLOAT_EQ(poses[0].delay_root, 2.0f);
    EXPECT_FLOAT_EQ(poses[0].holdtime, 20.0f);
    EXPECT_FLOAT_EQ(poses[1].holdtime, 1.0f);
}

// Up to factor 3 each step adds 1 to both holds, 20 to 23 and 1 to 4, while the root delay grows
// by 1.5, 2.5 and 3.5, giving 2, 3.5, 6 and 9.5.
INSTANTIATE_TEST_SUITE_P(Factors, SlowFactor,
                         ::testing::Values(SlowCase{0, 2.0f, 20.0f, 1.0f}, SlowCase{1, 3.5f, 21.0f, 2.0f},
                                           SlowCase{2, 6.0f, 22.0f, 3.0f}, SlowCase{3, 9.5f, 23.0f, 4.0f},
                                           // the fast-paced setting stretches nothing
                                           SlowCase{4, 2.0f, 20.0f, 1.0f}));

// The factor outlives the call that sets it, so the order of the two calls does not matter: factor
// 2 gives the same 22 and 6 as in the SlowFactor cases.
TEST_F(Intake, SlowFactorSetBeforeTheRoutineAppliesAtIntake) {
    manager->UpdateSlowFactor(2); // nothing to re-time yet
    manager->PlayProgressionRoutine(Routine({MakePose(5000)}), 1, false);
    EXPECT_FLOAT_EQ(manager->pc()->poses[0].holdtime, 22.0f);
    EXPECT_FLOAT_EQ(manager->pc()->poses[0].delay_root, 6.0f);
}

// Mirroring, switched on by the last argument, swaps Left and Right in the joint name only. The
// movement numbers and the order of the entries stay, and names without a side, such as Elbow and
// Tension, pass through.
TEST_F(Intake, MirrorsJointSidesOnly) {
    Kestrova::Pose pose = MakePose(1);
    pose.dof = {Dof{"Shoulder_Left", {80, 10, 5}}, Dof{"Toe_Right", {1, 2, 3}}, Dof{"Elbow", {4, 5, 6}},
                Tension(1, 4)};
    manager->PlayProgressionRoutine(Routine({pose}), 1, true);
    const auto& dof = manager->pc()->poses[0].dof;
    EXPECT_EQ(dof[0].joint, "Shoulder_Right");
    EXPECT_EQ(dof[0].movement, (std::vector<float>{80, 10, 5}));
    EXPECT_EQ(dof[1].joint, "Toe_Left");
    EXPECT_EQ(dof[2].joint, "Elbow");
    EXPECT_EQ(dof[3].joint, "Tension");
}

TEST_F(Intake, DressesForTheSeasonAndThePregnancyRoutine) {
    routine.Pregnancy = true;
    manager->SetCristmasScene(5);
    manager->PlayProgressionRoutine(Routine({MakePose(1)}), 1, false);
    EXPECT_TRUE(ruvi.root->FindChild("PregnancyCloth")->activeSelf());
    EXPECT_TRUE(ruvi.root->FindChild("ChristmasCloth")->activeSelf());
    EXPECT_TRUE(ruvi.root->FindChild("ChristmasCap 0")->activeSelf());
    EXPECT_TRUE(ruvi.root->FindChild("ChristmasCap 2")->activeSelf());
    EXPECT_TRUE(ruvi.root->FindChild("ChristmasPiece 0")->activeSelf()); // no clothes in the routine

    // The test leaves routine.Pregnancy alone from here on. The cloth is still expected to be off
    // for the second routine, after SetDalmo is set and the season goes back to 0.
    manager->SetDalmo = true;
    manager->SetCristmasScene(0);
    manager->PlayProgressionRoutine(Routine({MakePose(1)}), 2, false);
    EXPECT_FALSE(ruvi.root->FindChild("PregnancyCloth")->activeSelf());
    EXPECT_FALSE(ruvi.root->FindChild("ChristmasCloth")->activeSelf());
    EXPECT_FALSE(ruvi.root->FindChild("ChristmasCap 2")->activeSelf());
}

TEST_F(Intake, StartsCleanAfterAStoppedRoutine) {
    manager->PlayProgressionRoutine(Routine({MakePose(1), MakePose(2)}, 111), 111, false);
    // Every value that the second routine must not inherit is dirtied first; otherwise the checks
    // below would pass on untouched defaults.
    manager->state().WritePoseStatus(1);
    manager->state().AddPoseTime(12.5f);
    manager->state().endseq = true;
    manager->state().onHold = true;
    manager->state().inAudio = true;
    // A static flag, shared by all managers, so a fresh manager alone would not clear it.
    ProgressionManager::PauseForAudio = true;
    controller->StopProgression();

    manager->PlayProgressionRoutine(Routine({MakePose(3)}, 222), 222, false);
    // The intake itself writes no pose status, so the slots stay empty until WritePoseStatus runs.
    for (const std::string& slot : controller->currentPose()) EXPECT_EQ(slot, "");
    EXPECT_EQ(manager->state().poseTime, "");
    EXPECT_FALSE(manager->EndSeq());
    EXPECT_FALSE(manager->onHoldStatus());
    EXPECT_FALSE(manager->state().inAudio);
    EXPECT_FALSE(ProgressionManager::PauseForAudio);
    EXPECT_FALSE(manager->HasEnded());
}

TEST_F(Intake, SecondIntakeCutsOffTheRunningSequenceOnly) {
    int completed = 0;
    manager->AddProgressionManagerCompleted([&] { ++completed; });
    manager->PlayProgressionRoutine(Routine({MakePose(1)}), 1, false);
    RunSeconds(1);
    ASSERT_TRUE(manager->SequenceRunning());

    // No stop comes in between. The sequencer has to start a second time, yet the completion
    // handlers stay silent, so a listener does not take a replaced routine for a finished one.
    manager->PlayProgressionRoutine(Routine({MakePose(2)}), 2, false);
    EXPECT_EQ(sequencer->Starts, 2);
    EXPECT_TRUE(manager->SequenceRunning());
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(manager->HasEnded());
    EXPECT_EQ(manager->state().routineId, 2);
}

// Slot 0 is the pose index plus one, so index 0 reads "1". Slot 7 reads 4402 although the next
// pose in the list is 17, so it is not taken from that neighbour.
TEST_F(Intake, StatusTextsUseInvariantNumbers) {
    manager->PlayProgressionRoutine(Routine({MakePose(4401), MakePose(17)}, 9031), 9031, false);
    manager->state().WritePoseStatus(0);
    auto& status = controller->currentPose();
    EXPECT_EQ(status[0], "1");
    EXPECT_EQ(status[1], "4401");
    EXPECT_EQ(status[2], "Standing");
    EXPECT_EQ(status[3], "Pose 4401");
    EXPECT_EQ(status[4], "9031");
    EXPECT_EQ(status[6], "instr_4401");
    EXPECT_EQ(status[7], "4402");
    EXPECT_EQ(status[8], "");

    // Pose times gather in slot 8, joined by semicolons with none before the first. The values
    // cover an exact fraction, one that binary cannot hold exactly, and one large enough that many
    // formatters would switch to an exponent.
    manager->state().AddPoseTime(31.25f);
    EXPECT_EQ(status[8], "31.25");
    manager->state().AddPoseTime(0.1f);
    manager->state().AddPoseTime(100000000.0f);
    EXPECT_EQ(status[8], "31.25;0.1;100000000");
    EXPECT_EQ(status[9], "");
    EXPECT_EQ(&status, &manager->currentPose()); // the array itself, not a copy
}

TEST(InvariantNumberText, ShortestTextWithoutExponent) {
    EXPECT_EQ(InvariantNumber::Text(20.0f), "20");
    EXPECT_EQ(InvariantNumber::Text(0.5f), "0.5");
    EXPECT_EQ(InvariantNumber::Text(1e-5f), "0.00001");
    EXPECT_EQ(InvariantNumber::Text(-3.25f), "-3.25");
    // The short text loses nothing: "0.1" read as a double and narrowed to float lands on the same
    // float it came from.
    EXPECT_EQ(static_cast<float>(InvariantNumber::ParseDouble(InvariantNumber::Text(0.1f)).value()), 0.1f);
}

// Only Tension entries whose third number is 1 move to the front. Hip_Left also ends in 1 but is
// no Tension, and Tension 5 ends in 0, so both stay behind. Within each group the old order is
// kept: 7 before 12, then hip, 5 and knee.
TEST(ReorderList, FirstFlaggedTensionsLeadInTheirOrder) {
    std::vector<Dof> dofs{Dof{"Hip_Left", {1, 0, 1}}, Dof{"Tension", {5, 6, 0}}, Dof{"Tension", {7, 1, 1}},
                          Dof{"Knee_Left", {2, 0, 0}}, Dof{"Tension", {12, 1, 1}}};
    std::vector<Dof> ordered = ProgressionManager::ReorderList(dofs);
    std::vector<std::string> order;
    // The label adds the first movement number to the joint name, because the three Tension
    // entries could not be told apart otherwise.
    for (const Dof& dof : ordered) order.push_back(dof.joint + std::to_string(static_cast<int>(dof.movement[0])));
    EXPECT_EQ(order, (std::vector<std::string>{"Tension7", "Tension12", "Hip_Left1", "Tension5", "Knee_Left2"}));
}

// Anchor ids by name, for readable cases.
int Anchor(const std::string& name) {
    for (const auto& [id, anchor] : ProgressionManager::RootMap())
        if (anchor == name) return id;
    // ADD_FAILURE records the mistyped name but does not stop the test, so the function still has
    // to return something.
    ADD_FAILURE() << name;
    return -1;
}

// Direction counts: Dead Man to Arms up passes through standing, but Arms up to Dead Man does not.
// Lunges need it when the side changes, not when the anchor stays the same. An extra second
// appears only together with standing.
TEST(AnchorChanges, StandingAndExtraSecondMatrix) {
    struct Case {
        const char* from;
        const char* to;
        bool stand;
        bool extra;
    } cases[] = {
        {"Plank", "Lunge Left", false, false},     {"Lunge Left", "Lunge Right", true, true},
        {"Lunge Right", "Lunge Left", true, true}, {"Dead Man", "Arms up", true, true},
        {"Touch Toes", "TPose", true, false},      {"Touch Toes", "Lunge Left", false, false},
        {"Cat", "Touch Toes", true, false},        {"Cobra", "Lunge Right", true, false},
        {"Standing", "Cat", false, false},         {"Arms up", "Dead Man", false, false},
        {"Plank", "Arms behind back", true, false}, {"Lunge Right", "Lunge Right", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressionManager::NeedToPlayStand(Anchor(c.from), Anchor(c.to)), c.stand) << c.from << " -> " << c.to;
        EXPECT_EQ(ProgressionManager::NeedExtraSecond(Anchor(c.from), Anchor(c.to)), c.extra) << c.from << " -> " << c.to;
    }

    // Over every pair of ids, unlisted ones (9, 18) included: exactly the listed changes pass through standing.
    int stand = 0, extra = 0;
    // Twenty ids on each side give 400 pairs, and each true result adds 1. The range goes one past
    // both ends of the table, so ids without a name are asked too.
    for (int from = -1; from <= 18; ++from)
        for (int to = -1; to <= 18; ++to) {
            stand += ProgressionManager::NeedToPlayStand(from, to);
            extra += ProgressionManager::NeedExtraSecond(from, to);
        }
    // The sum is 69. The totals notice a pair added or dropped but not which one it is; the named
    // cases above pin individual pairs.
    EXPECT_EQ(stand, 3 + 6 + 5 + 7 * 7 + 6);
    // These three are the rows with extra set in the table above: the two lunge switches and Dead
    // Man to Arms up. Any other pair would break the count.
    EXPECT_EQ(extra, 3);
}

// Ids run from 0 to 17 with a gap at 9, hence 17 entries. Code that walks the ids must not assume
// that each one is present.
TEST(AnchorTable, NamesEveryAnchorButNine) {
    const auto& map = ProgressionManager::RootMap();
    EXPECT_EQ(map.size(), 17u);
    EXPECT_EQ(map.count(9), 0u);
    EXPECT_EQ(map.at(0), "Additional");
    EXPECT_EQ(map.at(16), "Arms behind back");
    EXPECT_EQ(map.at(17), "Lunge Right");
}

class Playback : public PlaybackFixture {};

// No routine is played here, so the table must be filled by the component's own start. Its size of
// 15 fits the numbers 1 to 17 with 8 and 9 left out.
TEST_F(Playback, GreetingTriggersAreBuiltWhenTheComponentStarts) {
    const auto& triggers = manager->TriggerdMap();
    EXPECT_EQ(triggers.size(), 15u);
    EXPECT_EQ(triggers.at(1), "ChickenDanceTrigger");
    EXPECT_EQ(triggers.at(17), "ThumbTouchTrigger");
    EXPECT_EQ(triggers.count(8), 0u);
    EXPECT_EQ(triggers.count(9), 0u);
    EXPECT_EQ(actor->wallShow(), wallShow);
}

TEST_F(Playback, StopEndsEverythingButLeavesTheTimeScale) {
    int completed = 0;
    manager->AddProgressionManagerCompleted([&] { ++completed; });
    platform::GameObject* seasonal = platform::GameObject::Create("Xmas holder", coach);
    // The Ref turns false once its object is destroyed, which the raw pointer cannot show.
    platform::Ref<platform::GameObject> seasonalRef(seasonal);
    manager->AddChristmassBGAssetToList(seasonal);
    manager->PlayProgressionRoutine(Routine({MakePose(1)}), 1, false);
    manager->SetBackgroundIndex(1);
    seasonal->SetActive(true);
    RunSeconds(0.5f);
    ik->Activate();
    ik->JointSet(14, 8);
    ik->release = true;
    wallShow->ShowWall({32, 40, 0}); // a wall still waiting for its delay
    // Set by hand so that the false results after the stop come from a reset and not from
    // defaults.
    manager->state().endseq = true;
    manager->state().onHold = true;
    controller->PauseProgression();

    controller->StopProgression();
    EXPECT_TRUE(controller->ProgressionEnded());
    EXPECT_FALSE(controller->ProgressionSeqEnded());
    // Separates a stopped routine from an empty answer: both report ProgressionEnded, but only the
    // empty answer sets this flag.
    EXPECT_FALSE(controller->NoProgression());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->SequenceRunning());
    EXPECT_FALSE(manager->onHoldStatus());
    EXPECT_FALSE(ruvi.root->activeSelf());
    EXPECT_FALSE(ik->ikActive);
    EXPECT_EQ(ik->jointId, 0); // (14, 8) is cleared by the reset
    EXPECT_FALSE(ik->release);
    EXPECT_EQ(manager->camera().camFrom, ProgressionManager::CamStart);
    EXPECT_EQ(manager->camera().camTo, ProgressionManager::CamStart);
    EXPECT_FLOAT_EQ(cam->transform()->localPosition().z, -10.3f);
    EXPECT_FLOAT_EQ(camBase->position().y, 0.0f);
    EXPECT_FLOAT_EQ(canvas->planeDistance(), 100.0f);
    EXPECT_EQ(cam->clearFlags, platform::CameraClearFlags::SolidColor);
    EXPECT_FALSE(dalmo->activeSelf());
    EXPECT_EQ(manager->BackgroundIndex(), 0);
    EXPECT_EQ(routine.Count("ReleaseCristmasScene"), 1);
    EXPECT_FALSE(seasonal->activeSelf());
    // Destruction completes with this frame. The raw pointer may be read before it, but not after.
    Step();
    EXPECT_FALSE(seasonalRef); // released and destroyed
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f); // the routine screen restores it

    // The pause left the time scale at 0, where the wall's delay could never run out. Time has to
    // move again, or the wall would stay hidden even without being cancelled.
    controller->PlayProgression();
    RunSeconds(1);
    EXPECT_FALSE(wallShow->wallList()[14]->activeSelf()); // the delayed wall was cancelled
}

// An answer without a routine still raises completion once, so a waiting listener is released, but
// the sequencer never starts. Camera and canvas rest at the same -10.3 and 100 as after a stop.
TEST_F(Playback, NothingToPlayEndsAtOnceAndShowsNoCoach) {
    int completed = 0;
    manager->AddProgressionManagerCompleted([&] { ++completed; });
    gym->SetActive(true);
    controller->StartProgression(R"({"error": "", "message": "Not enough poses"})", 0);

    EXPECT_TRUE(controller->NoProgression());
    EXPECT_TRUE(controller->ProgressionEnded());
    EXPECT_FALSE(controller->ProgressionSeqEnded());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(sequencer->Starts, 0);
    EXPECT_FALSE(ruvi.root->activeSelf());
    EXPECT_FALSE(ik->ikActive);
    EXPECT_FALSE(gym->activeSelf());
    EXPECT_FLOAT_EQ(cam->transform()->localPosition().z, -10.3f);
    EXPECT_FLOAT_EQ(canvas->planeDistance(), 100.0f);
}

TEST_F(Playback, StartProgressionPlaysInTheChosenBackground) {
    const char* answer = R"({"message": "ok", "routine": {"routine_id": 42, "tour": 0,
        "poses": [{"pose_id": 1, "root_id": 1, "holdtime": 10, "camera": [180, 0, 1, -4, 0]}]}})";
    controller->StartProgression(answer, 1);
    ASSERT_NE(manager->pc(), nullptr);
    // The background passed as second argument replaces the tour 0 in the answer.
    EXPECT_EQ(manager->pc()->tour, 1);
    EXPECT_EQ(manager->BackgroundIndex(), 1);
    EXPECT_EQ(manager->state().routineId, 42);
    EXPECT_FLOAT_EQ(manager->pc()->poses[0].camera[3], -3.25f);
    EXPECT_FALSE(controller->NoProgression());
}

TEST_F(Playback, PauseFreezesGameTimeAndTheVoiceUntilResumed) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->Name = "instr_1";
    clip->Length = 30;
    audio->clip = clip;
    audio->Play();
    RunSeconds(1);
    controller->PauseProgression();
    EXPECT_TRUE(SceneController::IsPaused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(audio->isPaused());

    // Frames go on during these ten seconds, but at time scale 0 they add nothing to game time.
    float before = Time::time();
    RunSeconds(10);
    EXPECT_FLOAT_EQ(Time::time(), before);

    controller->PlayProgression();
    EXPECT_FALSE(SceneController::IsPaused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(audio->isPaused());
    // A voice that had run through the pause would stand near 11 here. The tolerance leaves room
    // for frame steps.
    EXPECT_NEAR(audio->time(), 1.0f, 0.05f); // the clip goes on where it stopped
}

// Handlers are removed by the id that adding them returned. The first is gone before the second
// raise and counts 1, while the other counts both.
TEST_F(Playback, CompletionEventCallsEveryHandlerUntilRemoved) {
    int first = 0, second = 0;
    int id = manager->AddProgressionManagerCompleted([&] { ++first; });
    manager->AddProgressionManagerCompleted([&] { ++second; });
    manager->RaiseProgressionManagerCompleted();
    manager->RemoveProgressionManagerCompleted(id);
    manager->RaiseProgressionManagerCompleted();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(Playback, SequencerCompletionMarksTheEnd) {
    manager->PlayProgressionRoutine(Routine({MakePose(1)}), 1, false);
    // Checked with ASSERT because the callback is called by hand below, which ends the routine
    // without playing it through.
    ASSERT_TRUE(sequencer->Callback);
    EXPECT_FALSE(controller->ProgressionEnded());
    sequencer->Callback(1);
    EXPECT_TRUE(controller->ProgressionEnded());
}

// Three levels are covered: no clothes at all, clothes without a mat, and mats that carry a colour
// of their own. With two mats the later one wins, so #44AA66 beats #102030.
TEST_F(Playback, MatColourComesFromTheLastMatItem) {
    PoseCollection pc = Routine({MakePose(1)});
    manager->PlayProgressionRoutine(pc, 1, false);
    platform::Color32 none = manager->GetMatColor();

    pc.clothes = {Clothes{"shirt", "#FF0000", "", 1, 0, 0}};
    manager->PlayProgressionRoutine(pc, 1, false);
    platform::Color32 noMat = manager->GetMatColor();
    EXPECT_NE(none, noMat); // entry 1 of the mat colours instead of entry 0

    pc.clothes.push_back(Clothes{"mat", "#102030", "", 0, 0, 0});
    pc.clothes.push_back(Clothes{"mat", "#44AA66", "", 0, 0, 0});
    manager->PlayProgressionRoutine(pc, 1, false);
    EXPECT_EQ(manager->GetMatColor(), platform::Color32(0x44, 0xAA, 0x66));
}

} // namespace
