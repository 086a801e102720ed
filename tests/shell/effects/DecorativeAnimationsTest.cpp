/*
 * Checks the hand, star and slide animations by stepping game time in fixed frames and reading the
 * transforms. Over runs a stretch of frames and returns the lowest and highest value read, which
 * lets a test state that something rested, peaked or fell within that stretch. Calls of Over and
 * RunSeconds add up, so a window's place in the animation depends on the ones before it. TapHint
 * and Slides derive from DecorativeAnimations and build their own small object trees.
 */
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Tween.h"
#include "shell/effects/FishingAnimation.h"
#include "shell/effects/FishingAnimation1.h"
#include "shell/effects/HandAnimation.h"
#include "shell/effects/HandAnimations.h"
#include "shell/effects/StarScaleInScaleOut.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <vector>

using platform::GameObject;

namespace {

constexpr float Frame = platform::Engine::DefaultStep;
constexpr float Near = 1e-3f;

float X(const GameObject* object) { return object->transform()->localPosition().x; }
float Scale(const platform::Component* component) { return component->transform()->localScale().x; }

// The start values lie far outside what the tests read, so the first sample replaces both. With
// zero frames they come back unchanged.
struct Range {
    float min = 1e9f;
    float max = -1e9f;
};

// The lowest and highest value read over the next seconds of frames.
template <class Read>
Range Over(float seconds, Read read) {
    Range range;
    // Adding 0.5 rounds to the nearest frame count; plain truncation would lose a frame when the
    // quotient falls just below a whole number.
    for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5f); ++frame) {
        platform::Engine::Step(Frame);
        // read runs twice per frame, so a reader that also records something must give the same
        // result when repeated, as the minimum kept in yAndX does.
        range.min = std::min(range.min, read());
        range.max = std::max(range.max, read());
    }
    return range;
}

} // namespace

class DecorativeAnimations : public platform::test::EngineFixture {
protected:
    // The tests count on this home position: the low point and the heights they expect are derived
    // from it.
    HandAnimation* RatingHand() {
        GameObject* hand = GameObject::Create("Hand");
        hand->transform()->SetPosition({100, 200, 5});
        return hand->AddComponent<HandAnimation>();
    }
};

// The low point is home plus 30 in x and minus 40 in y, so (100, 200) gives (130, 160), with z
// kept. A period is one second: two at rest, one rising, one falling. The windows end at 1.95,
// 3.05 and 4.05 s, each within 0.05 s of a change of phase.
TEST_F(DecorativeAnimations, RatingHandRestsRisesAndFallsFromTheLowPoint) {
    HandAnimation* hand = RatingHand();
    hand->StartRateHandAnimation();
    const glm::vec3 low{130, 160, 5};
    EXPECT_EQ(hand->transform()->position(), low);
    auto y = [&] { return hand->transform()->position().y; };
    const Range rest = Over(1.95f, y);
    EXPECT_EQ(rest.min, 160);
    EXPECT_EQ(rest.max, 160) << "rests two periods";
    float leftmost = 1e9f;
    // Notes x during the rise as well, to show that the hand also moves sideways back to 100.
    auto yAndX = [&] {
        leftmost = std::min(leftmost, hand->transform()->position().x);
        return y();
    };
    EXPECT_NEAR(Over(1.1f, yAndX).max, 200, Near) << "risen to home in one more";
    EXPECT_NEAR(leftmost, 100, Near);
    EXPECT_NEAR(Over(1.0f, y).min, 160, Near) << "fallen back in one more";
    EXPECT_EQ(hand->transform()->position().z, 5);
}

// The second start comes half-way up, so the hand must jump down and begin its rest anew. The
// count of active tweens shows that one loop is left, both at once and 10 s later.
TEST_F(DecorativeAnimations, StartingTheRatingHandAgainRestartsTheLoopInsteadOfRunningTwo) {
    HandAnimation* hand = RatingHand();
    hand->StartRateHandAnimation();
    RunSeconds(2.5f); // half-way up
    hand->StartRateHandAnimation();
    EXPECT_NEAR(hand->transform()->position().y, 160, Near) << "back at the low point at once";
    EXPECT_EQ(platform::Tween::ActiveCount(), 1);
    RunSeconds(1.9f);
    EXPECT_NEAR(hand->transform()->position().y, 160, Near) << "a second loop would have moved it";
    RunSeconds(10.0f);
    EXPECT_EQ(platform::Tween::ActiveCount(), 1);
}

// The 5 s watched after the stop are longer than the two seconds of rest, so a loop that was still
// running would have moved y.
TEST_F(DecorativeAnimations, StoppingTheRatingHandShrinksAndParksItForGood) {
    HandAnimation* hand = RatingHand();
    hand->StartRateHandAnimation();
    RunSeconds(2.5f);
    hand->StopAnimation();
    EXPECT_EQ(Scale(hand), 0.0f);
    EXPECT_EQ(X(hand->gameObject()), HandAnimation::ParkedX);
    const float y = hand->transform()->position().y;
    RunSeconds(5.0f);
    EXPECT_EQ(hand->transform()->position().y, y);
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
}

TEST_F(DecorativeAnimations, StarWaitsItsDelayThenPulsesUntilStopped) {
    auto* star = GameObject::Create("Star")->AddComponent<StarScaleInScaleOut>();
    star->_scaleTime = 0.5f;
    EXPECT_EQ(Scale(star), 0.0f);
    star->StartScale(1.0f);
    auto scale = [&] { return Scale(star); };
    EXPECT_EQ(Over(0.98f, scale).max, 0.0f) << "invisible during the delay";
    EXPECT_NEAR(Over(0.55f, scale).max, StarScaleInScaleOut::PeakScale, Near) << "grown";
    EXPECT_NEAR(Over(0.5f, scale).min, 0.0f, Near) << "shrunk";
    EXPECT_NEAR(Over(0.55f, scale).max, StarScaleInScaleOut::PeakScale, Near) << "endless";

    star->StartScale(0.0f);
    EXPECT_EQ(platform::Tween::ActiveCount(), 1) << "a new start replaces the pulse";
    star->StopAnimation();
    RunSeconds(2.0f);
    EXPECT_EQ(Scale(star), 0.0f);
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
}

// Frames are still stepped while the time scale is zero, so an unchanged scale shows that the
// pulse follows scaled time.
TEST_F(DecorativeAnimations, StarPulseStandsStillWhileTheTimeScaleIsZero) {
    auto* star = GameObject::Create("Star")->AddComponent<StarScaleInScaleOut>();
    star->StartScale(0.0f);
    RunSeconds(0.2f);
    const float scale = Scale(star);
    platform::Time::SetTimeScale(0.0f);
    RunSeconds(3.0f);
    EXPECT_EQ(Scale(star), scale);
}

// The order of the children matters to HandAnimations: the spring-back after a tap goes to the
// last child, whatever its name. Make therefore places the finger last by default.
class TapHint : public DecorativeAnimations {
protected:
    // A hand with two ripple circles and the finger last, unless said otherwise.
    HandAnimations* Make(bool fingerLast = true) {
        GameObject* hand = GameObject::Create("TapHand");
        if (!fingerLast) GameObject::Create("Finger", hand)->AddComponent<platform::Image>();
        GameObject::Create("Circle1", hand)->AddComponent<platform::Image>();
        GameObject::Create("Circle2", hand)->AddComponent<platform::Image>();
        if (fingerLast) GameObject::Create("Finger", hand)->AddComponent<platform::Image>();
        rest = GameObject::Create("Rest");
        rest->transform()->SetPosition({40, 0, 0});
        auto* hint = hand->AddComponent<HandAnimations>();
        hint->_originalPosition = rest->transform();
        return hint;
    }
    static GameObject* Part(HandAnimations* hint, const char* name) { return hint->gameObject()->FindChild(name); }
    GameObject* rest = nullptr;
};

// X reads the local position and the rest place is a world position; the hand has no parent, so
// the two agree.
TEST_F(TapHint, StartsParkedWithHiddenCirclesAndSlidesToItsRest) {
    HandAnimations* hint = Make();
    EXPECT_EQ(X(hint->gameObject()), HandAnimations::ParkedX);
    EXPECT_EQ(Scale(Part(hint, "Circle1")->transform()), 0.0f);
    EXPECT_EQ(Scale(Part(hint, "Finger")->transform()), 1.0f);
    int moved = 0;
    hint->MoveHandToOriginalPosition([&] { ++moved; });
    RunSeconds(0.5f);
    EXPECT_NEAR(hint->transform()->position().x, 40, Near);
    EXPECT_EQ(moved, 0) << "callers wait the move themselves";
}

// The finger's scale is noted inside the callback to pin the moment: between 0.2 and 0.3 s, while
// the finger is still at PressedScale. By 0.6 s the finger is back at 1, and Circle2 has grown to
// 1 with alpha 0, so it can no longer be seen.
TEST_F(TapHint, TapRipplesAndRunsItsCallbackWhenTheFingerSpringsBack) {
    HandAnimations* hint = Make();
    int taps = 0;
    float fingerAtCallback = -1;
    hint->ClickAnimation([&] {
        ++taps;
        fingerAtCallback = Scale(Part(hint, "Finger")->transform());
    });
    RunSeconds(0.2f);
    EXPECT_EQ(taps, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(fingerAtCallback, HandAnimations::PressedScale, Near);
    RunSeconds(0.3f);
    EXPECT_NEAR(Scale(Part(hint, "Finger")->transform()), 1.0f, Near);
    EXPECT_NEAR(Scale(Part(hint, "Circle2")->transform()), 1.0f, Near);
    EXPECT_NEAR(Part(hint, "Circle2")->GetComponent<platform::Image>()->alpha(), 0.0f, Near);
    EXPECT_EQ(taps, 1);
}

// With the finger created first, Circle2 is the last child. The press still reaches Finger, but
// the spring-back goes to Circle2, so Finger keeps PressedScale even after a full second. A null
// callback is accepted.
TEST_F(TapHint, AFingerThatIsNotLastStaysPressed) {
    HandAnimations* hint = Make(false);
    hint->ClickAnimation(nullptr);
    RunSeconds(1.0f);
    EXPECT_NEAR(Scale(Part(hint, "Finger")->transform()), HandAnimations::PressedScale, Near);
    EXPECT_NEAR(Scale(Part(hint, "Circle2")->transform()), 1.0f, Near) << "the last picture sprang back";
}

// The argument sets how long the hand stays in place: at 0.4 s it is still at x 40, and at 1 s it
// is parked. The finger's alpha is then back at 1 so that the next hint can be seen, while the
// circle stays at 0 until a tap.
TEST_F(TapHint, DisablingFadesEverythingThenResetsForTheNextHint) {
    HandAnimations* hint = Make();
    hint->MoveHandToOriginalPosition(nullptr);
    RunSeconds(0.5f);
    hint->DisableHand(0.45f);
    EXPECT_EQ(Part(hint, "Circle1")->GetComponent<platform::Image>()->alpha(), 0.0f);
    RunSeconds(0.4f);
    EXPECT_NEAR(hint->transform()->position().x, 40, Near) << "still there before the hide";
    RunSeconds(0.6f);
    EXPECT_EQ(X(hint->gameObject()), HandAnimations::ParkedX);
    EXPECT_EQ(Part(hint, "Finger")->GetComponent<platform::Image>()->alpha(), 1.0f);
    EXPECT_EQ(Part(hint, "Circle1")->GetComponent<platform::Image>()->alpha(), 0.0f);
}

class Slides : public DecorativeAnimations {
protected:
    // Three elements at local x 10, 20, 30 under a component made while inactive, as a scene has it.
    template <class Slide>
    Slide* Make() {
        GameObject* page = GameObject::Create("Page");
        // Kept inactive until _elements is filled, so code that runs on activation finds all three
        // elements and not an empty list.
        page->SetActive(false);
        auto* slide = page->AddComponent<Slide>();
        for (int i = 0; i < 3; ++i) {
            GameObject* element = GameObject::Create("Element" + std::to_string(i), page);
            element->transform()->SetLocalPosition({10.0f * (i + 1), 5, 0});
            elements.push_back(element);
            slide->_elements.emplace_back(element->transform());
        }
        page->SetActive(true);
        return slide;
    }
    std::vector<GameObject*> elements;
};

// The argument is a direction that is multiplied by the screen width: 1 * 1000 puts every element
// at x 1000.
TEST_F(Slides, SlideInStartsOutOfScreenAndStaggersTheElementsHome) {
    platform::Screen::SetResolution(1000, 2000);
    auto* slide = Make<FishingAnimation1>();
    slide->StartFishing(1);
    for (GameObject* element : elements) EXPECT_EQ(X(element), 1000);
    // Element k starts about 0.05 k s after the call and arrives 0.5 s later.
    RunSeconds(0.5f + Frame);
    // After 0.5 s and a frame, element 0 is home at 10, while element 2, about 0.1 s behind, is
    // still more than 1 away from 30. The further 0.12 s bring it home.
    EXPECT_NEAR(X(elements[0]), 10, Near);
    EXPECT_GT(X(elements[2]), 30 + 1);
    RunSeconds(0.12f);
    EXPECT_NEAR(X(elements[2]), 30, Near);
    EXPECT_EQ(elements[1]->transform()->localPosition().y, 5);
}

// The elements with homes at 20 and 30 also jump to 10 at once, and from there all slide to -1 *
// 1000.
TEST_F(Slides, SlideOutLinesEveryElementUpAtTheFirstHomeX) {
    platform::Screen::SetResolution(1000, 2000);
    auto* slide = Make<FishingAnimation1>();
    slide->FishingNextAnim(-1);
    for (GameObject* element : elements) EXPECT_EQ(X(element), 10);
    RunSeconds(1.0f);
    for (GameObject* element : elements) EXPECT_NEAR(X(element), -1000, Near);
}

// StartFishing starts element 0 itself, and each Step starts one more, so three elements need two
// steps even with a delay of zero. For FishingAnimation the argument is the target x itself, -200,
// not a direction as in FishingAnimation1.
TEST_F(Slides, WithoutADelayEachElementStartsOneFrameAfterThePrevious) {
    auto* slide = Make<FishingAnimation>();
    slide->_moveTime = 1.0f;
    slide->_delay = 0.0f;
    slide->StartFishing(-200);
    EXPECT_TRUE(platform::Tween::IsTweening(elements[0]->transform()));
    EXPECT_FALSE(platform::Tween::IsTweening(elements[1]->transform()));
    Step();
    EXPECT_TRUE(platform::Tween::IsTweening(elements[1]->transform()));
    EXPECT_FALSE(platform::Tween::IsTweening(elements[2]->transform()));
    Step();
    EXPECT_TRUE(platform::Tween::IsTweening(elements[2]->transform()));
    RunSeconds(1.1f);
    for (GameObject* element : elements) EXPECT_NEAR(X(element), -200, Near);
}

// Element 0 starts at once and arrives within the first 0.5 s. Element 1 would start at 1 s, but
// the page is inactive by then, so it stays at its home x of 20.
TEST_F(Slides, DisablingTheComponentsObjectEndsTheSlideEarly) {
    auto* slide = Make<FishingAnimation>();
    slide->_moveTime = 0.1f;
    slide->_delay = 1.0f;
    slide->StartFishing(-200);
    RunSeconds(0.5f);
    slide->gameObject()->SetActive(false);
    RunSeconds(3.0f);
    EXPECT_NEAR(X(elements[0]), -200, Near);
    EXPECT_EQ(X(elements[1]), 20);
}
