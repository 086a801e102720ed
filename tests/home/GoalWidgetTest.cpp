/*
 * Checks the goal widget on the home screen and the popup that celebrates a reached goal, both by
 * running their animations in scene time. The widget's tests set the goal data, start the
 * animation and compare dots, line, flags and texts after a fixed time. A stored key, GoalKey,
 * decides whether a reached goal is shown for the first time or with confetti, so tests set or
 * delete it to choose the path. The popup's tests reuse the same fixture and open it by a signal.
 */
#include "HomeFixture.h"

#include "backend/GoalData.h"
#include "backend/ProfileData.h"
#include "home/GoalParts.h"
#include "home/GoalReachedPopUp.h"
#include "home/HomeWidget.h"
#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

namespace {

using namespace homescreen;
using ::testing::Contains;

// Past the panel's entrance (1 s) and the dots and texts (1.2 s).
constexpr float Entrance = 0.3f + 0.2f + 0.2f + 0.3f;
// 2.3 s in all: 1 s of entrance, then the dots and texts with 0.1 s to spare.
constexpr float Played = Entrance + 1.3f;

// The widget on the home screen, after home's own start-up chain has ended.
class GoalWidget : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::GoalReachedPopUp});
        OpenAfterIntro();
        Enter();
        SettleFrames();
        RunSeconds(1.0f);
        // Checked before the widget is built, as later tests switch this flag themselves and watch
        // whether the widget sets it.
        ASSERT_TRUE(home->IsActive);
        goal = Project().Resolve<GoalData>();
        widget = HomeWidget::Build(home->gameObject());
        widget->Set(goal, home, Project().Resolve<ProfileData>());
        Step();
    }
    // The goal data must be in place before the animation starts. Old signals are dropped, so
    // GoalSheetShown speaks only of this run.
    void Play(double reached, int current = 5, int setGoal = 20) {
        goal->goal_reached = reached;
        goal->current_minutes = current;
        goal->set_goal = setGoal;
        signals.clear();
        widget->StartAnimation();
        RunSeconds(Played);
    }
    // Entry 1 of the sprites is the look of a reached dot.
    bool Reached(int dot) const { return widget->_widgetDots[dot]->sprite() == widget->_dotsSprite[1]; }
    // A flag counts once it has grown to full size and its animator has come to rest, so one still
    // on its way up is left out. The 0.99 allows for rounding in the scale.
    int FlagsUp() const {
        int up = 0;
        for (const auto& flag : widget->_widgetFlags)
            if (flag->transform()->localScale().x > 0.99f && flag->GetCurrentStateName(0) == goalparts::FlagIdle) ++up;
        return up;
    }
    bool GoalSheetShown() const {
        return std::any_of(signals.begin(), signals.end(),
                           [](const GoToScreenSignal& s) { return s.SheetType == SheetType::GoalReached; });
    }

    std::shared_ptr<GoalData> goal;
    HomeWidget* widget = nullptr;
};

// Line is the fill of the white line at the last dot reached, and Progress is the reached share,
// capped at 1.
struct MilestoneCase {
    double Reached;
    bool Dots[3];
    float Line;
    int Flags;
    float Progress;
};

TEST_F(GoalWidget, MilestonesLineFlagsAndProgressFollowTheGoalReached) {
    const MilestoneCase cases[] = {
        {0.0, {false, false, false}, 0.0f, 0, 0.0f},
        {0.5, {true, false, false}, 0.198f, 0, 0.5f},
        {0.66, {true, true, false}, 0.481f, 0, 0.66f},
        {1.0, {true, true, true}, 1.0f, 1, 1.0f},
        {2.3, {true, true, true}, 1.0f, 2, 1.0f},
        {5.0, {true, true, true}, 1.0f, 3, 1.0f},
    };
    for (const MilestoneCase& c : cases) {
        SCOPED_TRACE(c.Reached);
        // Not celebrated yet: no confetti pause before the flags.
        platform::PlayerPrefs::DeleteKey(widget->GoalKey());
        Play(c.Reached);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Reached(i), c.Dots[i]) << "dot " << i;
            EXPECT_FLOAT_EQ(widget->_widgetDots[i]->transform()->localScale().x, 1.0f);
        }
        EXPECT_NEAR(widget->_whiteLine->fillAmount(), c.Line, 1e-4f);
        EXPECT_EQ(FlagsUp(), c.Flags);
        EXPECT_NEAR(widget->_widgetProgress->fillAmount(), c.Progress, 1e-4f);
        EXPECT_NEAR(widget->_widget->localPosition().y, HomeWidget::ShownY, 1e-3f);
    }
}

TEST_F(GoalWidget, UnreachedGoalAlternatesTheRemainingMinutesWithEncouragementAndGoesOnWithHome) {
    // Stored beforehand so that its absence after the run shows it was deleted. Likewise, home is
    // made inactive so that the widget has to switch it on again.
    platform::PlayerPrefs::SetInt(widget->GoalKey(), 1);
    home->IsActive = false;
    Play(0.5, 5, 20);
    EXPECT_EQ(widget->_widgetText1->text(),
              platform::Localization::Get("HomeWidgget/TodayGoal") + ": 20 " + platform::Localization::Get("Home/minutes"));
    std::string remaining = platform::Localization::Get("HomeWidgget/NotReachedGoal");
    // 20 minutes set less 5 done leaves 15.
    remaining.replace(remaining.find("{0}"), 3, "15");
    EXPECT_EQ(widget->_widgetText2->text(), remaining);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(widget->GoalKey())) << "an unreached goal forgets the celebration";
    EXPECT_TRUE(home->IsActive) << "the home chain went on";
    // Ends just after the first text has faded out and the second has taken its place.
    RunSeconds(HomeWidget::TextHold + HomeWidget::TextFade + 0.05f);
    EXPECT_EQ(widget->_widgetText2->text(), platform::Localization::Get("Home/YouReAlmost"));
    // Long enough for the second text to fade in, hold and fade out, and for the first to come
    // back.
    RunSeconds(HomeWidget::TextFade + HomeWidget::TextHold + 2 * HomeWidget::TextFade);
    EXPECT_EQ(widget->_widgetText2->text(), remaining) << "and back";

    Play(0.2, 0, 20);
    // Play has already run 0.2 s into the text's hold (1.3 - 1.1), so that much is taken off the
    // wait.
    RunSeconds(HomeWidget::TextHold + HomeWidget::TextFade + 0.05f - (Played - Entrance - 1.1f));
    EXPECT_EQ(widget->_widgetText2->text(), platform::Localization::Get("Home/TimeTo")) << "nothing done yet";
}

TEST_F(GoalWidget, FirstShowOfAReachedGoalStoresItAndTheNextPlaysTheConfetti) {
    // 46 of 20 minutes is the 2.3 reached, and no celebration is stored yet.
    Play(2.3, 46, 20);
    EXPECT_EQ(widget->_widgetText1->text(),
              platform::Localization::Get("ChallengeList/Completed") + ": 46 " + platform::Localization::Get("Home/minutes"));
    EXPECT_EQ(widget->_widgetText2->text(), platform::Localization::Get("HomeWidgget/ReachedGoal2"));
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(widget->GoalKey()));
    EXPECT_FALSE(GoalSheetShown()) << "the widget does not go on with home's chain this time";

    goal->goal_reached = 2.3;
    // Started without Play, which would run on to 2.3 s; the confetti is looked for at 1.65 s.
    widget->StartAnimation();
    RunSeconds(Entrance + 0.65f);
    EXPECT_TRUE(widget->ConfettiPlaying());
    RunSeconds(HomeWidget::ConfettiTime);
    EXPECT_FALSE(widget->ConfettiPlaying());
    RunSeconds(0.5f);
    EXPECT_TRUE(widget->AnimationDone());
    EXPECT_FALSE(GoalSheetShown()) << "the goal was celebrated already";
}

TEST_F(GoalWidget, ConfettiStopsWhenHomeIsLeft) {
    // With the key stored the goal counts as celebrated, which is the path that plays confetti.
    platform::PlayerPrefs::SetInt(widget->GoalKey(), 1);
    goal->goal_reached = 1.5;
    widget->StartAnimation();
    RunSeconds(Entrance + 0.65f);
    ASSERT_TRUE(widget->ConfettiPlaying());
    // The confetti must notice by itself that home is no longer active, within one frame.
    home->IsActive = false;
    Step();
    EXPECT_FALSE(widget->ConfettiPlaying());
}

TEST_F(GoalWidget, ReachedTextsByHowOftenTheGoalWasReached) {
    // The whole part picks the text, so 4.5 takes the fourth; 2.3 is covered by an earlier test.
    // The key for 1 has no number.
    const std::pair<double, const char*> cases[] = {{1.0, "HomeWidgget/ReachedGoal"},
                                                    {3.0, "HomeWidgget/ReachedGoal3"},
                                                    {4.5, "HomeWidgget/ReachedGoal4"}};
    for (const auto& [reached, key] : cases) {
        SCOPED_TRACE(reached);
        Play(reached);
        EXPECT_EQ(widget->_widgetText2->text(), platform::Localization::Get(key));
    }
}

// ---- the celebration popup ----

class GoalReached : public GoalWidget {
protected:
    GoalReachedPopUp* Popup() const { return ScreenOf<GoalReachedPopUp>(ScreenName::GoalReachedPopUp); }
    // The callback is passed as the confirm action, which the popup calls when it closes by
    // itself.
    void Open(std::function<void()> closed) {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::GoalReachedPopUp;
        signal.IsPopup = true;
        signal.IsForced = true;
        signal.ConfirmCallback = std::move(closed);
        Bus().Fire(signal);
    }
};

TEST_F(GoalReached, CountsUpToTheGoalsMinutesAndClosesItselfAfterFourSeconds) {
    goal->time_by_day = 15;
    int closed = 0;
    Open([&closed] { ++closed; });
    auto* popup = Popup();
    EXPECT_TRUE(popup->PopUpIsActive());
    EXPECT_TRUE(popup->ConfettiPlaying());
    EXPECT_THAT(platform::Services::Headless<platform::HeadlessAnalytics>()->Events().Events().back().Name,
                "goal_reached_popup");
    // Stops at 1.62 s, just as the count begins at 1. After another 0.7 s it has reached the
    // goal's 15.
    RunSeconds(0.5f + 0.6f + 0.5f + 0.02f);
    EXPECT_EQ(popup->_flagAnimator->GetCurrentStateName(0), goalparts::FlagIdle);
    EXPECT_EQ(popup->_text1->text(), "1 " + platform::Localization::Get("Home/minutes"));
    RunSeconds(0.7f);
    EXPECT_EQ(popup->_text1->text(), "15 " + platform::Localization::Get("Home/minutes"));
    EXPECT_NEAR(popup->_progress->fillAmount(), 1.0f, 1e-4f);
    for (const auto& dot : popup->_dots) EXPECT_EQ(dot->sprite(), popup->_dotsSprite[1]);
    EXPECT_EQ(closed, 0);
    // The callback is bracketed: not yet called here, and called exactly once after a further 0.2
    // s.
    RunSeconds(1.9f);
    EXPECT_EQ(closed, 0) << "about 4.4 s after it was shown";
    RunSeconds(0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->PopUpIsActive());
    EXPECT_FALSE(popup->ConfettiPlaying());
    EXPECT_FALSE(popup->_flags->activeSelf());
}

TEST_F(GoalReached, StopAnimationClosesWithoutTheCallbackAndNoMinutesShowNoCount) {
    goal->time_by_day = 0;
    int closed = 0;
    Open([&closed] { ++closed; });
    // Past the 1.62 s at which the other test reads its first number, so an empty text means that
    // no count was started.
    RunSeconds(1.7f);
    EXPECT_EQ(Popup()->_text1->text(), "");
    Popup()->StopAnimation();
    EXPECT_FALSE(Popup()->PopUpIsActive());
    // Brings the time to 4.7 s, later than the popup would have closed itself, so a timer left
    // running would have called the callback.
    RunSeconds(3.0f);
    EXPECT_EQ(closed, 0);
}

} // namespace
