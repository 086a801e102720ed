/*
 * Runs the coach's joint cues against a table of poses and checks what reaches the animator and
 * how long the run takes. A row supplies a root pose, its map id, a list of tension and joint
 * entries and a base state name. The test builds a fresh rig, starts AnchorJointCues::Run as a
 * coroutine on an IkControl and steps the engine until the coroutine ends. It then compares the
 * animator's journal and the elapsed engine time with the row, and checks that both step counters
 * are back at zero.
 */
#include "motion/CoachBehaviours.h"
#include "motion/AnchorJointCues.h"
#include "motion/IkControl.h"
#include "platform/anim/Animator.h"
#include "motion/CoachRig.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace anchor_joint_cues_test {

// A tension entry carries two numbers, its code and its point, in the first two components; the
// row names quote them as a pair, so "(33, 20)" is Tension(33, 20). A joint entry uses the first
// component alone.
Dof Tension(float code, float point) { return Dof{"Tension", {code, point, 0}}; }
Dof Joint(const std::string& joint, float value) { return Dof{joint, {value, 0, 0}}; }

struct Case {
    const char* name;
    int root;
    // Varies only in the ArmsBehindBack rows (100, 6415 and 5621); the other rows pass 1.
    int rootMapId;
    // Order is part of the input. In an L sit, Tension(31, 114) placed after the left hip and knee
    // leaves just the arm trigger, while the same entry placed first lets Tension_LSitUp_Left fire
    // as well.
    std::vector<Dof> entries;
    // Empty in all rows but one: there "LSit_Zero" makes a KneeSit root fire the L sit lift in
    // addition to its own.
    std::string baseState;
    // The bools set true and the triggers fired, in order ("bool X" / "trigger X").
    std::vector<std::string> writes;
    // Engine time in seconds from start to end of the run. Zero is a strict expectation: the run
    // has to finish before the clock moves at all.
    float waited;
};

// googletest finds this overload through the namespace of Case and prints the row's name as the
// parameter, instead of a dump of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Case>& Cases() {
    // Rows that expect no writes matter as much as the others. In the diamond, L and straddle sits
    // a hip and a knee of the same side give a lift, but one entry on each side, such as Hip_Right
    // with Hip_Left, must give none.
    static const std::vector<Case> cases{
        {"arms up waits", AnchorJointCues::ArmsUp, 1, {Joint("Shoulder_Right", 0.5f)}, "", {}, 0.4f},
        {"behind back (33, 20) sets both standing bools only", AnchorJointCues::ArmsBehindBack, 100,
         {Joint("Shoulder_Right", 0.5f), Tension(33, 20), Joint("Elbow", 1)}, "",
         {"bool AB_Right_Standing", "bool AB_Left_Standing"}, 0.3f},
        {"behind back 6415 runs only the last step", AnchorJointCues::ArmsBehindBack, 6415,
         {Joint("Shoulder_Right", 0.5f), Joint("Elbow", 1)}, "", {}, 0.2f},
        {"behind back shoulders and elbow", AnchorJointCues::ArmsBehindBack, 100,
         {Joint("Shoulder_Right", 0.5f), Joint("Shoulder_Left", 0.5f), Joint("Elbow", 1)}, "",
         {"bool AB_Right", "bool AB_Left", "bool AB_Left", "bool AB_Right"}, 0.2f},
        {"behind back standing variant with S", AnchorJointCues::ArmsBehindBack, 5621,
         {Joint("Shoulder_Right", 0.5f), Tension(2, 5)}, "",
         {"bool AB_Right_Standing", "bool AB_Right_Standing", "bool AB_Left_Standing"}, 0.3f},
        {"knee sit lifts the hips once", AnchorJointCues::KneeSit, 1, {Joint("Hip_Left", 0.3f), Joint("Hip_Right", 0.3f)},
         "", {"trigger Tension_KneeSitUp"}, 0},
        {"diamond right lift", AnchorJointCues::DiamondSit, 1, {Joint("Hip_Right", 0.2f), Joint("Knee_Right", 0.8f)}, "",
         {"trigger Tension_DiamondHipUp_Right"}, 0},
        {"diamond arm cue ends the scan", AnchorJointCues::DiamondSit, 1,
         {Tension(6, 1), Joint("Hip_Right", 0.2f), Joint("Knee_Right", 0.8f)}, "", {"trigger Zero_DiamondArm_Right"}, 1},
        {"diamond other code waits without a cue", AnchorJointCues::DiamondSit, 1, {Tension(20, 1)}, "", {}, 1},
        {"diamond one lift each side", AnchorJointCues::DiamondSit, 1, {Joint("Hip_Right", 0.2f), Joint("Hip_Left", 0.2f)},
         "", {}, 0},
        {"L sit tension after the lifts clears them", AnchorJointCues::LSit, 1,
         {Joint("Hip_Left", 0.1f), Joint("Knee_Left", 0.9f), Tension(31, 114)}, "", {"trigger Zero_DiamondArms"}, 0.4f},
        {"L sit tension first keeps the lift", AnchorJointCues::LSit, 1,
         {Tension(31, 114), Joint("Hip_Left", 0.1f), Joint("Knee_Left", 0.9f)}, "",
         {"trigger Zero_DiamondArms", "trigger Tension_LSitUp_Left"}, 0.4f},
        {"L sit by the base state", AnchorJointCues::KneeSit, 1, {Joint("Hip_Right", 0.1f), Joint("Knee_Right", 0.9f)},
         "LSit_Zero", {"trigger Tension_KneeSitUp", "trigger Tension_LSitUp_Right"}, 0},
        {"L sit one lift each side", AnchorJointCues::LSit, 1, {Joint("Knee_Right", 0.9f), Joint("Knee_Left", 0.9f)}, "", {},
         0},
        {"straddle (5, 38) fires no arm cue; the lifts after it count", AnchorJointCues::StraddleSit, 1,
         {Tension(5, 38), Joint("Hip_Right", 0.2f), Joint("Knee_Right", 0.8f)}, "", {"trigger Tension_StraddleSitUp_Right"},
         0},
        {"straddle (9, 2) keeps the flags", AnchorJointCues::StraddleSit, 1,
         {Joint("Hip_Right", 0.2f), Joint("Knee_Right", 0.8f), Tension(9, 2)}, "", {"trigger Tension_StraddleSitUp_Right"},
         0},
        {"straddle (4, 1) clears the flags", AnchorJointCues::StraddleSit, 1,
         {Joint("Hip_Right", 0.2f), Joint("Knee_Right", 0.8f), Tension(4, 1)}, "", {}, 0},
        {"straddle (5, 2) fires the arm cue and clears", AnchorJointCues::StraddleSit, 1,
         {Joint("Hip_Left", 0.2f), Joint("Knee_Left", 0.8f), Tension(5, 2)}, "", {"trigger Zero_DiamondArms"}, 1},
        {"straddle one lift each side", AnchorJointCues::StraddleSit, 1, {Joint("Hip_Right", 0.2f), Joint("Hip_Left", 0.2f)},
         "", {}, 0},
        {"standing has no cues", 1, 1, {Joint("Hip_Right", 0.2f), Joint("Knee_Right", 0.8f), Tension(33, 20)}, "", {}, 0},
    };
    return cases;
}

class AnchorJointCuesTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The reset comes before the registration, so that the behaviours are registered on the
        // state the test is going to use.
        ResetProcessState();
        CoachBehaviours::RegisterAll();
    }
    void TearDown() override { ResetProcessState(); }
};

TEST_P(AnchorJointCuesTest, SetsTheCuesAndWaits) {
    const Case& c = GetParam();
    CoachRig::Parts ruvi = CoachRig::BuildRuvi(nullptr);
    auto* animator = ruvi.root->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    auto* ik = ruvi.root->AddComponent<IkControl>();
    // Drops whatever was recorded while the rig was set up, so the comparison below sees just the
    // writes made from here on.
    animator->ClearJournal();

    AnchorJointCues cues;
    // The checks at the end want zero in every row, so a run that leaves this value alone fails
    // even when its cues are right.
    cues.upsteps1 = 5; // left over from an earlier pose
    const double started = platform::Time::timeAsDouble();
    auto handle = ik->StartCoroutine(cues.Run(c.root, c.entries, c.rootMapId, animator, ik, c.baseState));
    const float step = 0.01f;
    int frames = 0;
    // The frame limit keeps a coroutine that never ends from hanging the test: 1000 steps of 0.01
    // are 10 seconds, against a longest expected wait of 1 second.
    while (handle.IsRunning() && frames < 1000) {
        platform::Engine::Step(step);
        ++frames;
    }
    // An unfinished run becomes -1, which no row can accept, as the smallest expected wait is 0
    // and the widest tolerance 0.015.
    const double waited = handle.IsRunning() ? -1 : platform::Time::timeAsDouble() - started;
    // A wait can end only on a frame, so one and a half steps of slack are allowed: 0.41 passes
    // for 0.4. For rows that expect 0 a single step would already be too much.
    EXPECT_NEAR(waited, c.waited, c.waited > 0 ? 0.015 : 1e-9) << c.name;

    std::vector<std::string> writes;
    // The journal is read in order, so repeats and sequence count. Bools set to false and other
    // kinds of write are left out, which is why a row can list AB_Left twice in a row.
    for (const auto& write : animator->Journal()) {
        if (write.kind == platform::AnimatorWriteKind::Trigger) writes.push_back("trigger " + write.name);
        if (write.kind == platform::AnimatorWriteKind::Bool && write.value != 0.0f) writes.push_back("bool " + write.name);
    }
    EXPECT_EQ(writes, c.writes) << c.name;
    EXPECT_EQ(cues.upsteps1, 0) << c.name;
    EXPECT_EQ(cues.upsteps2, 0) << c.name;
}

// Test names may hold only letters, digits and underscores, so the row names with their spaces and
// brackets can't serve. The index is used instead, giving "Case0" for the first row; a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, AnchorJointCuesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

} // namespace anchor_joint_cues_test
