/*
 * Measures button, popup, toggle, shine, pulse and pop-in effects in game time: a test starts an
 * effect, and SecondsUntil steps frames until a condition holds and returns the time that took.
 * Results are compared with a slack of two frames, since a change can only be noticed at a frame.
 * Each further SecondsUntil begins where the last one stopped, so a row of them describes the
 * successive phases of one run. PopupEffects, ToggleEffects and ShineEffects build the objects
 * their effects need, while tests on Effects itself create their own.
 */
#include "platform/ui/Button.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/runtime/Transform.h"
#include "shell/effects/BounceButton.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/effects/ButtonScaleAndBounce.h"
#include "shell/effects/CollapseExpandButtonAnimation.h"
#include "shell/effects/HeartBeating.h"
#include "shell/effects/OriginalPosition.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/effects/PulseEffect.h"
#include "shell/effects/ScaleInAndBounceButton.h"
#include "shell/effects/ToggleAnimation.h"
#include "support/EngineFixture.h"

#include <functional>

using platform::GameObject;

namespace {

constexpr float Frame = platform::Engine::DefaultStep;
// A timing is met when it falls within two frames of the given game time.
constexpr float Slack = 2.0f * Frame;

float ScaleOf(const GameObject* object) { return object->transform()->localScale().x; }

} // namespace

class Effects : public platform::test::EngineFixture {
protected:
    // Steps frames until done() holds; the game time that took, or -1 after limit seconds.
    static float SecondsUntil(const std::function<bool()>& done, float limit = 10.0f) {
        const double start = platform::Time::timeAsDouble();
        // done() is asked before each step, so a condition that already holds gives 0 without
        // moving time. The limit counts frames and not elapsed game time, so the loop also ends
        // while the time scale is zero.
        for (int frame = 0; frame < static_cast<int>(limit / Frame); ++frame) {
            if (done()) return static_cast<float>(platform::Time::timeAsDouble() - start);
            Step();
        }
        // One more look after the last step; without it, a condition met by that very step would
        // be reported as -1.
        return done() ? static_cast<float>(platform::Time::timeAsDouble() - start) : -1.0f;
    }
};

// ---- press bounce ----

TEST_F(Effects, BounceRunsItsCallbackAfterPointThreeFiveSecondsOfGameTime) {
    auto* bounce = GameObject::CreateUI("Start")->AddComponent<BounceButton>();
    int calls = 0;
    float lowest = 1.0f;
    bounce->BounceButtonAnimation([&] { ++calls; });
    // The lowest scale is gathered inside the condition, because the button is back at 1 by the
    // time the callback has run.
    const float took = SecondsUntil([&] {
        lowest = std::min(lowest, ScaleOf(bounce->gameObject()));
        return calls > 0;
    });
    EXPECT_NEAR(took, 0.35f, Slack);
    EXPECT_NEAR(lowest, 0.8f, 1e-4f) << "pressed down to bounce x scale";
    EXPECT_NEAR(ScaleOf(bounce->gameObject()), 1.0f, 1e-4f);
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
}

// 0.2 s of the 0.35 s have run before the pause, so 0.15 s remain afterwards. The paused time does
// not count, and the bounce goes on from where it stood.
TEST_F(Effects, BounceStandsStillWhileTheTimeScaleIsZero) {
    auto* bounce = GameObject::CreateUI("Start")->AddComponent<BounceButton>();
    int calls = 0;
    bounce->BounceButtonAnimation([&] { ++calls; });
    RunSeconds(0.2f);
    platform::Time::SetTimeScale(0.0f);
    RunSeconds(5.0f);
    EXPECT_EQ(calls, 0);
    platform::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(SecondsUntil([&] { return calls > 0; }), 0.15f, Slack);
}

// A call on an inactive button is dropped, not put off: activating the button later must not run
// the callback.
TEST_F(Effects, BounceOnAnInactiveButtonNeverRunsItsCallback) {
    GameObject* button = GameObject::CreateUI("Start");
    auto* bounce = button->AddComponent<BounceButton>();
    button->SetActive(false);
    int calls = 0;
    bounce->BounceButtonAnimation([&] { ++calls; });
    button->SetActive(true);
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 0);
}

// The second call comes 0.1 s into a bounce of 0.35 s. Its callback is thrown away, not queued,
// while the first one still runs.
TEST_F(Effects, SecondTapDuringABounceIsIgnoredSoTheActionRunsOnce) {
    auto* bounce = GameObject::CreateUI("Start")->AddComponent<BounceButton>();
    int first = 0, second = 0;
    bounce->BounceButtonAnimation([&] { ++first; });
    RunSeconds(0.1f);
    bounce->BounceButtonAnimation([&] { ++second; });
    RunSeconds(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    bounce->BounceButtonAnimation([&] { ++second; });
    RunSeconds(1.0f);
    EXPECT_EQ(second, 1) << "a tap after the bounce has ended plays again";
}

// The button goes inactive at 0.2 s, ahead of the callback due at 0.35 s. Deactivation also has to
// end the bouncing state, or the later call would be ignored as a second tap.
TEST_F(Effects, BounceStoppedByDeactivationDropsItsCallbackAndCanPlayAgain) {
    GameObject* button = GameObject::CreateUI("Start");
    auto* bounce = button->AddComponent<BounceButton>();
    int calls = 0;
    bounce->BounceButtonAnimation([&] { ++calls; });
    RunSeconds(0.2f);
    button->SetActive(false);
    RunSeconds(1.0f);
    button->SetActive(true);
    EXPECT_EQ(calls, 0);
    // Adding 10 tells the two callbacks apart: 10 means that only the new one ran, 11 would mean
    // that the dropped one came through as well.
    bounce->BounceButtonAnimation([&] { calls += 10; });
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 10);
}

// ---- popups ----

class PopupEffects : public Effects {
protected:
    // The shine is never handed to PopUpInOutAnimation; it lies under the next button, and the
    // popup has to reach it from there. All references are set before the first Step, so they are
    // ready when the components start.
    void SetUp() override {
        Effects::SetUp();
        _popup = GameObject::CreateUI("ErrorPopup");
        _backdrop = GameObject::CreateUI("Backdrop", _popup)->AddComponent<platform::Image>();
        _next = GameObject::CreateUI("Next", _popup)->AddComponent<platform::Button>();
        _shine = GameObject::CreateUI("Shine", _next->gameObject())->AddComponent<ButtonEffect>();
        _shine->SetImage(GameObject::CreateUI("Glow", _shine->gameObject())->transform());
        _back = GameObject::CreateUI("Back", _popup)->AddComponent<platform::Button>();
        _animation = _popup->AddComponent<PopUpInOutAnimation>();
        _animation->SetRaycastImage(_backdrop);
        _animation->SetNextButton(_next);
        _animation->SetBackButton(_back);
        Step();
    }
    bool ButtonsTakeInput() const { return _next->interactable() && _back->interactable(); }

    GameObject* _popup = nullptr;
    platform::Image* _backdrop = nullptr;
    platform::Button* _next = nullptr;
    platform::Button* _back = nullptr;
    ButtonEffect* _shine = nullptr;
    PopUpInOutAnimation* _animation = nullptr;
};

// Called without a callback, the popup opens the plain way: it grows from 0 to 1 in 0.45 s, and
// the buttons take no input until that is done.
TEST_F(PopupEffects, PlainOpeningScalesAndFadesInOverPointFourFiveSeconds) {
    _animation->PopUpInAnimmation();
    EXPECT_FLOAT_EQ(ScaleOf(_popup), 0.0f);
    EXPECT_FLOAT_EQ(_backdrop->alpha(), 0.0f);
    EXPECT_FALSE(_next->interactable());
    EXPECT_FALSE(_back->interactable());

    EXPECT_NEAR(SecondsUntil([&] { return ButtonsTakeInput(); }), 0.45f, Slack);
    EXPECT_NEAR(ScaleOf(_popup), 1.0f, 1e-4f);
    EXPECT_NEAR(_backdrop->alpha(), 0.88f, 1e-4f);
    EXPECT_TRUE(_shine->AnimationPlaying()) << "the next button's shine starts at the finish";
}

// Passing a callback selects the opening with overshoot. The times are multiples of 0.45 s: the
// callback at 0.45, the buttons at 0.45 * 1.25 = 0.5625 and the full backdrop at 0.45 * 1.5 =
// 0.675. Buttons can therefore be used before the backdrop has finished.
TEST_F(PopupEffects, OvershootOpeningTimesItsCallbackButtonsAndBackdrop) {
    float bounceAt = -1.0f, buttonsAt = -1.0f, backdropAt = -1.0f;
    const double start = platform::Time::timeAsDouble();
    auto now = [&] { return static_cast<float>(platform::Time::timeAsDouble() - start); };
    float largest = 0.0f;
    _animation->PopUpInAnimmation([&] { bounceAt = now(); });
    EXPECT_FLOAT_EQ(_backdrop->alpha(), 0.0f);
    SecondsUntil([&] {
        largest = std::max(largest, ScaleOf(_popup));
        // The test for a negative value keeps the first moment; without it each later frame would
        // overwrite the time.
        if (buttonsAt < 0 && ButtonsTakeInput()) buttonsAt = now();
        if (backdropAt < 0 && _backdrop->alpha() > 0.88f - 1e-4f) backdropAt = now();
        return backdropAt >= 0 && buttonsAt >= 0;
    });
    EXPECT_NEAR(bounceAt, 0.45f, Slack);
    EXPECT_NEAR(buttonsAt, 0.5625f, Slack);
    EXPECT_NEAR(backdropAt, 0.675f, Slack);
    EXPECT_NEAR(largest, 1.1f, 1e-4f);
    EXPECT_NEAR(ScaleOf(_popup), 1.0f, 1e-4f);
}

// The backdrop is set to 0 first to show that closing does not go on from the present alpha but
// jumps to 0.88 and fades from there. The callback comes after 0.45 * 1.25 = 0.5625 s, when the
// popup is already scaled to nothing. A caller that wants it inactive has to see to that itself.
TEST_F(PopupEffects, ClosingJumpsToTheOpenBackdropThenFadesAndScalesOut) {
    _backdrop->SetAlpha(0.0f);
    int calls = 0;
    _animation->PopUpOutAnimation([&] { ++calls; });
    EXPECT_FLOAT_EQ(_backdrop->alpha(), 0.88f);

    EXPECT_NEAR(SecondsUntil([&] { return calls > 0; }), 0.5625f, Slack);
    EXPECT_FLOAT_EQ(_backdrop->alpha(), 0.0f);
    EXPECT_NEAR(ScaleOf(_popup), 0.0f, 1e-4f);
    EXPECT_TRUE(_popup->activeSelf()) << "the popup stays active, scaled to nothing";
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
}

// ---- toggles ----

class ToggleEffects : public Effects {
protected:
    // Builds row, toggle and checkmark as parent, child and grandchild. ToggleAnimation is given
    // no references, so it depends on this shape: the BounceButton on the toggle's parent and the
    // checkmark as its first child. A null group makes a free toggle.
    platform::Toggle* MakeToggle(const std::string& name, platform::ToggleGroup* group) {
        GameObject* row = GameObject::CreateUI(name + "Row");
        auto* bounce = row->AddComponent<BounceButton>();
        (void)bounce;
        GameObject* object = GameObject::CreateUI(name, row);
        GameObject::CreateUI("Checkmark", object);
        auto* toggle = object->AddComponent<platform::Toggle>();
        if (group) toggle->SetGroup(group);
        object->AddComponent<ToggleAnimation>();
        return toggle;
    }
    static float CheckmarkScale(const platform::Toggle* toggle) { return ScaleOf(toggle->gameObject()->GetChild(0)); }
    static bool RowBounces(const platform::Toggle* toggle) {
        return toggle->gameObject()->parent()->GetComponent<BounceButton>()->IsBouncing();
    }
};

TEST_F(ToggleEffects, CheckmarkPopsOnEveryChangeOfAFreeToggleAndOnlyOnTurningOnInAGroup) {
    auto* group = GameObject::CreateUI("Group")->AddComponent<platform::ToggleGroup>();
    // Allows the only toggle of the group to be turned off again, which the fourth case needs.
    group->SetAllowSwitchOff(true);
    platform::Toggle* free = MakeToggle("Free", nullptr);
    platform::Toggle* grouped = MakeToggle("Grouped", group);
    Step();

    // The order of the cases matters: each toggle is turned on before it is turned off, so every
    // SetIsOn is a real change. The last case is the one that must not pop, a grouped toggle going
    // off.
    struct Case {
        platform::Toggle* toggle;
        bool on;
        bool pops;
    } cases[] = {{free, true, true}, {free, false, true}, {grouped, true, true}, {grouped, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle->name() + (c.on ? " on" : " off"));
        c.toggle->SetIsOn(c.on);
        // A pop sets the checkmark to 0 at once, so its scale right after SetIsOn, before any
        // frame, tells whether one began.
        EXPECT_EQ(CheckmarkScale(c.toggle) == 0.0f, c.pops);
        EXPECT_EQ(RowBounces(c.toggle), c.pops);
        float largest = 0.0f;
        // Reads the scale before each step, so the state right after the change is included. The
        // peak is 1.1 with a pop, and without one the scale stays at 1.
        for (int frame = 0; frame < 40; ++frame, Step()) largest = std::max(largest, CheckmarkScale(c.toggle));
        EXPECT_NEAR(largest, c.pops ? 1.1f : 1.0f, 1e-4f);
        EXPECT_NEAR(CheckmarkScale(c.toggle), 1.0f, 1e-4f);
        // Gives the row's bounce time to end, so that the next case does not take it for its own.
        RunSeconds(0.5f);
    }
}

// ---- shine sweep ----

class ShineEffects : public Effects {
protected:
    void SetUp() override {
        Effects::SetUp();
        _button = GameObject::CreateUI("Cta");
        _glow = GameObject::CreateUI("Glow", _button)->AddComponent<platform::Image>();
        _effect = _button->AddComponent<ButtonEffect>();
        _effect->SetImage(_glow->transform());
        // Lets the effect start and put on its rest look, which the tests take as their starting
        // point.
        Step();
    }
    float Width() const { return _glow->transform()->localScale().x; }

    GameObject* _button = nullptr;
    platform::Image* _glow = nullptr;
    ButtonEffect* _effect = nullptr;
};

// After the delay of 0.5 s the width grows for 0.5 s, the glow fades for 0.5 s, the rest look
// returns at once, and the next sweep begins 3 s later: 0.5 + 0.5 + 3 = 4 s for a round.
TEST_F(ShineEffects, SweepWidensFadesRestsAndRepeatsEveryFourSeconds) {
    EXPECT_FLOAT_EQ(Width(), 0.0f) << "rest look when it starts";
    EXPECT_FLOAT_EQ(_glow->alpha(), ButtonEffect::RestOpacity);
    _effect->StartAnimation(0.5f);
    // The sweep begins at width 0, so a width above 0 is first seen one frame later.
    EXPECT_NEAR(SecondsUntil([&] { return Width() > 0.0f; }), 0.5f + Frame, Slack);
    EXPECT_NEAR(SecondsUntil([&] { return Width() >= 1.0f - 1e-4f; }), 0.5f, Slack);
    EXPECT_NEAR(SecondsUntil([&] { return _glow->alpha() <= 1e-4f; }), 0.5f, Slack);
    EXPECT_NEAR(SecondsUntil([&] { return Width() == 0.0f && _glow->alpha() > 0.0f; }), 0.0f, Slack);
    EXPECT_FLOAT_EQ(_glow->alpha(), ButtonEffect::RestOpacity);
    EXPECT_NEAR(SecondsUntil([&] { return Width() > 0.0f; }), 3.0f, Slack) << "the next sweep";
}

// StartAnimation goes on from the present width, so the glow must not shrink after the second
// call. RestartAnimation puts the rest look back first, which leaves the width below 0.1 a frame
// later.
TEST_F(ShineEffects, StartKeepsTheLookWhereItIsAndRestartBeginsFromRest) {
    _effect->StartAnimation(0.0f);
    RunSeconds(0.25f);
    const float halfWay = Width();
    ASSERT_GT(halfWay, 0.2f);
    _effect->StartAnimation(0.0f);
    Step();
    EXPECT_GE(Width(), halfWay - 1e-4f);
    _effect->RestartAnimation(0.0f);
    Step();
    EXPECT_LT(Width(), 0.1f);
}

// AnimationPlaying tells whether the effect was asked to run, not whether anything moves: it stays
// true on an inactive button. StopAnimation and Initialize both clear it.
TEST_F(ShineEffects, PlayingStaysReportedAfterDeactivationUntilStopped) {
    _effect->StartAnimation(0.0f);
    EXPECT_TRUE(_effect->AnimationPlaying());
    _button->SetActive(false);
    RunSeconds(1.0f);
    EXPECT_TRUE(_effect->AnimationPlaying());
    _effect->StopAnimation();
    EXPECT_FALSE(_effect->AnimationPlaying());
    _button->SetActive(true);
    _effect->StartAnimation(0.0f);
    _effect->Initialize();
    EXPECT_FALSE(_effect->AnimationPlaying());
}

// ---- pulse, pop-ins, heart beat, bars ----

TEST_F(Effects, PulseSwingsBetweenItsPointsOncePerSecondAndStopsOnAForeignScale) {
    GameObject* object = GameObject::CreateUI("Start");
    auto* pulse = object->AddComponent<PulseEffect>();
    pulse->StartPulse();
    // Both axes are compared because the two points differ in each: the pulse swings between (1,
    // 0.85) and (0.95, 1), and one axis alone could match too early.
    auto at = [&](float x, float y) {
        const glm::vec3 s = object->transform()->localScale();
        return std::abs(s.x - x) < 1e-4f && std::abs(s.y - y) < 1e-4f;
    };
    EXPECT_NEAR(SecondsUntil([&] { return at(1.0f, 0.85f); }), 1.0f, Slack);
    EXPECT_NEAR(SecondsUntil([&] { return at(0.95f, 1.0f); }), 1.0f, Slack);
    EXPECT_NEAR(SecondsUntil([&] { return at(1.0f, 0.85f); }), 1.0f, Slack);

    // StopPulse puts the scale back to (1, 1), from which StartPulse can find its way. With 0.5
    // set from outside, StartPulse leaves the scale alone, so StopPulse has to be called before
    // the object pulses again.
    pulse->StopPulse();
    EXPECT_TRUE(at(1.0f, 1.0f));
    object->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    pulse->StartPulse();
    RunSeconds(2.0f);
    EXPECT_TRUE(at(0.5f, 0.5f)) << "a foreign scale matches no point";
    pulse->StopPulse();
    pulse->StartPulse();
    EXPECT_NEAR(SecondsUntil([&] { return at(1.0f, 0.85f); }), 1.0f, Slack);
}

// The two pop-ins run side by side with different timing. ScaleInAndBounceButton follows the
// fields set here: 1.3 at 0.3 s, then back to 1 in 0.2 s, settled at 0.5 s. ButtonScaleAndBounce
// keeps its own values: 1.1 at 0.6 s, then 0.3 s back, settled at 0.9 s.
TEST_F(Effects, PopInsReachTheirOvershootAndSettleOnTime) {
    GameObject* first = GameObject::CreateUI("ScaleIn");
    auto* scaleIn = first->AddComponent<ScaleInAndBounceButton>();
    scaleIn->bounce1 = 1.3f;
    scaleIn->scaleTime = 0.3f;
    scaleIn->bounceTime = 0.2f;
    GameObject* second = GameObject::CreateUI("ScaleAndBounce");
    auto* scaleAndBounce = second->AddComponent<ButtonScaleAndBounce>();
    // ButtonScaleAndBounce sets its scale to 0 in this frame, before it is asked to play.
    Step();
    EXPECT_FLOAT_EQ(ScaleOf(second), 0.0f) << "set to nothing when it starts";

    scaleIn->ScaleInAndBounce();
    scaleAndBounce->ScaleAndBounce();
    EXPECT_FLOAT_EQ(ScaleOf(first), 0.0f);
    struct Track {
        GameObject* object;
        float overshoot;
        float peakAt = -1.0f, settledAt = -1.0f;
    } tracks[] = {{first, 1.3f}, {second, 1.1f}};
    const double start = platform::Time::timeAsDouble();
    SecondsUntil([&] {
        const float now = static_cast<float>(platform::Time::timeAsDouble() - start);
        for (Track& track : tracks) {
            if (track.peakAt < 0 && ScaleOf(track.object) >= track.overshoot - 1e-4f) track.peakAt = now;
            // The peak has to come first, because the scale is also below 1 on the way up and
            // would count as settled at once.
            if (track.peakAt >= 0 && track.settledAt < 0 && ScaleOf(track.object) <= 1.0f + 1e-4f) track.settledAt = now;
        }
        return tracks[0].settledAt >= 0 && tracks[1].settledAt >= 0;
    });
    EXPECT_NEAR(tracks[0].peakAt, 0.3f, Slack);
    EXPECT_NEAR(tracks[0].settledAt, 0.5f, Slack);
    EXPECT_NEAR(tracks[1].peakAt, 0.6f, Slack);
    EXPECT_NEAR(tracks[1].settledAt, 0.9f, Slack) << "back to 1 in half the time";
}

// Stopped half-way through the growth of 0.4 s. The scale neither falls back to 0 nor runs on to
// 1.2, so whoever stops the pop-in is left with a button of in-between size.
TEST_F(Effects, StoppedPopInKeepsTheScaleItHad) {
    GameObject* object = GameObject::CreateUI("ScaleIn");
    auto* scaleIn = object->AddComponent<ScaleInAndBounceButton>();
    scaleIn->bounce1 = 1.2f;
    scaleIn->scaleTime = 0.4f;
    scaleIn->bounceTime = 0.2f;
    scaleIn->ScaleInAndBounce();
    RunSeconds(0.2f);
    scaleIn->StopAnimation();
    const float stopped = ScaleOf(object);
    ASSERT_GT(stopped, 0.1f);
    ASSERT_LT(stopped, 1.2f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(object), stopped);
}

TEST_F(Effects, HeartBeatSwellsAfterItsDelayThenBeatsForEver) {
    GameObject* object = GameObject::CreateUI("Heart");
    auto* heart = object->AddComponent<HeartBeating>();
    heart->_beat = 1.25f;
    heart->_startBeatTime = 0.5f;
    heart->_time = 0.2f;
    heart->_pause = 0.4f;
    // The argument is the delay before the first swell, which takes _startBeatTime; the later
    // beats use _time and _pause.
    heart->StartBeating(1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(object), 0.0f);
    EXPECT_NEAR(SecondsUntil([&] { return ScaleOf(object) > 0.0f; }), 1.0f + Frame, Slack);
    EXPECT_NEAR(SecondsUntil([&] { return ScaleOf(object) >= 1.25f - 1e-4f; }), 0.5f, Slack);
    // Each beat after the first swell: swell, return, rest (the rest begins with the return).
    for (int beat = 0; beat < 3; ++beat) {
        EXPECT_NEAR(SecondsUntil([&] { return ScaleOf(object) <= 1.0f + 1e-4f; }), 0.2f, Slack) << beat;
        // _pause counts from the start of the return: of its 0.4 s the return takes 0.2, which
        // leaves 0.2 s of stillness, and the next swell adds _time, 0.2 s. From the end of the
        // return to the next peak that makes 0.4 s.
        EXPECT_NEAR(SecondsUntil([&] { return ScaleOf(object) >= 1.25f - 1e-4f; }), 0.4f, Slack)
            << beat;
    }
}

// Reset places the bars where the coming move begins, and collapse chooses the direction: true
// goes from -1 and -1 to 6.5 and -9, false goes back. The time scale is zero throughout both moves
// and they still arrive within 0.5 s, so unlike the press bounce these bars run on unscaled time.
TEST_F(Effects, CollapseBarsMoveWhileARoutineIsPaused) {
    GameObject* icon = GameObject::CreateUI("Collapse");
    auto* bars = icon->AddComponent<CollapseExpandButtonAnimation>();
    bars->itemUp = GameObject::CreateUI("Up", icon);
    bars->itemDown = GameObject::CreateUI("Down", icon);
    bars->collapse = true;
    bars->Reset();
    EXPECT_FLOAT_EQ(bars->itemUp->transform()->localPosition().y, -1.0f);
    EXPECT_FLOAT_EQ(bars->itemDown->transform()->localPosition().y, -1.0f);

    platform::Time::SetTimeScale(0.0f);
    bars->StartAnimation();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(bars->itemUp->transform()->localPosition().y, 6.5f);
    EXPECT_FLOAT_EQ(bars->itemDown->transform()->localPosition().y, -9.0f);

    bars->collapse = false;
    bars->Reset();
    EXPECT_FLOAT_EQ(bars->itemUp->transform()->localPosition().y, 6.5f);
    bars->StartAnimation();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(bars->itemUp->transform()->localPosition().y, -1.0f);
    EXPECT_FLOAT_EQ(bars->itemDown->transform()->localPosition().y, -1.0f);
}

// The object stands at (3, 4) when it is switched off, at (5, 6) when it is activated and at (9,
// 9) when asked. The answer (5, 6) shows that the place is taken on activation, neither earlier
// nor at the time of the question.
TEST_F(Effects, OriginalPositionIsThePlaceTheObjectWokeAt) {
    GameObject* object = GameObject::Create("Card");
    object->transform()->SetLocalPosition({3.0f, 4.0f, 0.0f});
    object->SetActive(false);
    auto* original = object->AddComponent<OriginalPosition>();
    object->transform()->SetLocalPosition({5.0f, 6.0f, 0.0f});
    object->SetActive(true);
    object->transform()->SetLocalPosition({9.0f, 9.0f, 0.0f});
    EXPECT_EQ(original->GetOriginalLocalPosition(), glm::vec3(5.0f, 6.0f, 0.0f));
}
