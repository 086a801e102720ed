/*
 * Tests the inverse kinematics of the coach: hands, head and feet, and two components that turn
 * joints. A hand test plays an animator state, calls Activate, names a pair of tension code and
 * point with JointSet, and steps the engine while IkControl raises its weight. It then reads the
 * goals and hints the animator applied and compares them with the named anchor objects of the rig.
 * Setting release, switching the state or calling Deactivate takes the hand off again. The table
 * tests check which pair leads to which anchor without running any blend.
 */
#include "motion/IkAnchorTable.h"
#include "motion/IkControlFoot.h"
#include "motion/IkControlHead.h"
#include "motion/PlaybackFixture.h"
#include "motion/RuviJoints.h"
#include "motion/RuviSportsConstraint.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RotationConstraint.h"
#include "platform/runtime/Time.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using platform::AvatarIKGoal;
using platform::AvatarIKHint;
using platform::Time;

// Adds the animator to the playback scene. SetUp proves it is the same one IkControl drives, since
// otherwise the parameters set here and the goals read by Applied would belong to different
// animators.
class HandIk : public PlaybackFixture {
protected:
    void SetUp() override {
        PlaybackFixture::SetUp();
        animator = ruvi.root->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_EQ(ik->animator, animator);
        animator->SetFloat("TransitionTime", 1);
        // The blend time depends on this value: with 5 the hand fills in about 1.41 s, while
        // FastBlendDurationReachesFullSooner sets 2 and gets about 1.18 s.
        animator->SetFloat("DurationIK", 5);
    }

    // Shows what the animator last applied, not what IkControl holds now, so tests step once more
    // after a weight changes before they read it.
    const platform::IKGoalState& Applied(AvatarIKGoal goal) const { return animator->AppliedIK().Goal(goal); }
    glm::vec3 At(const std::string& anchor) const { return platform::GameObject::Find(anchor)->transform()->position(); }

    // Game seconds until the weight of the current hand reaches full, at most limit.
    float SecondsToFullWeight(float limit = 5) {
        // A weight that never fills ends the loop at the limit, and the timing checks then reject
        // the result. Tests that ignore the result call this just to get the hand fully on.
        float started = Time::time();
        while (ik->ikposblend < 1 && Time::time() - started < limit) Step();
        return Time::time() - started;
    }

    platform::Animator* animator = nullptr;
};

// Compares the four names in each table row with the slots they should fill: an empty name must
// leave its slot empty, and a given name must lead to the object called that. The set of distinct
// names must be as large as the rig's anchor list, so an anchor added to the rig without a row
// makes this fail.
TEST_F(HandIk, AnchorTableBindsEveryNamedSlotToItsObject) {
    int bound = 0;
    std::set<std::string> names;
    for (const IkAnchorTable::Row& row : IkAnchorTable::Rows()) {
        const HandPoint* hand = ik->Hand(row.code, row.point);
        const UpvPoint* upv = ik->Upv(row.code, row.point);
        ASSERT_NE(hand, nullptr) << row.code << " " << row.point;
        auto check = [&](const std::string& name, const platform::Ref<platform::Transform>& slot) {
            if (name.empty()) {
                EXPECT_FALSE(slot) << row.code << " " << row.point;
                return;
            }
            ASSERT_TRUE(slot) << name;
            EXPECT_EQ(slot->gameObject()->name(), name);
            ++bound;
            names.insert(name);
        };
        check(row.rightTarget, hand->rightPoint);
        check(row.leftTarget, hand->leftPoint);
        check(row.rightHint, upv->rightUpv);
        check(row.leftHint, upv->leftUpv);
    }
    EXPECT_EQ(IkAnchorTable::Rows().size(), 63u);
    EXPECT_EQ(bound, 162);
    EXPECT_EQ(names.size(), CoachRig::AnchorNames().size());
    // The list index is the code minus one, so 37 entries cover codes 1 to 37.
    EXPECT_EQ(ik->tensionObjs.size(), 37u);
    EXPECT_EQ(ik->tensionObjs[30].handPoint.size(), 110u); // code 31
    EXPECT_EQ(ik->tensionObjs[2].handPoint.size(), 0u);    // code 3
}

TEST_F(HandIk, AnchorTableEdges) {
    // A pair can have elbow hints and still no hand targets, so code that finds a hint must not
    // assume a hand point.
    const HandPoint* chestBack = ik->Hand(5, 5);
    EXPECT_FALSE(chestBack->rightPoint);
    EXPECT_FALSE(chestBack->leftPoint);
    EXPECT_TRUE(ik->Upv(5, 5)->rightUpv);
    EXPECT_TRUE(ik->Upv(5, 5)->leftUpv);
    for (auto [code, point] : {std::pair{4, 5}, {14, 6}, {14, 7}}) {
        EXPECT_FALSE(ik->Hand(code, point)->rightPoint);
        EXPECT_FALSE(ik->Hand(code, point)->leftPoint);
    }
    // Different points of one code may share an anchor, so moving such an anchor moves the hand
    // for both points.
    EXPECT_EQ(ik->Hand(5, 1)->leftPoint, ik->Hand(5, 23)->leftPoint);
    EXPECT_EQ(ik->Hand(5, 2)->rightPoint, ik->Hand(5, 24)->rightPoint);
    // The side in an anchor's name need not match the slot: here a right elbow hint uses an anchor
    // marked L.
    EXPECT_EQ(ik->Upv(7, 4)->rightUpv->gameObject()->name(), "AnchorIK_UPV_L_Foot4");
    EXPECT_EQ(ik->Hand(5, 38)->rightPoint->gameObject()->name(), "AnchorIK_R_Foot9");
    // A pair outside the table gives a null pointer, unlike the pairs above, whose entry exists
    // with empty slots. Callers have to tell the two apart.
    EXPECT_EQ(ik->Hand(38, 1), nullptr);
    EXPECT_EQ(ik->Hand(14, 11), nullptr);
}

// Codes and points count from 1, so a 0 in either place means no hand, as does a pair beyond the
// table. The answers don't simply mirror the bound targets: (14, 7) counts as two-handed although
// both its slots are empty, while (4, 5), also empty, has no hand.
TEST_F(HandIk, TellsWhichHandsATensionHas) {
    struct Case {
        int code, point;
        bool left, right;
    } cases[] = {
        {3, 1, false, false}, {5, 15, true, true},  {38, 1, false, false}, {0, 1, false, false}, {1, 0, false, false},
        {1, 1, true, false},  {1, 4, false, true},  {14, 7, true, true},   {14, 11, false, false}, {5, 40, false, false},
        {4, 5, false, false}, {12, 5, true, false}, {31, 1, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ik->tensionExistLeft(c.code, c.point), c.left) << c.code << " " << c.point;
        EXPECT_EQ(ik->tensionExistRight(c.code, c.point), c.right) << c.code << " " << c.point;
    }
}

TEST_F(HandIk, TensionLayerBlendsTheHandInAndReleaseFadesItOut) {
    animator->Play("Blend Tree 0", 3);
    ik->Activate();
    // Pair (1, 4) uses the right hand only, so the left goal has to stay at weight 0 throughout.
    ik->JointSet(1, 4);
    EXPECT_NEAR(SecondsToFullWeight(), 1.41f, 0.05f);
    EXPECT_FLOAT_EQ(ik->transitionState, IkControl::FullyOn);
    Step();
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightHand).positionWeight, 1.0f);
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightHand).rotationWeight, 1.0f);
    EXPECT_EQ(Applied(AvatarIKGoal::RightHand).position, At("AnchorIK_R_Head_Back"));
    EXPECT_EQ(animator->AppliedIK().Hint(AvatarIKHint::RightElbow).position, At("AnchorIK_UPV_R_Head_Back"));
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::LeftHand).positionWeight, 0.0f);

    ik->release = true;
    float started = Time::time();
    while (ik->ikActive && Time::time() - started < 3) Step();
    // The fade-out takes about one second. At its end IkControl clears the pair itself and returns
    // to Idle.
    EXPECT_NEAR(Time::time() - started, 1.0f, 0.1f);
    EXPECT_EQ(ik->jointId, 0);
    EXPECT_EQ(ik->tpId, 0);
    EXPECT_FLOAT_EQ(ik->transitionState, IkControl::Idle);
    Step();
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightHand).positionWeight, 0.0f);
}

TEST_F(HandIk, FastBlendDurationReachesFullSooner) {
    animator->SetFloat("DurationIK", 2);
    animator->Play("Blend Tree 0", 3);
    ik->Activate();
    ik->JointSet(7, 3);
    EXPECT_NEAR(SecondsToFullWeight(), 1.18f, 0.05f);
}

// When a second pair is set, the first moves to the fields ending in TMP and keeps its weight
// while the new hand starts from a low one. On release both fade together.
TEST_F(HandIk, HeldHandStaysWhileTheNewOneBlendsIn) {
    animator->Play("Blend Tree 0", 3);
    ik->Activate();
    ik->JointSet(1, 1);
    RunSeconds(1.2f);
    // Copied now, because after the next JointSet ikposblend belongs to the new hand. The check
    // for more than 0.1 keeps the later comparison from passing with two zeros.
    float heldWeight = ik->ikposblend;
    ASSERT_GT(heldWeight, 0.1f);
    ik->Activate();
    ik->JointSet(1, 4);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::LeftHand).positionWeight, heldWeight);
    EXPECT_EQ(Applied(AvatarIKGoal::LeftHand).position, At("AnchorIK_L_Head_Back 1"));
    EXPECT_LT(Applied(AvatarIKGoal::RightHand).positionWeight, heldWeight);
    EXPECT_EQ(Applied(AvatarIKGoal::RightHand).position, At("AnchorIK_R_Head_Back"));

    SecondsToFullWeight();
    ik->release = true;
    RunSeconds(0.5f);
    // The held hand fades with the current one.
    EXPECT_FLOAT_EQ(ik->ikposblendTMP, ik->ikposblend);
    // With the 0.5 s above this makes 1.5 s, longer than the one-second fade, so the held pair has
    // been cleared too.
    RunSeconds(1.0f);
    EXPECT_EQ(ik->jointIdTMP, 0);
}

// This posture plays on layer 0 instead of layer 3, and its hands fill in about 1 s, whatever the
// DurationIK of 5 does to a tension blend.
TEST_F(HandIk, CatPostureBlendsWithoutATensionLayer) {
    animator->Play("CatPose", 0);
    ik->Activate();
    ik->JointSet(14, 9);
    Step();
    EXPECT_TRUE(ik->notTension);
    EXPECT_NEAR(SecondsToFullWeight(), 1.0f, 0.05f);

    // Leaving the state is enough to start the fade; release is never set here. One frame later
    // the weight is already at 0.2 or less, so this fade doesn't begin at full weight.
    animator->Play("CatPose 0", 0);
    Step();
    EXPECT_FLOAT_EQ(ik->transitionState, IkControl::BlendingOut);
    EXPECT_LE(ik->ikposblend, 0.2f);
    RunSeconds(1.1f);
    EXPECT_FALSE(ik->ikActive);
}

// Code 40 lies past the 37 table entries. The weight must still rise and, once released, return to
// zero, or the hand would stay active for good.
TEST_F(HandIk, ReleasesAHandTensionWhoseCodeIsBeyondTheBodyCodes) {
    animator->Play("Blend Tree 0", 3);
    ik->Activate();
    ik->JointSet(40, 1); // not a known code: handled as a hand tension
    SecondsToFullWeight();
    ASSERT_FLOAT_EQ(ik->transitionState, IkControl::FullyOn);
    ik->release = true;
    RunSeconds(1.2f);
    EXPECT_FALSE(ik->ikActive);
    EXPECT_FLOAT_EQ(ik->ikposblend, 0.0f);
}

// A full hand blend that nobody releases, and a waiter on it from the sequencer's own object.
class BlendWait : public HandIk {
protected:
    // Runs on an object of its own, so destroying the hand component doesn't take the waiting
    // coroutine with it. The flag is a fixture member because it has to outlive the coroutine's
    // suspensions.
    struct Waiter : platform::Component {
        platform::Coroutine Run(IkControl* control, bool* flag) {
            co_await control->Co_WaitForBlend(0.9f);
            *flag = true;
        }
    };
    // Fills the weight before the wait begins, so the times in the tests count from a hand that is
    // fully on.
    void StartWaiting() {
        animator->Play("Blend Tree 0", 3);
        ik->Activate();
        ik->JointSet(1, 4);
        SecondsToFullWeight();
        auto* waiter = platform::GameObject::Create("Sequencer")->AddComponent<Waiter>();
        waiter->StartCoroutine(waiter->Run(ik, &done));
    }
    bool done = false;
};

// Not done at 2.9 s and done at 3.1 s puts the limit at about three seconds.
TEST_F(BlendWait, EndsWithinTheLimitWhenNobodyReleases) {
    StartWaiting();
    RunSeconds(2.9f);
    EXPECT_FALSE(done);
    RunSeconds(0.2f);
    EXPECT_TRUE(done);
}

TEST_F(BlendWait, EndsWhenTheHandComponentGoes) {
    StartWaiting();
    RunSeconds(0.5f);
    ASSERT_FALSE(done);
    platform::Object::DestroyImmediate(ik);
    // The fixture's pointer would dangle after the destruction. The wait has to end within 0.6 s
    // of its start, well before the time limit could end it.
    ik = nullptr;
    RunSeconds(0.1f);
    EXPECT_TRUE(done);
}

// Pair (5, 6) places both hands at full position weight but leaves their rotation to the
// animation.
TEST_F(HandIk, PrayerPressesBothHandsWithoutRotation) {
    animator->Play("Blend Tree 0", 3);
    ik->Activate();
    ik->JointSet(5, 6);
    SecondsToFullWeight();
    Step();
    EXPECT_EQ(Applied(AvatarIKGoal::RightHand).position, At("AnchorIK_R_ChestPrayer"));
    EXPECT_EQ(Applied(AvatarIKGoal::LeftHand).position, At("AnchorIK_L_ChestPrayer"));
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightHand).positionWeight, 1.0f);
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::LeftHand).positionWeight, 1.0f);
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightHand).rotationWeight, 0.0f);
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::LeftHand).rotationWeight, 0.0f);
}

TEST_F(HandIk, HeldChestHandGetsNoRotationWeight) {
    // Held as during a pose's hold: otherwise the state's own hold step rests it after 1 s.
    manager->PauseForAudio = true;
    animator->Play("Blend Tree 0", 3);
    ik->Activate();
    ik->JointSet(5, 2); // right hand to the chest
    SecondsToFullWeight();
    // The second pair turns the chest hand into the held one. Its rotation must stay at 0 there as
    // well, while the new head hand does get rotation weight.
    ik->Activate();
    ik->JointSet(1, 1); // left hand to the head
    RunSeconds(0.3f);
    EXPECT_EQ(Applied(AvatarIKGoal::RightHand).position, At("AnchorIK_L_ChestFront_R"));
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightHand).positionWeight, 1.0f);
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightHand).rotationWeight, 0.0f);
    EXPECT_GT(Applied(AvatarIKGoal::LeftHand).rotationWeight, 0.0f);
}

// No engine step runs here, so the fields show only what JointSet and resetIk do. Pair (14, 8) is
// cleared along with release and weight; (14, 3) has the same code but keeps its pair, so the
// point decides too.
TEST_F(HandIk, ResetClearsOnlyTheCatAndPlankPairs) {
    ik->JointSet(14, 8);
    ik->ikposblend = 0.7f;
    ik->release = true;
    ik->resetIk();
    EXPECT_EQ(ik->jointId, 0);
    EXPECT_FALSE(ik->release);
    EXPECT_FLOAT_EQ(ik->ikposblend, 0.0f);
    ik->JointSet(14, 3);
    ik->resetIk();
    EXPECT_EQ(ik->jointId, 14);
    EXPECT_EQ(ik->jointIdTMP, 0);
}

TEST_F(HandIk, DeactivatedHandsWeighNothing) {
    animator->Play("Blend Tree 0", 3);
    ik->Activate();
    ik->JointSet(5, 6);
    SecondsToFullWeight();
    ik->Deactivate();
    Step();
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightHand).positionWeight, 0.0f);
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::LeftHand).positionWeight, 0.0f);
    EXPECT_FLOAT_EQ(animator->AppliedIK().Hint(AvatarIKHint::LeftElbow).weight, 0.0f);
    EXPECT_EQ(ik->jointId, 5); // the pair stays for the next Activate
}

TEST_F(HandIk, HeadFollowsTheCameraWhileAsked) {
    auto* head = ruvi.root->AddComponent<IkControlHead>();
    head->camPos = cam->transform();
    head->headPos = ruvi.root->FindChild("Head")->transform();
    Step();
    animator->SetBool("CamFollow", true);
    // Short enough to catch the weight on its way up. Its ceiling is 0.5, not 1, as the last check
    // of this test shows.
    RunSeconds(0.3f);
    float risen = head->ikposblend;
    EXPECT_GT(risen, 0.1f);
    EXPECT_LT(risen, 0.5f);
    animator->SetBool("CamFollow", false);
    Step();
    EXPECT_NEAR(head->ikposblend, 0.5f, 0.01f); // the fade-out starts from the full weight
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(head->ikposblend, 0.0f);

    animator->SetBool("CamFollow", true);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(head->ikposblend, 0.5f);
}

// The two weights are set by hand and must arrive separately: 0.8 for position, 0.3 for rotation.
// The knee hint takes the position weight.
TEST_F(HandIk, FeetFollowTheirTargetsWhileActive) {
    auto* feet = ruvi.root->AddComponent<IkControlFoot>();
    feet->footLeft = ruvi.root->FindChild("FootTarget_Left")->transform();
    feet->footRight = ruvi.root->FindChild("FootTarget_Right")->transform();
    feet->kneeLeft = ruvi.root->FindChild("KneeHint_Left")->transform();
    feet->kneeRight = ruvi.root->FindChild("KneeHint_Right")->transform();
    feet->ikActive = true;
    feet->ikposblend = 0.8f;
    feet->ikrotblend = 0.3f;
    RunSeconds(0.1f);
    EXPECT_EQ(Applied(AvatarIKGoal::LeftFoot).position, feet->footLeft->position());
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightFoot).positionWeight, 0.8f);
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::RightFoot).rotationWeight, 0.3f);
    EXPECT_FLOAT_EQ(animator->AppliedIK().Hint(AvatarIKHint::LeftKnee).weight, 0.8f);
    feet->Deactivate();
    Step();
    EXPECT_FLOAT_EQ(Applied(AvatarIKGoal::LeftFoot).positionWeight, 0.0f);
}

TEST_F(HandIk, SportsOutfitFollowsTheNamesakeJoints) {
    platform::GameObject* sports = ruvi.root->FindChild("SportClothes");
    auto* binder = ruvi.root->AddComponent<RuviSportsConstraint>();
    binder->SetModels(ruvi.root->transform(), sports->transform());
    Step();
    auto constraints = sports->GetComponentsInChildren<platform::RotationConstraint>(true);
    // With no constraints the loop would check nothing, and constraints[0] below would be out of
    // range.
    ASSERT_FALSE(constraints.empty());
    for (auto* constraint : constraints) {
        ASSERT_EQ(constraint->sourceCount(), 1) << constraint->gameObject()->name();
        EXPECT_EQ(constraint->GetSource(0).sourceTransform->gameObject()->name(), constraint->gameObject()->name());
        // Coach and outfit have joints of the same name, so the name alone can't tell which one
        // was bound. The tag is checked on the source for that reason.
        EXPECT_TRUE(constraint->GetSource(0).sourceTransform->gameObject()->CompareTag("Joints"));
        EXPECT_TRUE(constraint->constraintActive);
    }
    // Binding again adds a source to the one already there, so the count goes from 1 to 2.
    binder->BindAgain();
    Step();
    EXPECT_EQ(constraints[0]->sourceCount(), 2);
}

// Y starts at 40 and Z at 25, and both must be gone after one step. X only has to land near the 12
// set in rotate, between 11.5 and 13.5.
TEST_F(HandIk, JointCorrectionKeepsATurnAboutXOnly) {
    platform::GameObject* joint = platform::GameObject::Create("Jointed", coach);
    joint->transform()->SetEulerAngles({0, 40, 25});
    auto* correction = joint->AddComponent<RuviJoints>();
    correction->rotate = 12;
    Step();
    glm::vec3 euler = joint->transform()->eulerAngles();
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    EXPECT_GT(euler.x, 11.5f);
    EXPECT_LT(euler.x, 13.5f);
}

} // namespace
