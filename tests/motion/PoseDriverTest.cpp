/*
 * Drives a coach's animator through its pose driver and checks the floats, triggers and layer
 * weights that joint and tension entries produce. The fixture puts one coach with the real
 * controller in an active scene and shares its components with the tests. Most tests set
 * actor->curRoot, start a pose through Play, advance game time with RunSeconds and read the
 * outcome from the animator's journal of writes. The journal grows until it is cleared, so a test
 * that counts writes in several phases clears it between them. The last tests call the state
 * behaviours directly instead of waiting for the controller to enter a state.
 */
#include "motion/AnchorStateBehaviour.h"
#include "motion/BaseBehaviour.h"
#include "motion/CoachBehaviours.h"
#include "motion/IkControl.h"
#include "motion/ProgressionActor.h"
#include "motion/ProgressionManager.h"
#include "motion/State1_TriggerBehaviour.h"
#include "motion/StateCat_TriggerBehaviour.h"
#include "motion/TensionCodes.h"
#include "motion/TensionTransitionInNew.h"
#include "motion/TensionTransitionOut.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using platform::AnimatorWriteKind;
using Kind = TensionCodes::Kind;

namespace {

// The kinds do not form one block each: 17 is a layer in the middle of the postures 15 to 29, so a
// plain range check in KindOf would fail here.
TEST(TensionCodesTest, EveryCodeHasItsNameAndKind) {
    struct Row {
        // Codes are floats because they travel in the first movement value of a Dof. The 2.5 row
        // shows that a code is not rounded or cut to 2, which would give "Shoulder_Right".
        float code;
        const char* name;
        Kind kind;
    };
    const Row rows[] = {
        {0, "", Kind::None},
        {1, "Head", Kind::HandIK},
        {2, "Shoulder_Right", Kind::HandIK},
        {3, "Elbow", Kind::HandIK},
        {4, "Wrist", Kind::HandIK},
        {5, "Chest", Kind::HandIK},
        {6, "Hip_Right", Kind::HandIK},
        {7, "Ankle_Right", Kind::HandIK},
        {8, "Knee_Right", Kind::HandIK},
        {9, "Special", Kind::HandIK},
        {10, "Shoulder_Left", Kind::HandIK},
        {11, "Hip_Left", Kind::HandIK},
        {12, "Ankle_Left", Kind::HandIK},
        {13, "Knee_Left", Kind::HandIK},
        {14, "Body", Kind::HandIK},
        {15, "Child", Kind::Posture},
        {16, "Squat", Kind::Posture},
        {17, "Lunge", Kind::Layer},
        {18, "KneeSitUp", Kind::Posture},
        {19, "CatLean", Kind::Posture},
        {20, "PlankLean", Kind::Posture},
        {21, "CatCat", Kind::Posture},
        {22, "CatCow", Kind::Posture},
        {23, "KneeSitPushHipUp", Kind::Posture},
        {24, "DiamondPushHipUp", Kind::Posture},
        {25, "StraddleSitPushHipUp", Kind::Posture},
        {26, "CobraUp", Kind::Posture},
        {27, "LSitPushHipUpBent", Kind::Posture},
        {28, "StraddleSitPushHipUpBent", Kind::Posture},
        {29, "LSitPushHipUp", Kind::Posture},
        {30, "Waist", Kind::Layer},
        {31, "Sports", Kind::Layer},
        {32, "OnFloorMoves", Kind::Layer},
        {33, "StandingMoves", Kind::Layer},
        {34, "DiamondPoses", Kind::Layer},
        {35, "DeadManPoses", Kind::Layer},
        {36, "StraddleSitPoses", Kind::Layer},
        {37, "MaskedAll", Kind::Layer},
        {38, "CatPoses", Kind::Layer},
        // Anything else is a hand tension without a name.
        {39, "", Kind::HandIK},
        {-2, "", Kind::HandIK},
        {2.5f, "", Kind::HandIK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(TensionCodes::Name(row.code), row.name);
        EXPECT_EQ(TensionCodes::KindOf(row.code), row.kind);
    }
}

// One coach with the real controller, its driver and its hand inverse kinematics.
class PoseDriverTest : public ::testing::Test {
protected:
    // The order matters. State left by an earlier test goes first, and the behaviours are
    // registered before the controller that uses them is loaded. The step lets the actor start,
    // and in that first frame it hides its own object, so the coach can be shown only after it.
    void SetUp() override {
        ResetProcessState();
        CoachBehaviours::RegisterAll();
        platform::SceneManager::SetActiveScene(platform::SceneManager::CreateScene("Coach"));
        coach = platform::GameObject::Create("Ruvi");
        animator = coach->AddComponent<platform::Animator>(platform::AnimatorController::Load("animation/CoachController.json"));
        ik = coach->AddComponent<IkControl>();
        actor = coach->AddComponent<ProgressionActor>();
        Step();
        // The sequencer shows the coach when a routine starts.
        coach->SetActive(true);
        // Drops the writes made while starting up, so that a test's counts begin at zero.
        animator->ClearJournal();
    }
    // Runs even when a fatal assertion ends a test early, so the next test does not inherit its
    // state.
    void TearDown() override { ResetProcessState(); }

    static void Step() { platform::Engine::Step(platform::Engine::DefaultStep); }
    // Rounds up to whole frames. The small subtraction absorbs float error in the division: a
    // quotient of 30.0001 becomes 29.9991 and gives 30 frames, where a bare ceil would run 31.
    static void RunSeconds(float seconds) {
        platform::Engine::RunFrames(static_cast<int>(std::ceil(seconds / platform::Engine::DefaultStep - 1e-3f)));
    }
    // The three values drive separate triggers: the joint's plain name for the first, "_S" for
    // side and "_R" for rotate.
    static Dof Joint(const std::string& name, float fe, float side = 0, float rotate = 0) { return {name, {fe, side, rotate}}; }
    // A tension uses the same three slots for other things: the code comes first and the point
    // second.
    static Dof Tension(float code, float point, float first = 0) { return {"Tension", {code, point, first}}; }

    // The coroutine runs up to its first wait inside this call, so tests can check floats and
    // triggers right after it without stepping a frame. The record is passed on as a pointer and
    // must outlive the routine.
    platform::CoroutineHandle Play(std::vector<Dof> entries, int playmode = 0, int rootMap = 1000,
                                   std::vector<Dof>* record = nullptr) {
        return actor->StartCoroutine(actor->BuildProgressionSequence(std::move(entries), playmode, rootMap, 20, record));
    }
    // Game times of the writes of one name and kind, from the start of the test.
    std::vector<double> Times(const std::string& name, AnimatorWriteKind kind) const {
        std::vector<double> times;
        for (const auto& write : animator->JournalFor(name))
            if (write.kind == kind) times.push_back(write.time);
        return times;
    }
    int Triggers(const std::string& name) const { return static_cast<int>(Times(name, AnimatorWriteKind::Trigger).size()); }
    // Keeps duplicates and the order across all names, so comparing the whole list also catches a
    // trigger nobody expected, which counting by name would miss.
    std::vector<std::string> TriggerOrder() const {
        std::vector<std::string> names;
        for (const auto& write : animator->Journal())
            if (write.kind == AnimatorWriteKind::Trigger) names.push_back(write.name);
        return names;
    }

    // Set anew by SetUp for each test; the fixture does not delete them.
    platform::GameObject* coach = nullptr;
    platform::Animator* animator = nullptr;
    IkControl* ik = nullptr;
    ProgressionActor* actor = nullptr;
};

TEST_F(PoseDriverTest, ActorHidesItselfAndBindsTheControllersStateBehaviours) {
    auto behaviours = animator->GetBehaviours<BaseBehaviour>();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(behaviours.empty());
    for (BaseBehaviour* behaviour : behaviours) EXPECT_EQ(behaviour->ProgressionActor, actor);
    EXPECT_EQ(actor->BaseLayerIndex, 0);
    EXPECT_EQ(actor->HeadLayerIndex, animator->GetLayerIndex("Head"));

    // A second coach is needed to see the hiding, because SetUp has already shown the first one
    // again.
    platform::GameObject* other = platform::GameObject::Create("Second");
    other->AddComponent<ProgressionActor>();
    Step();
    EXPECT_FALSE(other->activeSelf()) << "hidden until a routine shows the coach";
}

TEST_F(PoseDriverTest, EntriesAreReorderedForTheAnchor) {
    struct Case {
        const char* root;
        int rootMap;
        std::vector<Dof> given;
        std::vector<std::string> order; // joint names, tensions as "T<code>.<point>"
    };
    // In a lunge, code 17 entries move to the front one by one, so the later one ends up first:
    // 17.1, Hip_Left, 17.2 becomes 17.2, 17.1, Hip_Left, while a chest tension (5) stays in place.
    // The plank at 3690 moves its tensions ahead of the joints in their given order. The cat
    // brings 21 forward at 1000 but not at 3690, and standing leaves the list as it is.
    const std::vector<Case> cases{
        {"Lunge Left", 1000, {Tension(17, 1), Joint("Hip_Left", 5), Tension(17, 2)}, {"T17.2", "T17.1", "Hip_Left"}},
        {"Lunge Right", 1000, {Joint("Neck", 1), Tension(5, 1), Tension(17, 3)}, {"T17.3", "Neck", "T5.1"}},
        {"Plank", 3690, {Joint("Neck", 1), Tension(5, 1), Joint("Hip_Left", 2), Tension(6, 2)}, {"T5.1", "T6.2", "Neck", "Hip_Left"}},
        {"Cat", 1000, {Joint("Neck", 1), Tension(21, 1)}, {"T21.1", "Neck"}},
        {"Cat", 3690, {Joint("Neck", 1), Tension(21, 1)}, {"Neck", "T21.1"}},
        {"Standing", 1000, {Joint("Neck", 1), Tension(17, 1)}, {"Neck", "T17.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " " + std::to_string(c.rootMap));
        // The driver reads the anchor from this member, so it must be set before the call.
        actor->curRoot = c.root;
        std::vector<std::string> order;
        for (const Dof& dof : actor->OrderForAnchor(c.given, c.rootMap))
            order.push_back(dof.joint == "Tension" ? "T" + std::to_string(static_cast<int>(dof.movement[0])) + "." +
                                                         std::to_string(static_cast<int>(dof.movement[1]))
                                                   : dof.joint);
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(PoseDriverTest, SequentialModeTakesOneSecondPerNonZeroValue) {
    actor->curRoot = "Standing";
    const double start = platform::Time::timeAsDouble();
    // Traced in mode 1: Neck fires at 0 s, its zero side value is skipped, Neck_R fires at 1 s,
    // Chest costs no time, Elbow_S fires at 2 s and the routine ends at 3 s, just inside the 3.2 s
    // run below.
    auto routine = Play({Joint("Neck", 10, 0, 5), Joint("Chest", 0, 0, 0), Joint("Elbow", 0, 3, 0)}, 1);
    // The float is already written although its trigger comes a second later: the values are set
    // ahead and the triggers pace the movement.
    EXPECT_FLOAT_EQ(animator->GetFloat("Neck_Rotate"), 5);
    EXPECT_FLOAT_EQ(animator->GetFloat("AnimSpeed"), 1);
    RunSeconds(3.2f);
    EXPECT_FALSE(routine.IsRunning());

    const auto neck = Times("Neck", AnimatorWriteKind::Trigger);
    const auto neckR = Times("Neck_R", AnimatorWriteKind::Trigger);
    const auto elbowS = Times("Elbow_S", AnimatorWriteKind::Trigger);
    // Fatal checks, because the first elements are read next and an empty list would be read out
    // of bounds.
    ASSERT_EQ(neck.size(), 1u);
    ASSERT_EQ(neckR.size(), 1u);
    ASSERT_EQ(elbowS.size(), 1u);
    EXPECT_NEAR(neck[0], start, 1e-6);
    EXPECT_NEAR(neckR[0] - neck[0], 1.0, 0.02);
    // The all-zero Chest entry moves on in the frame it is reached.
    EXPECT_NEAR(elbowS[0] - neckR[0], 1.0, 0.02);
    EXPECT_EQ(Triggers("Neck_S") + Triggers("Chest") + Triggers("Chest_S") + Triggers("Chest_R"), 0);
    // An all-zero entry still writes its float, which returns the joint to zero; it merely fires
    // no trigger.
    EXPECT_EQ(Times("Chest_FE", AnimatorWriteKind::Float).size(), 1u);
}

TEST_F(PoseDriverTest, SimultaneousModeFiresAtOnceAndWaitsOnlyForTheListedAnklePoses) {
    // The first three ids wait after the ankle entry; 4600 is the neighbour that must not, so a
    // range check in place of the list would be caught.
    for (int rootMap : {3382, 4596, 4599, 4600}) {
        SCOPED_TRACE(rootMap);
        actor->curRoot = "Standing";
        auto routine = Play({Joint("Ankle_Left", 1, 2, 3), Joint("Neck", 4)}, 0, rootMap);
        EXPECT_EQ(Triggers("Ankle_Left") + Triggers("Ankle_Left_S") + Triggers("Ankle_Left_R"), 3);
        const bool waits = rootMap != 4600;
        EXPECT_EQ(routine.IsRunning(), waits);
        EXPECT_EQ(Triggers("Neck"), waits ? 0 : 1);
        // Just over half a second, enough for the ankle wait to run out and the Neck entry to
        // follow.
        RunSeconds(0.52f);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(Triggers("Neck"), 1);
        animator->ClearJournal();
    }
}

TEST_F(PoseDriverTest, HipShiftsOncePerPoseTowardsTheFirstHipOrKnee) {
    actor->curRoot = "Standing";
    // Three entries qualify, but only the first, the right knee, decides the shift, so one trigger
    // is expected.
    Play({Joint("Knee_Right", 1), Joint("Hip_Left", 2), Joint("Hip_Right", 3)});
    EXPECT_FLOAT_EQ(animator->GetFloat("Hip_Move_UD"), 0.25f);
    EXPECT_EQ(Triggers("Hip_Move"), 1);

    animator->ClearJournal();
    actor->curRoot = "L Sit";
    Play({Joint("Hip_Left", 2)});
    EXPECT_EQ(Triggers("Hip_Move"), 0) << "seated anchors never shift the hip";
    // Back to standing, which does shift the hip at the default root map id, so here the id 6598
    // alone must prevent it.
    actor->curRoot = "Standing";
    Play({Joint("Hip_Left", 2)}, 0, 6598);
    EXPECT_EQ(Triggers("Hip_Move"), 0);
}

TEST_F(PoseDriverTest, TensionEntriesActByKind) {
    struct Case {
        const char* root;
        float code, point;
        const char* floatName; // "" for none
        float floatValue;
        const char* trigger;   // "" for none
        int ikCode, ikPoint;   // 0: the hands are not touched
        bool layersOff;        // the four layer floats at -1
        float codeAfter;
        bool waits;
    };
    // The rows cover the branches. Head point 3 uses the left float and trigger, point 4 the
    // right. Body point 4 moves only the hands, while point 6 also writes a float and fires. Layer
    // codes 17 and 30 leave the hands alone. Postures depend on the anchor: 15 is taken by the cat
    // but not by standing, 26 by the cobra but not by standing. A refused posture writes nothing
    // and takes no time.
    const Case cases[] = {
        {"Standing", 1, 3, "Tension_Head_L", 3, "Tension_L", 1, 3, true, 1, true},
        {"Standing", 1, 4, "Tension_Head_R", 4, "Tension_R", 1, 4, true, 1, true},
        {"Standing", 14, 4, "", 0, "", 14, 4, true, 14, true},
        {"Standing", 14, 6, "Tension_Body", 6, "Tension", 14, 6, true, 14, true},
        {"Standing", 17, 0, "Tension_Lunge", 0, "Tension", 0, 0, false, 17, true},
        {"Standing", 30, 2, "Tension_Waist", 2, "Tension", 0, 0, false, 30, true},
        {"Standing", 15, 1, "", 0, "", 0, 0, false, 0, false},
        {"Cat", 15, 1, "", 0, "Tension_Child", 0, 0, false, 15, true},
        {"Knee Sit", 19, 1, "", 0, "", 0, 0, false, 0, false},
        {"Standing", 26, 1, "", 0, "", 0, 0, false, 0, false},
        {"Cobra", 26, 1, "", 0, "Tension_CobraUp", 0, 0, false, 26, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " " + std::to_string(c.code) + "/" + std::to_string(c.point));
        ik->JointSet(0, 0);
        ik->JointSet(0, 0);
        // Cleared after the hands are set back, so that nothing written by that step counts
        // towards the case.
        animator->ClearJournal();
        actor->curRoot = c.root;
        // The record has a Neck entry that is not played, so the tension is at index 1 here but at
        // 0 in the played list. A driver that zeroed the record by its own index would hit the
        // wrong entry.
        std::vector<Dof> record{Joint("Neck", 1), Tension(c.code, c.point)};
        auto routine = Play({record[1]}, 0, 1000, &record);

        EXPECT_EQ(record[1].movement[0], c.codeAfter) << "a code the anchor cannot take is kept as 0";
        EXPECT_EQ(routine.IsRunning(), c.waits);
        if (*c.floatName) {
            EXPECT_FLOAT_EQ(animator->GetFloat(c.floatName), c.floatValue);
        }
        std::vector<std::string> expected;
        if (*c.trigger) expected.push_back(c.trigger);
        EXPECT_EQ(TriggerOrder(), expected);
        EXPECT_EQ(ik->jointId, c.ikCode);
        EXPECT_EQ(ik->tpId, c.ikPoint);
        EXPECT_EQ(ik->ikActive, c.ikCode != 0);
        for (const char* layer : {"Tension_Lunge", "Tension_Waist", "Tension_Sports", "Tension_OnFloorMoves"}) {
            // A false layersOff means the layers are not checked, not that they must differ from
            // -1.
            if (c.layersOff) {
                EXPECT_FLOAT_EQ(animator->GetFloat(layer), -1) << layer;
            }
        }
        // A layer tension switches the other layers off while its own float keeps the point, here
        // 0.
        if (c.code == 17) {
            EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Sports"), -1);
        }
        if (c.code == 14 && c.point < 5) {
            EXPECT_EQ(Times("Tension_Body", AnimatorWriteKind::Float).size(), 1u) << "only the zeroing before the entry";
        }
        EXPECT_FALSE(actor->ikTensionOn);
        // A tension holds for one second, so a little more must end the routine. It also finishes
        // the use of this turn's record before that goes out of scope.
        RunSeconds(1.05f);
        EXPECT_FALSE(routine.IsRunning());
        // Later cases may expect idle hands, so an active one must not carry over.
        ik->Deactivate();
    }
}

TEST_F(PoseDriverTest, BodyTensionKeepsThePreviousTriggerOfThePose) {
    actor->curRoot = "Standing";
    // Body point 3 has no trigger of its own, and alone in a pose it fires none. Here it repeats
    // the "Tension" of the chest entry before it, which makes two.
    Play({Tension(5, 2), Tension(14, 3)});
    RunSeconds(2.1f);
    EXPECT_EQ(Triggers("Tension"), 2);
    EXPECT_EQ(actor->tensionJoint, "Body");
}

TEST_F(PoseDriverTest, AnkleTensionOutlivesTheZeroingUntilReset) {
    actor->curRoot = "Standing";
    Play({Tension(7, 3), Tension(5, 1)});
    // Just past the ankle's second, so the chest entry has started and its zeroing of the other
    // tensions has already run.
    RunSeconds(1.05f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Ankle_Right"), 3) << "not among the zeroed tensions";
    EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Chest"), 1);
    actor->ZeroTensions();
    EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Chest"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Ankle_Right"), 3);
    actor->ResetMembers();
    EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Ankle_Right"), 0);
    // The sizes pin the three lists, so adding or removing a float in one of them must be matched
    // here.
    EXPECT_EQ(ProgressionActor::MemberFloats().size(), 30u);
    EXPECT_EQ(ProgressionActor::TensionFloats().size(), 21u);
    EXPECT_EQ(ProgressionActor::FadeOutFloats().size(), 28u);
}

TEST_F(PoseDriverTest, EmptyPoseEndsAtOnceAfterSettingTheSpeed) {
    // A value other than 1, so that the check below can only pass if the empty pose writes the
    // speed itself.
    animator->SetFloat("AnimSpeed", 0.2f);
    auto routine = Play({});
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FLOAT_EQ(animator->GetFloat("AnimSpeed"), 1);
}

TEST_F(PoseDriverTest, EachPoseStateEntryHoldsOnceAfterASecondAndTheVoice) {
    ProgressionManager::PauseForAudio = true;
    // Each pose state entry runs its own countdown. The two started 0.5 s apart are both over
    // after 2.5 s but held by the voice, so both fire in the single frame after it ends.
    actor->OnAnimatorStateEnter(5, true);
    RunSeconds(0.5f);
    actor->OnAnimatorStateEnter(5, true);
    actor->OnAnimatorStateEnter(0, false); // a rest state changes nothing
    RunSeconds(2.0f);
    EXPECT_EQ(Triggers("HeadRest"), 0) << "held while the instruction plays";
    ProgressionManager::PauseForAudio = false;
    Step();
    EXPECT_EQ(Triggers("HeadRest"), 2);

    // The same without a voice: nothing at 0.9 s, one trigger by 1.1 s.
    animator->ClearJournal();
    actor->OnAnimatorStateEnter(5, true);
    RunSeconds(0.9f);
    EXPECT_EQ(Triggers("HeadRest"), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Triggers("HeadRest"), 1);
}

TEST_F(PoseDriverTest, ClearingBehavioursResetTheirFlags) {
    animator->SetTrigger("Lunge Left");
    animator->SetTrigger("Cat");
    animator->SetTrigger("Star");
    // The behaviours are used as plain objects here, so their resets run exactly when called.
    State1_TriggerBehaviour standing;
    standing.ResetState1(*animator);
    EXPECT_FALSE(animator->GetBool("Lunge Left"));
    EXPECT_FALSE(animator->GetBool("Star"));
    // The standing reset leaves the other anchors alone. "Cat" staying set is also what the Is2Off
    // check below needs to start from false.
    EXPECT_TRUE(animator->GetBool("Cat"));

    AnchorStateBehaviour anchors;
    EXPECT_FALSE(anchors.Is2Off(*animator));
    anchors.ResetState2(*animator);
    EXPECT_TRUE(anchors.Is2Off(*animator));

    animator->SetTrigger("Tension_CatCow");
    // Starts from the switched-off value -1, so the reset has to bring the layer float back to 0.
    animator->SetFloat("Tension_Sports", -1);
    StateCat_TriggerBehaviour cat;
    cat.ResetState(*animator);
    EXPECT_FALSE(animator->GetBool("Tension_CatCow"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Sports"), 0);
}

TEST_F(PoseDriverTest, TensionLayersFadeInAndOutWithASmoothstep) {
    const int layer = animator->GetLayerIndex("Tension_Lunge");
    ASSERT_GE(layer, 0);
    const platform::AnimatorStateInfo state;
    TensionTransitionInNew in;
    in.Configure(platform::JsonNode::Parse(R"({"type":"TensionTransitionInNew","duration":0.5})"));
    in.OnStateEnter(*animator, state, layer);
    RunSeconds(0.25f);
    // One update after 0.25 s gives the right weight, so it follows from the time since the state
    // was entered and not from the number of updates. Halfway through 0.5 s the smoothstep is 3 *
    // 0.25 - 2 * 0.125 = 0.5.
    in.OnStateUpdate(*animator, state, layer);
    EXPECT_NEAR(animator->GetLayerWeight(layer), 0.5f, 0.02f);
    // Now 0.55 s have passed, beyond the duration: the weight must stop at 1 and the fade must
    // mark itself finished.
    RunSeconds(0.3f);
    in.OnStateUpdate(*animator, state, layer);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 1.0f);
    EXPECT_FALSE(in.animIn);

    animator->SetFloat("DurationInOut", 1.0f);
    animator->SetFloat("Tension_Lunge", 2);
    animator->SetFloat("Tension_Chest", 3);
    TensionTransitionOut out;
    // The option multiplies "DurationInOut": 2 * 1.0 s is a 2 s fade, so after 1 s the weight is
    // half way down.
    out.option = 2; // twice the duration
    out.OnStateEnter(*animator, state, layer);
    RunSeconds(1.0f);
    out.OnStateUpdate(*animator, state, layer);
    EXPECT_NEAR(animator->GetLayerWeight(layer), 0.5f, 0.02f);
    // Leaving in the middle of the fade must still end at weight 0 and clear the tension floats.
    out.OnStateExit(*animator, state, layer);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Chest"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("Tension_Lunge"), 2) << "the lunge and waist floats outlive the fade-out";

    // The layer is at 0 after the exit above, so a weight of 1 after 3 s shows that holding sets
    // the full weight and does not just leave the old one.
    TensionTransitionOut held;
    held.option = -1;
    held.OnStateEnter(*animator, state, layer);
    RunSeconds(3.0f);
    held.OnStateUpdate(*animator, state, layer);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(layer), 1.0f) << "a negative option holds the layer";
}

} // namespace
