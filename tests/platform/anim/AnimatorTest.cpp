/*
 * Drives an Animator frame by frame through a small two-layer controller that the fixture parses
 * from JSON. The fixture tests write parameters, weights or goals, let Step, RunFrames or
 * RunSeconds advance the engine, and read back states, transitions, events, the journal or the
 * applied IK. Recorder behaviours, created by name from the registry, report state changes through
 * the static CallLog, which outlives a test and is therefore emptied in SetUp. The last test needs
 * no engine: it hands faulty data to AnimatorController::FromJson and checks the reason given.
 */
#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"
#include "platform/anim/IAnimatorIK.h"
#include "platform/base/Log.h"
#include "platform/anim/StateMachineBehaviourRegistry.h"
#include "platform/runtime/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using ::testing::ElementsAre;

// A loops and is left only through Go together with Speed above 0.5. B leaves for C by exit time
// alone, without a condition. Back leads to A from any state. On the second layer, Fade pulls its
// own layer's weight to 0 within 0.5 seconds. B's length is 1, so its event time 0.25 means the
// same point in seconds as in fractions of the clip; changing the length would make that
// difference matter.
constexpr const char* kController = R"({
  "name": "Test",
  "parameters": [
    {"name": "Speed", "type": "Float", "default": 0},
    {"name": "Go", "type": "Trigger"},
    {"name": "Back", "type": "Trigger"},
    {"name": "Dim", "type": "Trigger"},
    {"name": "Talk", "type": "Bool"},
    {"name": "Count", "type": "Int", "default": 2}
  ],
  "layers": [
    {"index": 0, "name": "Base", "defaultState": "A",
     "states": [
       {"name": "A", "length": 1, "loop": true, "behaviours": [{"type": "Recorder", "tag": "A"}]},
       {"name": "B", "length": 1, "behaviours": [{"type": "Recorder", "tag": "B"}],
        "events": [{"time": 0.25, "function": "Say", "string": "hello", "int": 7, "float": 1.5}]},
       {"name": "C", "length": 0.5}
     ],
     "transitions": [
       {"from": "A", "to": "B", "duration": 0.5, "conditions": [
         {"parameter": "Go", "mode": "If"}, {"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
       {"from": "B", "to": "C", "duration": 0, "exitTime": 1.0},
       {"from": "Any", "to": "A", "duration": 0, "conditions": [{"parameter": "Back", "mode": "If"}]}
     ]},
    {"index": 1, "name": "Upper", "weight": 1,
     "states": [
       {"name": "Idle", "length": 1, "loop": true},
       {"name": "Fade", "length": 2, "layerWeight": {"to": 0, "duration": 0.5}}
     ],
     "transitions": [{"from": "Idle", "to": "Fade", "duration": 0, "conditions": [{"parameter": "Dim", "mode": "If"}]}]}
  ]
})";

// The tests do not construct the Recorders themselves, so the log is reached through a function
// instead of being handed to them. All Recorders append to the same list, which is what makes
// their relative order visible.
std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public StateMachineBehaviour {
public:
    // The settings are the behaviour's own entry in the controller JSON, so the Recorder on state
    // A gets the tag "A" and its lines begin with it.
    void Configure(const JsonNode& settings) override { _tag = settings["tag"].AsString(); }
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int layer) override { Add("enter", layer); }
    // Updates are counted, not logged: a line per frame would make the exact CallLog comparisons
    // depend on the number of frames run.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int layer) override { Add("exit", layer); }
    int updates = 0;

private:
    void Add(const char* what, int layer) { CallLog().push_back(_tag + " " + what + " " + std::to_string(layer)); }
    std::string _tag;
};

class AnimatorTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CallLog().clear();
        // Registered ahead of the parsing and of AddComponent, so that the type name "Recorder" in
        // the JSON is known whichever of them looks it up.
        StateMachineBehaviourRegistry::Register<Recorder>("Recorder");
        std::string error;
        _controller = AnimatorController::FromJson(JsonNode::Parse(kController), error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with
        // _animator still null.
        ASSERT_TRUE(_controller) << error;
        _object = GameObject::Create("Coach");
        _animator = _object->AddComponent<Animator>(_controller);
    }

    std::shared_ptr<const AnimatorController> _controller;
    GameObject* _object = nullptr;
    Animator* _animator = nullptr;
};

TEST_F(AnimatorTest, TransitionRunsWhenItsConditionsHoldAndEndsAfterItsDuration) {
    Step();
    EXPECT_THAT(CallLog(), ElementsAre("A enter 0"));
    _animator->SetTrigger("Go"); // Speed still 0: the trigger waits
    RunFrames(3);
    EXPECT_EQ(_animator->GetCurrentStateName(0), "A");
    EXPECT_TRUE(_animator->GetBool("Go"));

    // The trigger set earlier is still pending, so raising Speed above the threshold of 0.5 is
    // enough; Go is not set again.
    _animator->SetFloat("Speed", 1.0f);
    Step();
    EXPECT_TRUE(_animator->IsInTransition(0));
    EXPECT_TRUE(_animator->GetAnimatorTransitionInfo(0).IsName("A -> B"));
    // During the cross-fade A stays the current state and B is the next one. B's enter call comes
    // at the start of the fade, A's exit call only at its end, as the two CallLog checks show.
    EXPECT_EQ(_animator->GetCurrentStateName(0), "A");
    EXPECT_EQ(_animator->GetNextAnimatorStateInfo(0).name, "B");
    EXPECT_FALSE(_animator->GetBool("Go")) << "a transition uses up its trigger";
    EXPECT_THAT(CallLog(), ElementsAre("A enter 0", "B enter 0"));

    // The fade lasts 0.5 seconds: 0.4 leaves it running, and another 0.15 brings it to 0.55 or
    // slightly more, past the end.
    RunSeconds(0.4f);
    EXPECT_TRUE(_animator->IsInTransition(0));
    RunSeconds(0.15f);
    EXPECT_FALSE(_animator->IsInTransition(0));
    EXPECT_TRUE(_animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_TRUE(_animator->GetCurrentAnimatorStateInfo(0).IsName("Base.B"));
    EXPECT_EQ(_animator->GetCurrentTransitionName(0), "");
    EXPECT_THAT(CallLog(), ElementsAre("A enter 0", "B enter 0", "A exit 0"));
    // Index 1 is B's Recorder, because A's comes first in the controller.
    EXPECT_GT(_animator->GetBehaviours<Recorder>()[1]->updates, 0) << "B is updated during the cross-fade";

    // B has no loop: after its clip the exit-time transition to C runs at once.
    RunSeconds(1.0f);
    // Even counted from the end of the fade, B has run about 1.05 seconds, beyond its exit time of
    // 1.0. C has no transition of its own and Back is not set, so the machine stays there.
    EXPECT_EQ(_animator->GetCurrentStateName(0), "C");
    EXPECT_EQ(CallLog().back(), "B exit 0");
}

TEST_F(AnimatorTest, SettingATriggerFalseCancelsIt) {
    // Speed is satisfied first so that Go is the one condition left to decide. A trigger that
    // survived SetBool(false) or ResetTrigger would start the transition within the five frames.
    _animator->SetFloat("Speed", 1.0f);
    _animator->SetTrigger("Go");
    _animator->SetBool("Go", false);
    RunFrames(5);
    EXPECT_EQ(_animator->GetCurrentStateName(0), "A");
    EXPECT_FALSE(_animator->IsInTransition(0));

    _animator->SetTrigger("Go");
    _animator->ResetTrigger("Go");
    RunFrames(5);
    EXPECT_EQ(_animator->GetCurrentStateName(0), "A");
}

TEST_F(AnimatorTest, NameTheControllerLacksIsIgnoredAndLoggedOnce) {
    LogCapture log;
    _animator->SetFloat("Nope", 3.0f);
    _animator->SetFloat("Nope", 4.0f);
    _animator->SetTrigger("Nope");
    EXPECT_EQ(_animator->GetFloat("Nope"), 0.0f);
    // Two float writes, a trigger write and a read of the same unknown name add up to a single
    // warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    _animator->SetFloat("Talk", 1.0f); // a bool written as a float
    EXPECT_FALSE(_animator->GetBool("Talk"));
    const auto writes = _animator->JournalFor("Nope");
    // The refused writes are journalled all the same, marked as not known; the GetFloat call adds
    // no entry.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_FALSE(writes[0].known);
}

TEST_F(AnimatorTest, JournalKeepsEveryWriteWithFrameAndGameTime) {
    RunFrames(2);
    _animator->SetFloat("Speed", 0.25f);
    _animator->SetBool("Talk", true);
    Step();
    _animator->SetTrigger("Go");
    _animator->SetLayerWeight(1, 2.0f);
    const auto& journal = _animator->Journal();
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0].name, "Speed");
    EXPECT_EQ(journal[0].kind, AnimatorWriteKind::Float);
    EXPECT_FLOAT_EQ(journal[0].value, 0.25f);
    // Two frames have run before the first writes, so they carry frame 2 and a time of two default
    // steps. The Step between the writes moves the trigger and the layer weight to frame 3.
    EXPECT_EQ(journal[0].frame, 2);
    EXPECT_NEAR(journal[0].time, 2 * Engine::DefaultStep, 1e-6);
    EXPECT_EQ(journal[1].kind, AnimatorWriteKind::Bool);
    EXPECT_EQ(journal[2].frame, 3);
    EXPECT_EQ(journal[2].kind, AnimatorWriteKind::Trigger);
    EXPECT_EQ(journal[3].kind, AnimatorWriteKind::LayerWeight);
    // A layer weight has no parameter name, so the entry carries the name of the layer beside its
    // index.
    EXPECT_EQ(journal[3].name, "Upper");
    EXPECT_EQ(journal[3].layer, 1);
}

TEST_F(AnimatorTest, JournalKeepsTheLatestWritesUpToItsLimitAndCountsTheRest) {
    _animator->SetJournalLimit(8);
    for (int i = 0; i < 20; ++i) _animator->SetFloat("Speed", static_cast<float>(i));
    const auto& journal = _animator->Journal();
    // The limit is an upper bound, so the count kept may be smaller. With exactly 8 kept, 12 would
    // be dropped and the first entry would be write number 12, whose value is 12.
    ASSERT_LE(journal.size(), 8u);
    ASSERT_FALSE(journal.empty());
    EXPECT_FLOAT_EQ(journal.back().value, 19.0f);
    EXPECT_EQ(_animator->JournalWritten(), 20u);
    // Write number JournalDropped() + i is Journal()[i]: the kept ones are the latest, in order.
    for (size_t i = 0; i < journal.size(); ++i)
        EXPECT_FLOAT_EQ(journal[i].value, static_cast<float>(_animator->JournalDropped() + i));
    _animator->ClearJournal();
    EXPECT_TRUE(_animator->Journal().empty());
    // Clearing empties the list but not the running total, so write numbers are not handed out
    // again.
    EXPECT_EQ(_animator->JournalWritten(), 20u);
}

TEST_F(AnimatorTest, LayerFoundByNameHasClampedWeightAndAStateCanFadeIt) {
    EXPECT_EQ(_animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(_animator->GetLayerIndex("Missing"), -1);
    _animator->SetLayerWeight(1, 1.7f);
    EXPECT_EQ(_animator->GetLayerWeight(1), 1.0f);
    _animator->SetLayerWeight(1, -1.0f);
    EXPECT_EQ(_animator->GetLayerWeight(1), 0.0f);

    // The clamping checks left the weight at 0; the fade needs a start of 1 to be seen.
    _animator->SetLayerWeight(1, 1.0f);
    _animator->SetTrigger("Dim");
    Step();
    EXPECT_EQ(_animator->GetCurrentStateName(1), "Fade");
    RunSeconds(0.25f);
    // Halfway through the 0.5 second fade the weight is 1 - 0.25 / 0.5 = 0.5. The tolerance leaves
    // room for the frame already spent in Step.
    EXPECT_NEAR(_animator->GetLayerWeight(1), 0.5f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_EQ(_animator->GetLayerWeight(1), 0.0f);
}

TEST_F(AnimatorTest, AnimationEventCallsItsReceiverWithTheArguments) {
    std::vector<AnimationEvent> got;
    _animator->AddEventReceiver("Say", [&](const AnimationEvent& e) { got.push_back(e); });
    // Play goes to B without Go or Speed being set, so the event's time is counted from here:
    // nothing at 0.2 seconds, one call by 0.3.
    _animator->Play("B");
    RunSeconds(0.2f);
    EXPECT_TRUE(got.empty());
    RunSeconds(0.1f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].stringParameter, "hello");
    EXPECT_EQ(got[0].intParameter, 7);
    EXPECT_FLOAT_EQ(got[0].floatParameter, 1.5f);
    EXPECT_EQ(got[0].stateName, "B");
    RunSeconds(1.0f);
    EXPECT_EQ(got.size(), 1u) << "a clip without loop calls its events once";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTheMachine) {
    _animator->SetFloat("Speed", 1.0f);
    _animator->SetTrigger("Go");
    Step();
    Time::SetTimeScale(0.0f);
    // Five seconds is ten times the length of the fade, so a machine that ignored the time scale
    // would long have reached B.
    RunSeconds(5.0f);
    EXPECT_TRUE(_animator->IsInTransition(0));
    Time::SetTimeScale(1.0f);
    RunSeconds(0.6f);
    EXPECT_EQ(_animator->GetCurrentStateName(0), "B");
}

TEST_F(AnimatorTest, ReenabledObjectStartsAgainFromTheDefaults) {
    _animator->SetFloat("Speed", 1.0f);
    _animator->Play("C");
    _animator->SetLayerWeight(1, 0.3f);
    Step();
    // The writes above moved speed, state and layer weight away from their defaults. The checks
    // follow without a Step, so the reset must be complete when SetActive(true) returns. Count is
    // expected at 2, which shows that the controller's default comes back and not plain zero.
    _object->SetActive(false);
    _object->SetActive(true);
    EXPECT_EQ(_animator->GetCurrentStateName(0), "A");
    EXPECT_EQ(_animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(_animator->GetInteger("Count"), 2);
    EXPECT_EQ(_animator->GetLayerWeight(1), 1.0f);
}

// Writes the left hand twice in one pass, as two independent writers would, and uses weights
// outside 0 to 1. The second write must win, 1.5 must end as 1 and -2 as 0.
class TwoWriters : public Component, public IAnimatorIK {
public:
    void OnAnimatorIK(int) override {
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.4f);
        animator->SetIKPosition(AvatarIKGoal::LeftHand, {4, 5, 6});
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, weight);
        animator->SetIKHintPositionWeight(AvatarIKHint::LeftElbow, -2.0f);
        animator->SetLookAtWeight(weight);
        ++calls;
    }
    float weight = 1.5f;
    int calls = 0;
};

TEST_F(AnimatorTest, InverseKinematicsPassKeepsTheLastWriteClampedOncePerFrame) {
    auto* writer = _object->AddComponent<TwoWriters>();
    RunFrames(3);
    // Three frames give three calls although the controller has two layers: the pass runs once per
    // frame, not once per layer.
    EXPECT_EQ(writer->calls, 3);
    const auto& applied = _animator->AppliedIK();
    EXPECT_EQ(applied.frame, Time::frameCount());
    EXPECT_EQ(applied.Goal(AvatarIKGoal::LeftHand).position, glm::vec3(4, 5, 6));
    EXPECT_EQ(applied.Goal(AvatarIKGoal::LeftHand).positionWeight, 1.0f);
    EXPECT_EQ(applied.Hint(AvatarIKHint::LeftElbow).weight, 0.0f);
    EXPECT_EQ(applied.Goal(AvatarIKGoal::RightHand).positionWeight, 0.0f);
    EXPECT_EQ(applied.lookAt.weight, 1.0f);

    // With the writer disabled nothing sets the goal again, so a weight still at 1 here would be a
    // leftover of the previous pass.
    writer->SetEnabled(false);
    Step();
    EXPECT_EQ(_animator->AppliedIK().Goal(AvatarIKGoal::LeftHand).positionWeight, 0.0f)
        << "goals last one pass only";
}

TEST(AnimatorControllerTest, FaultyDataIsRefusedWithAReason) {
    struct Case {
        const char* json;
        // Part of the message that must appear in the error, so the test holds to the kind of
        // fault and not to the full wording. The last entry, for example, is a transition with
        // neither an exit time nor a condition.
        const char* reason;
    } cases[] = {
        {R"({"layers":[{"index":1,"name":"L","states":[{"name":"A"}]}]})", "index"},
        {R"({"layers":[{"index":0,"name":"L","states":[{"name":"A"}],
            "transitions":[{"from":"A","to":"Z","exitTime":1}]}]})", "missing state"},
        {R"({"layers":[{"index":0,"name":"L","states":[{"name":"A"}],
            "transitions":[{"from":"A","to":"A","conditions":[{"parameter":"P","mode":"If"}]}]}]})",
         "missing parameter"},
        {R"({"parameters":[{"name":"P","type":"Colour"}],"layers":[]})", "type"},
        {R"({"layers":[{"index":0,"name":"L","states":[{"name":"A"}],
            "transitions":[{"from":"A","to":"A"}]}]})", "neither"},
    };
    for (const auto& c : cases) {
        // A new string for every case, so a reason left by the case before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(JsonNode::Parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
} // namespace platform
