/*
 * Holds animation/CoachController.json to the parameters, states, transitions and layer numbers
 * listed here, and then plays it to see greetings, tension layers and posture changes run their
 * course. The fixture loads the controller through AnimatorController::Load and registers inert
 * behaviours before an Animator is made from it. Other tests write small controllers into a
 * temporary folder, point Content at it and check how Load, Preload and ClearLoaded share and
 * forget what was read. Loaded controllers are kept beyond a single call, so those tests depend on
 * the order of loading, writing and clearing.
 */
#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"
#include "support/EngineFixture.h"
#include "support/InertBehaviours.h"
#include "support/TempDataDir.h"
#include "platform/base/Content.h"
#include "platform/base/Log.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using Type = AnimatorControllerParameterType;

class CoachControllerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _controller = AnimatorController::Load("animation/CoachController.json");
        ASSERT_TRUE(_controller);
        // The controller's own transitions, without the motion engine's state behaviours.
        testsupport::RegisterInertBehaviours(*_controller);
    }

    // A layer number past the end counts as a missing state, so the caller gets a failed
    // expectation and not an access beyond the vector.
    bool HasState(int layer, const std::string& state) const {
        return layer < static_cast<int>(_controller->layers.size()) && _controller->layers[layer].FindState(state) >= 0;
    }
    // The layer is indexed without a check, so the caller must know that it exists; the layer test
    // asserts the number of layers before it gets here. The name must match exactly, spaces and
    // arrow included.
    bool HasTransition(int layer, const std::string& name) const {
        for (const auto& t : _controller->layers[layer].transitions)
            if (t.name == name) return true;
        return false;
    }
    // Every call makes another object, but all their Animators run on the one controller loaded in
    // SetUp.
    Animator* MakeAnimator() { return GameObject::Create("Ruvi")->AddComponent<Animator>(_controller); }

    std::shared_ptr<const AnimatorController> _controller;
};

TEST_F(CoachControllerTest, OffersEveryParameterTheMotionCodeUses) {
    const std::vector<std::string> floats = {
        "AnimSpeed", "Hip_Move_UD", "Neck_FE", "Neck_Side", "Neck_Rotate", "Chest_FE", "Chest_Side", "Chest_Rotate",
        "DurationIK", "DurationInOut", "TransitionTime", "Tension_Head", "Tension_Head_R", "Tension_Head_L",
        "Tension_Chest", "Tension_Shoulder_Right", "Tension_Wrist", "Tension_Hip_Right", "Tension_Knee_Right",
        "Tension_Ankle_Right", "Tension_Hip_Left", "Tension_Knee_Left", "Tension_Ankle_Left", "Tension_Body",
        "Tension_Lunge", "Tension_Waist", "Tension_Sports", "Tension_OnFloorMoves", "Tension_StandingMoves",
        "Tension_DiamondPoses", "Tension_DeadManPoses", "Tension_StraddleSitPoses", "Tension_MaskedAll",
        "Tension_CatPoses"};
    const std::vector<std::string> flags = {
        "Standing", "TPose", "Arms up", "Straddle T", "Touch Toes", "Lunge Left", "Lunge Right", "Arms behind back",
        "Plank", "Cat", "Knee Sit", "Diamond Sit", "L Sit", "Straddle Sit", "Cobra", "Dead Man", "Star",
        "AnchorRest", "HeadRest", "Hip_Move", "Tension", "EndSeq", "Start", "Speak", "CamFollow", "AB_Left",
        "AB_Right", "AB_Left_Standing", "AB_Right_Standing", "AU_Left", "AU_Right", "Tension_CatLean",
        "Tension_CatCat", "Tension_CatCow", "Tension_Child", "Tension_PlankLean", "Tension_Squat",
        "Tension_DiamondHipUp_Right", "Tension_DiamondHipUp_Left", "Tension_LSitUp_Right", "Tension_LSitUp_Left",
        "Tension_StraddleSitUp_Right", "Tension_StraddleSitUp_Left", "Zero_DiamondArms", "Zero_DiamondArm_Right",
        "Zero_DiamondArm_Left"};
    // Not const, unlike the lists above: the loop over the joints appends its own names.
    std::vector<std::string> triggers = {
        "Additional", "AnchorRes_nt", "End", "FingersTriggerEnd", "Tension_KneeSitUp", "Tension_R", "Tension_L",
        "ChickenDanceTrigger", "Greetings_01Trigger", "HearTrigger", "Greetings_03Trigger", "Greetings_05Trigger",
        "ShoulderWaveTrigger", "Greetings_07Trigger", "CelebrationTrigger", "BowTrigger", "Greetings_02Trigger",
        "Greetings_06Trigger", "MrUniverseTrigger", "HuntRabbitTrigger", "PinkyIndexTrigger", "ThumbTouchTrigger",
        // Postures built from tension names.
        "Tension_KneeSitPushHipUp", "Tension_DiamondPushHipUp", "Tension_StraddleSitPushHipUp", "Tension_CobraUp",
        "Tension_LSitPushHipUpBent", "Tension_StraddleSitPushHipUpBent", "Tension_LSitPushHipUp"};
    // The counts guard the lists themselves. A comma lost between two literals would join them
    // into one name, and the count would drop by one.
    ASSERT_EQ(floats.size(), 34u);
    ASSERT_EQ(flags.size(), 46u);
    std::vector<std::string> jointFloats;
    // Thirteen joints with three suffixes give 39 floats and 39 triggers. Neck, for example,
    // yields the floats Neck_FE, Neck_Side and Neck_Rotate, and Neck_S and Neck_R among its
    // triggers. The Neck and Chest floats are in the list above as well and are simply checked
    // twice.
    for (const char* joint : {"Neck", "Chest", "Hip_Left", "Hip_Right", "Knee_Left", "Knee_Right", "Ankle_Left",
                              "Ankle_Right", "Shoulder_Left", "Shoulder_Right", "Elbow", "Toe_Left", "Toe_Right"}) {
        for (const char* suffix : {"_FE", "_Side", "_Rotate"}) jointFloats.push_back(std::string(joint) + suffix);
        for (const char* suffix : {"", "_S", "_R"}) triggers.push_back(std::string(joint) + suffix);
    }
    for (const auto& name : floats) {
        // The result is null for a name the controller lacks, hence the test of p before its type.
        // The expectation is not fatal, so one run reports every missing name.
        const auto* p = _controller->FindParameter(name);
        EXPECT_TRUE(p && p->type == Type::Float) << name;
    }
    for (const auto& name : jointFloats) {
        const auto* p = _controller->FindParameter(name);
        EXPECT_TRUE(p && p->type == Type::Float) << name;
    }
    for (const auto& name : flags) {
        const auto* p = _controller->FindParameter(name);
        // Either type will do for these names. The tests below set several of them, such as Start,
        // Cat and HeadRest, with SetTrigger.
        EXPECT_TRUE(p && (p->type == Type::Bool || p->type == Type::Trigger)) << name;
    }
    for (const auto& name : triggers) {
        const auto* p = _controller->FindParameter(name);
        EXPECT_TRUE(p && p->type == Type::Trigger) << name;
    }
}

TEST_F(CoachControllerTest, OffersEveryStateTransitionAndLayerTheMotionCodeLooksUp) {
    // The highest layer number used in these tests is 74, so 75 layers are the least that will do.
    // The check is fatal because HasTransition indexes the layers directly.
    ASSERT_GE(_controller->layers.size(), 75u);
    EXPECT_EQ(_controller->FindLayer("Base"), 0);
    // The exact position does not matter, but the layer must exist and must not be the base layer.
    EXPECT_GE(_controller->FindLayer("Head"), 1);
    for (const char* state : {"Zero1", "Zero2", "CatPose", "Plank", "CatPose_Zero", "Plank_Zero", "CatPose 0",
                              "Plank 0", "PlankLean 0", "Standing_Zero", "KneeSit_Zero", "LSit_Zero", "Hip_Child",
                              "Hip_Squat", "CatCat 0", "CatCow 0", "CatLean 0", "LungeLeft_Forward",
                              "Lunge_Left_Rise"})
        EXPECT_TRUE(HasState(0, state)) << state;
    // These layers are addressed by number, so inserting or moving a layer in the data breaks the
    // expectations even when all names are kept.
    for (int layer : {3, 17, 18, 19, 20, 21, 22, 23, 24, 25, 48}) {
        EXPECT_TRUE(HasState(layer, "Blend Tree 0")) << layer;
        EXPECT_TRUE(HasTransition(layer, "Zero -> Blend Tree 0")) << layer;
    }
    for (int layer : {14, 15}) {
        EXPECT_TRUE(HasState(layer, "Blend Tree")) << layer;
        EXPECT_TRUE(HasTransition(layer, "Zero -> Blend Tree")) << layer;
    }
    EXPECT_TRUE(HasState(17, "Tension_StraddleSit 0"));
    EXPECT_TRUE(HasTransition(17, "Zero -> Tension_StraddleSit"));
}

TEST_F(CoachControllerTest, GreetingLayerWeightFallsToZeroAfterTheGreeting) {
    Animator* animator = MakeAnimator();
    Step();
    // The layer starts without influence. This also makes the later wait meaningful: the weight
    // has to rise first, which the check after half a second confirms, before its fall to zero
    // counts.
    EXPECT_EQ(animator->GetLayerWeight(74), 0.0f);
    animator->SetTrigger("BowTrigger");
    RunSeconds(0.5f);
    EXPECT_GT(animator->GetLayerWeight(74), 0.0f);
    // The second argument bounds the wait, so a weight that never reaches zero fails the test
    // instead of running on forever.
    EXPECT_TRUE(RunUntil([&] { return animator->GetLayerWeight(74) == 0.0f; }, 600));
    EXPECT_EQ(animator->GetCurrentStateName(74), "Greeting_Idle");
}

TEST_F(CoachControllerTest, TensionLayerComesInThroughItsNamedTransitionAndRestsOnHeadRest) {
    Animator* animator = MakeAnimator();
    Step();
    // The Tension trigger is common to the tension layers, and the float picks the one that
    // reacts: this value brings in layer 18, while layer 19, whose float is left alone, stays in
    // Zero.
    animator->SetFloat("Tension_Shoulder_Right", 2.0f);
    animator->SetTrigger("Tension");
    // A single frame, because the transition has to be caught while it is running; 0.3 seconds
    // later it is over and its target is the current state.
    Step();
    EXPECT_TRUE(animator->GetAnimatorTransitionInfo(18).IsName("Zero -> Blend Tree 0"));
    RunSeconds(0.3f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(18).IsName("Blend Tree 0"));
    EXPECT_EQ(animator->GetCurrentStateName(19), "Zero") << "another tension's layer stays out";
    animator->SetTrigger("HeadRest");
    RunSeconds(1.5f);
    EXPECT_EQ(animator->GetCurrentStateName(18), "Zero");
}

TEST_F(CoachControllerTest, CatAnchorWalksIntoTheCatPoseAndBackToStanding) {
    Animator* animator = MakeAnimator();
    animator->SetTrigger("Start");
    RunSeconds(0.6f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Standing_Zero");
    animator->SetTrigger("Cat");
    // The way from Standing_Zero to CatPose has no further input, so the wait only has to be long
    // enough for all of it. Shortening it could stop the check in a state on the way.
    RunSeconds(3.0f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "CatPose");
    animator->SetTrigger("HeadRest");
    RunSeconds(1.0f);
    EXPECT_EQ(animator->GetCurrentStateName(0), "CatPose_Zero");
    animator->SetTrigger("AnchorRest");
    // Zero2 is passed on the way back and left again without input, so a fixed wait could miss it.
    // Polling sees it first and then the return to Standing_Zero.
    EXPECT_TRUE(RunUntil([&] { return animator->GetCurrentStateName(0) == "Zero2"; }, 120));
    EXPECT_TRUE(RunUntil([&] { return animator->GetCurrentStateName(0) == "Standing_Zero"; }, 120));
}

TEST_F(CoachControllerTest, ALoadedFileIsReadOnceAndSharedUntilItChanges) {
    // The fixture has already loaded this path, so the comparison is one of identity. It has to
    // come before the content root is moved, because the path is resolved below the root.
    EXPECT_EQ(AnimatorController::Load("animation/CoachController.json"), _controller) << "the same controller, not a second read";
    TempDataDir folder;
    Content::SetRoot(folder.Path());
    std::filesystem::create_directories(folder.File("animation"));
    // The stream is a temporary that closes at the end of the statement, so the whole text is in
    // the file before the next Load looks at it.
    const auto write = [&](const std::string& parameter) {
        std::ofstream(folder.File("animation/Small.json"))
            << R"({"name":"Small","parameters":[{"name":")" << parameter
            << R"(","type":"Float"}],"layers":[{"index":0,"name":"Base","states":[{"name":"Idle"}]}]})";
    };
    write("A");
    auto first = AnimatorController::Load("animation/Small.json");
    ASSERT_TRUE(first);
    EXPECT_EQ(AnimatorController::Load("animation/Small.json"), first);
    // The new name is five characters longer than "A", so the file changes in size as well as in
    // content, and noticing the change need not rest on the file time alone.
    write("Longer");
    auto changed = AnimatorController::Load("animation/Small.json");
    ASSERT_TRUE(changed);
    // first is still held here, so the new controller cannot have been given the same address, and
    // different pointers really mean a second read.
    EXPECT_NE(changed, first);
    EXPECT_TRUE(changed->FindParameter("Longer"));
}

// A read ahead on the worker gives the Load after it what a plain Load gives: the same controller (or
// none) and the same log lines, written by that Load; the controller is then shared as any loaded one.
TEST_F(CoachControllerTest, APreloadedFileGivesItsLoadWhatAPlainLoadGives) {
    TempDataDir folder;
    Content::SetRoot(folder.Path());
    std::filesystem::create_directories(folder.File("animation"));
    struct Case {
        const char* name;
        const char* text; // nullptr: no file
        bool read;
    };
    const Case cases[] = {
        {"good", R"({"name":"Small","parameters":[{"name":"A","type":"Float"}],"layers":[{"index":0,"name":"Base","states":[{"name":"Idle"}]}]})", true},
        {"faulty", R"({"name":"Small","parameters":[],"layers":[{"index":1,"name":"Base","states":[{"name":"Idle"}]}]})", false},
        {"not JSON", R"({"name":"Small","layers":[)", false},
        {"empty", "", false},
        {"missing", nullptr, false},
    };
    for (const Case& c : cases) {
        // The file of the case before must go, or the missing case would find one. Removing a file
        // that is not there is no error.
        std::filesystem::remove(folder.File("animation/Small.json"));
        // The pointer is tested, not the text: the empty case creates a file of zero bytes, and
        // only nullptr leaves none.
        if (c.text) std::ofstream(folder.File("animation/Small.json")) << c.text;
        std::vector<LogCapture::Line> plainLines;
        std::shared_ptr<const AnimatorController> plain;
        {
            LogCapture log;
            plain = AnimatorController::Load("animation/Small.json");
            // Copied out because the capture ends with this block, while the lines are compared
            // after the second load.
            plainLines = log.Lines();
        }
        // Without this the good case would get the controller of the plain Load back, and the
        // preload would go untested.
        AnimatorController::ClearLoaded();
        // The capture starts before Preload, so a line written by the read ahead in addition to
        // those of Load would show up as a different count.
        LogCapture log;
        AnimatorController::Preload("animation/Small.json");
        auto preloaded = AnimatorController::Load("animation/Small.json");
        EXPECT_EQ(preloaded != nullptr, c.read) << c.name;
        EXPECT_EQ(plain != nullptr, c.read) << c.name;
        if (!c.read) {
            EXPECT_FALSE(plainLines.empty()) << c.name << ": a file that gives nothing says why";
        }
        // Fatal, because the loop takes its bound from one list and indexes both.
        ASSERT_EQ(log.Lines().size(), plainLines.size()) << c.name;
        for (std::size_t i = 0; i < plainLines.size(); ++i) {
            EXPECT_EQ(log.Lines()[i].level, plainLines[i].level) << c.name;
            EXPECT_EQ(log.Lines()[i].text, plainLines[i].text) << c.name;
        }
        if (c.read) {
            EXPECT_TRUE(preloaded->FindParameter("A")) << c.name;
            EXPECT_EQ(AnimatorController::Load("animation/Small.json"), preloaded) << c.name << ": shared, not read again";
        }
        // All cases use the same path, so nothing of this one may be left for the next.
        AnimatorController::ClearLoaded();
    }
    // A preload nobody loads is waited for when the loaded controllers are forgotten.
    AnimatorController::Preload("animation/CoachController.json");
    AnimatorController::ClearLoaded();
}

// Goes through the whole controller and compares the stored indices with a fresh search by name.
// An index out of step would send a transition to another state, or test another parameter, than
// the names in the data say.
TEST_F(CoachControllerTest, ConditionsAndStatesAreFoundByIndexWhenTheDataIsRead) {
    for (const auto& layer : _controller->layers)
        for (const auto& transition : layer.transitions) {
            EXPECT_EQ(transition.toState, layer.FindState(transition.to)) << transition.name;
            // -1 stands for a transition that is not tied to one source state; such a transition
            // carries no source name to search for.
            EXPECT_EQ(transition.fromState, transition.from.empty() ? -1 : layer.FindState(transition.from)) << transition.name;
            for (const auto& condition : transition.conditions)
                EXPECT_EQ(condition.parameterIndex, _controller->FindParameterIndex(condition.parameter)) << transition.name;
        }
}

} // namespace
} // namespace platform
