/*
 * Drives tweens frame by frame and compares the target's scale, the callbacks and the clock with
 * hand-worked values. Each test starts from a fresh object scaled to zero, creates tweens through
 * the static Tween calls, then advances them with RunFrames or Step, since nothing moves between
 * frames. The expected numbers rest on 60 frames a second, so 30 frames are 0.5 s. Callbacks write
 * to locals captured by reference, so a tween has to finish or be killed before those locals go
 * out of scope.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/base/Easing.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::test {
namespace {

class TweenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        object = GameObject::Create("Target");
        // Starting at zero makes a tween to 1 easy to read: ScaleX() is then the eased progress
        // itself, for example 0.75 when three quarters of the way is covered.
        object->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    float ScaleX() const { return object->transform()->localScale().x; }

    GameObject* object = nullptr;
};

// The linear ease makes the halfway check exact: 15 of 30 frames give 0.5. The last ten frames
// show that a finished tween neither completes again nor stays in the active count.
TEST_F(TweenTest, ReachesItsEndAfterItsDurationAndCompletesOnce) {
    int completions = 0;
    Tween::Scale(object->transform(), 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    RunFrames(15);
    EXPECT_NEAR(ScaleX(), 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    RunFrames(15);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(completions, 1);
    RunFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// Half of the 1 s has passed after 30 frames, and OutQuad gives 1 - (1 - 0.5)^2 = 0.75. A linear
// default would give 0.5 and fail.
TEST_F(TweenTest, UsesOutQuadWhenNoEaseIsSet) {
    Tween::Scale(object->transform(), 1.0f, 1.0f);
    RunFrames(30);
    EXPECT_NEAR(ScaleX(), 0.75f, 1e-3f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotThoseIgnoringIt) {
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalScale(glm::vec3(0.0f));
    bool scaledDone = false, unscaledDone = false;
    Tween::Scale(object->transform(), 1.0f, 0.4f).OnComplete([&] { scaledDone = true; });
    // SetUpdate(true) puts this tween on unscaled time, so it finishes its 24 frames while the
    // other one stands still.
    Tween::Scale(other->transform(), 1.0f, 0.4f).SetUpdate(true).OnComplete([&] { unscaledDone = true; });
    Time::SetTimeScale(0.0f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(unscaledDone);
    EXPECT_FLOAT_EQ(other->transform()->localScale().x, 1.0f);

    Time::SetTimeScale(1.0f);
    // The frozen tween has used none of its 0.4 s, so it needs the full 24 frames once the scale
    // is back to 1.
    RunFrames(24);
    EXPECT_TRUE(scaledDone);
}

// Kill without completion leaves the scale where the last frame put it and skips OnComplete; with
// completion it jumps to the end value and calls OnComplete once.
TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletingUnlessAsked) {
    struct Case {
        bool complete;
        // A negative value stands for "whatever the scale was when killed", because that number is
        // only known while the test runs.
        float expectedScale;
        int expectedCompletions;
    };
    for (const Case c : {Case{false, -1.0f, 0}, Case{true, 1.0f, 1}}) {
        object->transform()->SetLocalScale(glm::vec3(0.0f));
        int completions = 0;
        Tweener tween = Tween::Scale(object->transform(), 1.0f, 1.0f).OnComplete([&] { ++completions; });
        RunFrames(20);
        const float midway = ScaleX();
        ASSERT_GT(midway, 0.0f);
        EXPECT_EQ(Tween::Kill(object, c.complete), 1);
        // Runs past the 40 frames the tween still had left, so one that survived the kill would
        // move the scale and show up.
        RunFrames(90);
        EXPECT_FLOAT_EQ(ScaleX(), c.expectedScale < 0 ? midway : c.expectedScale) << c.complete;
        EXPECT_EQ(completions, c.expectedCompletions) << c.complete;
        EXPECT_FALSE(tween.IsActive());
    }
}

// The fade targets the CanvasGroup and the scale targets the transform, yet both count as tweens
// of the object, so Kill returns 2.
TEST_F(TweenTest, KillByObjectAlsoStopsTweensOfItsComponents) {
    auto* group = object->AddComponent<CanvasGroup>();
    Tween::Fade(group, 0.0f, 1.0f);
    Tween::Scale(object->transform(), 1.0f, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(object));
    EXPECT_EQ(Tween::Kill(object), 2);
    EXPECT_FALSE(Tween::IsTweening(object));
}

// Deactivating the object does not pause its tween: 12 frames cover the 0.2 s, and both the end
// value and the completion arrive.
TEST_F(TweenTest, KeepsRunningOnAnInactiveTarget) {
    bool done = false;
    Tween::Scale(object->transform(), 1.0f, 0.2f).OnComplete([&] { done = true; });
    object->SetActive(false);
    RunFrames(12);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweensSilently) {
    bool called = false;
    Tween::Scale(object->transform(), 1.0f, 0.2f).OnUpdate([&] { called = true; }).OnComplete([&] { called = true; });
    // The object pointer must not be used from here on, so the checks below look only at the
    // callback flag and the active count.
    Object::DestroyImmediate(object);
    RunFrames(30);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// The start value is taken when the delay ends, not when the tween is created. The scale set to
// 0.5 in mid-wait is therefore the start, and half of the tween gives 0.5 + 0.5 * 0.5 = 0.75.
TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    Tween::Scale(object->transform(), 1.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    RunFrames(15);
    object->transform()->SetLocalScale(glm::vec3(0.5f)); // changed while the tween waits
    RunFrames(15);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    RunFrames(15);
    EXPECT_NEAR(ScaleX(), 0.75f, 1e-3f);
    RunFrames(15);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

// The end value is applied inside the call itself, but OnComplete waits for the next frame, which
// gives the caller time to attach it in the same chain.
TEST_F(TweenTest, ZeroDurationChangesAtOnceAndCompletesInTheNextFrame) {
    object->transform()->SetLocalScale(glm::vec3(1.0f));
    bool done = false;
    Tween::Scale(object->transform(), 0.0f, 0.0f).OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);

    // A delay given afterwards makes it wait like any other tween.
    object->transform()->SetLocalScale(glm::vec3(1.0f));
    Tween::Scale(object->transform(), 0.0f, 0.0f).SetDelay(0.1f);
    // The delay has to cancel the immediate change too: the scale still reads 1 here and reaches 0
    // only after 6 frames, or 0.1 s.
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    RunFrames(6);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
}

// The second tween is created inside the first one's completion and must lose no frame: 6 + 15
// frames end at 0.35 s. The comparison with Time::time() also needs the clock to start at zero for
// the test.
TEST_F(TweenTest, ChainedCompletionsAddUpToTheDurations) {
    // A press bounce: 0.8 over 0.1 s, then back to 1 over 0.25 s.
    object->transform()->SetLocalScale(glm::vec3(1.0f));
    float doneAt = -1.0f;
    Tween::Scale(object->transform(), 0.8f, 0.1f).OnComplete([&] {
        EXPECT_FLOAT_EQ(ScaleX(), 0.8f);
        Tween::Scale(object->transform(), 1.0f, 0.25f).OnComplete([&] { doneAt = Time::time(); });
    });
    RunFrames(40);
    EXPECT_NEAR(doneAt, 0.35f, 1e-4f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

// Timeline: both joined tweens run from 0 to 0.2 s, the interval lasts until 0.3 s, where the
// callback fires without taking time, and the last tween ends at 0.5 s. Joining adds nothing to
// the duration because both tweens are equally long.
TEST_F(TweenTest, SequencePlaysAppendedTweensInTurnAndJoinedOnesTogether) {
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalScale(glm::vec3(0.0f));
    std::vector<float> events;
    Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::ScaleX(object->transform(), 1.0f, 0.2f))
        .Join(Tween::ScaleX(other->transform(), 1.0f, 0.2f))
        .AppendInterval(0.1f)
        .AppendCallback([&] { events.push_back(Time::time()); })
        .Append(Tween::ScaleX(object->transform(), 2.0f, 0.2f))
        .OnComplete([&] { events.push_back(Time::time()); });
    EXPECT_FLOAT_EQ(sequence.duration(), 0.5f);
    RunFrames(12);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(other->transform()->localScale().x, 1.0f);
    RunFrames(30);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0], 0.3f, 1e-4f);
    EXPECT_NEAR(events[1], 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
}

TEST_F(TweenTest, ValueTweenHandsEachEasedValueToItsCallback) {
    std::vector<float> values;
    bool done = false;
    Tween::Value(1.0f, 4.0f, 0.1f, [&](float v) { values.push_back(v); })
        .SetEase(Easing::FromName("easeOutQuad"))
        .OnComplete([&] { done = true; });
    RunFrames(6);
    ASSERT_EQ(values.size(), 6u);
    // The callback runs once a frame and not at creation, so index 2 is the third of six frames.
    // Half the time eased by OutQuad is 0.75, giving 1 + 3 * 0.75 = 3.25.
    EXPECT_NEAR(values[2], 1.0f + 3.0f * 0.75f, 1e-3f);
    EXPECT_FLOAT_EQ(values.back(), 4.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, PunchReturnsToItsStartAndJumpLandsOnItsEnd) {
    object->transform()->SetLocalScale(glm::vec3(1.0f));
    float peak = 0.0f;
    Tween::PunchScale(object->transform(), glm::vec3(0.5f), 1.0f, 1, 1.0f).OnUpdate([&] {
        peak = std::max(peak, ScaleX());
    });
    GameObject* jumper = GameObject::Create("Jumper");
    float top = 0.0f;
    Tween::Jump(jumper->transform(), glm::vec3(10.0f, 0.0f, 0.0f), 25.0f, 1, 0.3f).OnUpdate([&] {
        top = std::max(top, jumper->transform()->position().y);
    });
    RunFrames(61);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_GT(peak, 1.2f);
    EXPECT_LT(peak, 1.5f + 1e-4f);
    // Compared exactly, so the landing must be set to the end point rather than left with rounding
    // error from the arc.
    EXPECT_EQ(jumper->transform()->position(), glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_NEAR(top, 25.0f, 0.5f);
}

TEST_F(TweenTest, EaseNamesAreReadWithOrWithoutThePrefix) {
    EXPECT_EQ(Easing::FromName("easeOutQuad"), Ease::OutQuad);
    EXPECT_EQ(Easing::FromName("linear"), Ease::Linear);
    EXPECT_EQ(Easing::FromName("easeInOutSine"), Ease::InOutSine);
    EXPECT_EQ(Easing::FromName("OutBack"), Ease::OutBack);
    // Curves that overshoot or bounce on the way must still begin at 0 and end at 1, otherwise a
    // tween would miss its start or end value.
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::OutBounce, Ease::OutElastic}) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    }
}

} // namespace
} // namespace platform::test
