#include "PlayerFixture.h"

#include "backend/ProfileData.h"
#include "platform/runtime/Time.h"
#include "routine/RoutineChallengeBar.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

const std::string ProgressPath = "/api/routines/challenge_friends_progress";
// The friends' poll comes this often, in seconds of playing time.
constexpr float PollPeriod = 60.0f;

// The player with the friends' bar in it, on the demo routine: two friends, the first of them
// stretching.
class PlayerFriendsBar : public PlayerFixture {
protected:
    void OpenPlayed() {
        OpenPlayerScene();
        routineData->TotalRoutines = 4;
        Project().Resolve<ProfileData>()->show_challenge_icons = 1;
        bar = RoutineChallengeBar::Install(*player);
    }
    // Plays the routine at the gym, whose start builds the bar.
    bool PlayWithFriends() {
        if (!StartRoutine()) return false;
        return RunUntil([&] { return player->inProgress() && !player->progressStart(); }) && bar->Members().size() == 2u;
    }
    bool ControlsShown() const { return Shows(Routine::PauseName); }
    bool BarShown() const { return bar->Bar()->activeInHierarchy(); }
    void TapBar() { bar->BarButton()->onClick.Invoke(); }
    int PollsAfter(float seconds) {
        RunSeconds(seconds);
        Settle();
        return Requests("GET", ProgressPath);
    }

    std::shared_ptr<RoutineChallengeBar> bar;
};

// The inactivity count folds the bar as the bar itself stands, whatever taps changed it since
// the count began: an open bar folds and the controls hide 1.3 s later, a folded one hides at once.
TEST_F(PlayerFriendsBar, TheInactivityCountFoldsTheBarOnlyWhenTheBarIsOpen) {
    struct Case {
        const char* name;
        // The count has run out once and the inactivity button brought the controls back.
        bool hiddenBefore;
        int taps;
        bool opensFolded;
    };
    const Case cases[] = {
        {"untouched since the build", false, 0, true},
        {"folded by a tap", false, 1, false},
        {"opened by a tap after the count folded it", true, 1, true},
    };
    OpenPlayed();
    ASSERT_TRUE(PlayWithFriends());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Built again, as at the end of a tour clip: open, and the count starts from now.
        player->ShowRoutineBars();
        ASSERT_TRUE(bar->Expanded());
        if (each.hiddenBefore) {
            RunSeconds(10.0f + 1.3f + 0.2f);
            ASSERT_FALSE(ControlsShown());
            ASSERT_FALSE(bar->Expanded());
            player->BackAfterInactivity();
        }
        for (int i = 0; i < each.taps; ++i) TapBar();
        ASSERT_EQ(bar->Expanded(), each.opensFolded);

        RunSeconds(10.0f + 0.1f);
        EXPECT_FALSE(bar->Expanded());
        EXPECT_EQ(ControlsShown(), each.opensFolded) << "an open bar folds before the controls hide";
        RunSeconds(1.3f);
        EXPECT_FALSE(ControlsShown());
        EXPECT_TRUE(BarShown()) << "a stretching friend keeps the bar";
    }
}

// The controls hiding leave a stretching friend's bar up; a tour clip starting hides it all the same.
TEST_F(PlayerFriendsBar, ATourClipHidesTheBarOfAStretchingFriend) {
    OpenPlayed();
    ASSERT_TRUE(PlayWithFriends());
    ASSERT_TRUE(bar->Members()[0]->IsStretching);
    RunSeconds(10.0f + 1.3f + 0.2f);
    ASSERT_FALSE(ControlsShown());
    EXPECT_TRUE(BarShown());

    player->BackAfterInactivity();
    ASSERT_TRUE(BarShown());
    player->TourSoundStarted();
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(bar->Members().size(), 2u) << "the bubbles wait for the clip's end";
    player->TourSoundEnded(false);
    EXPECT_TRUE(BarShown());
}

// Every build of the bar starts the poll's minute again: a routine stopped half a minute in
// leaves the next one its whole minute.
TEST_F(PlayerFriendsBar, TheFriendsPollComesAMinuteAfterTheBarIsBuilt) {
    MainScene::RegisterScreen(ScreenName::RoutineEnd, [](platform::GameObject& view) { return view.AddComponent<ProbeScreen>(); });
    Server().Route("POST", "/api/routines/update",
                   loopback::Answer::Json(R"({"message":"History saved","earned_points":{"consecutive_days":1,)"
                                          R"("consecutive_week":1,"challenge":0,"time":1},"total_calculated_points":10,"badges":[]})"));
    OpenPlayed();
    ASSERT_TRUE(PlayWithFriends());
    EXPECT_EQ(PollsAfter(PollPeriod / 2.0f), 0);
    player->StopRoutine();
    ASSERT_TRUE(RunUntil([&] {
        const auto names = Navigations();
        return std::find(names.begin(), names.end(), ScreenName::RoutineEnd) != names.end();
    }));

    ASSERT_TRUE(PlayWithFriends());
    EXPECT_EQ(PollsAfter(PollPeriod - 5.0f), 0) << "a minute since this routine's start";
    EXPECT_EQ(PollsAfter(6.0f), 1);
}

// The answered upload of a stopped routine takes the bubbles away with it.
TEST_F(PlayerFriendsBar, TheEndOfARoutineRemovesTheBubbles) {
    OpenPlayed();
    ASSERT_TRUE(PlayWithFriends());
    ASSERT_TRUE(RunUntil([&] {
        const auto& status = Controller()->currentPose();
        return !status[4].empty() && !status[0].empty();
    }));
    player->StopRoutine();
    EXPECT_EQ(bar->Members().size(), 2u) << "until the answer";
    ASSERT_TRUE(RunUntil([&] { return routineData->UpdateHistorySuccess; }));
    EXPECT_TRUE(bar->Members().empty());
    EXPECT_FALSE(bar->Bar()->activeSelf());
    player->ShowInactivityBars(true);
    EXPECT_FALSE(bar->Bar()->activeSelf());
}

} // namespace
