/*
 * Checks the bottom navigation bar in a running main scene: when it shows, which tab it marks,
 * when it asks the server for counts and what its tabs do. Navigating to a screen drives the bar,
 * which sets its visibility and mark and may ask for the counts; the answer then fills the badges
 * and decides where the challenges tab leads. Those requests pass a gate of one second of game
 * time, so tests let more than a second go by before they expect one.
 */
#include "ShellSceneFixture.h"

#include "home/model/HomeState.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/services/HeadlessReachability.h"
#include "platform/ui/Image.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Time.h"
#include "shell/screens/NavigationBar.h"

using namespace shellscene;

namespace {

const std::string UnreadPath = "/api/notifications/get_unread_count";

class TabBar : public ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        // The counts are routed before the scene opens, so that a request has an answer from the
        // start.
        AnswerCounts(0, 0);
        OpenMainScene();
        bar = platform::GameObject::Find(NavigationBar::Name)->GetComponent<NavigationBar>();
        challengeData = Project().Resolve<ChallengeData>();
    }

    // Can be called again in the middle of a test: the new answer takes the place of the earlier
    // one. Counts 12 and 3 give {"count":12,"pending_challenges":3}.
    void AnswerCounts(int unread, int pending) {
        Server().Route("GET", UnreadPath,
                       loopback::Answer::Json(R"({"count":)" + std::to_string(unread) + R"(,"pending_challenges":)" +
                                              std::to_string(pending) + "}"));
    }
    // Past the once-a-second gate, to the screen, and every answer in.
    void OpenAfterGate(ScreenName screen) {
        RunSeconds(1.1f);
        Navigate(screen);
        Settle();
    }
    int UnreadRequests() { return Requests("GET", UnreadPath); }
    // Visible and Hidden are not opposites. A bar that is transparent but still catches taps, or
    // half faded, is neither, so tests ask for the state they expect instead of negating the
    // other.
    bool Visible() const { return bar->canvasGroup()->alpha() == 1.0f && bar->canvasGroup()->blocksRaycasts(); }
    bool Hidden() const { return bar->canvasGroup()->alpha() == 0.0f && !bar->canvasGroup()->blocksRaycasts(); }
    // The one tab marked selected (its "Selection" shown and its active icon), or -1.
    int SelectedTab() const {
        // Walks through the tabs without stopping at the first mark, so it also checks that each
        // icon agrees with its mark and that no second tab is marked.
        int selected = -1;
        for (int i = 0; i < NavigationBar::TabCount; ++i) {
            auto* tab = bar->_buttons[i]->gameObject();
            const bool marked = tab->FindChild(NavigationBar::SelectionName)->activeSelf();
            const std::string& icon = bar->_icons[i]->spriteName();
            EXPECT_EQ(icon, marked ? bar->_activeSprites[i] : bar->_inactiveSprites[i]) << "tab " << i;
            if (marked) {
                EXPECT_EQ(selected, -1) << "two tabs marked";
                selected = i;
            }
        }
        return selected;
    }
    platform::Button* Tab(int index) const { return bar->_buttons[index].Get(); }
    bool UnreadBadgeShown() const { return bar->_notificationBadgeContainer->activeSelf(); }
    bool PendingBadgeShown() const { return bar->_pendingBadgeContainer->activeSelf(); }
    ScreenName Current() const { return Project().Resolve<ScreenData>()->CurrentScreen; }

    NavigationBar* bar = nullptr;
    std::shared_ptr<ChallengeData> challengeData;
};

// Refreshes tells whether going to the screen sends one request for the counts.
struct ShowCase {
    ScreenName Screen;
    bool Shown;
    int Tab; // -1: the mark stays where it was
    bool Refreshes;
};

TEST_F(TabBar, ShowsMarksAndRefreshesByTheScreenNamed) {
    // Showing, marking and refreshing are separate: Notifications marks its tab without a request,
    // and Profile shows the bar but neither moves the mark nor asks for counts.
    const ShowCase cases[] = {
        {ScreenName::Home, true, 0, true},
        {ScreenName::RoutineCustomize, true, 0, true},
        {ScreenName::DashboardLeaderbord, true, 1, true},
        {ScreenName::Dashboard, true, 1, true},
        {ScreenName::ChallengeList, true, 2, true},
        {ScreenName::Notifications, true, 3, false},
        {ScreenName::Settings, true, 4, true},
        {ScreenName::Badges, true, 4, true},
        {ScreenName::Profile, true, -1, false},
        {ScreenName::Leaderboard, true, -1, false},
        {ScreenName::Routine, false, -1, false},
        {ScreenName::Login, false, -1, false},
    };
    EXPECT_TRUE(Hidden()) << "the first signal names Intro";
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(ScreenNames::Name(c.Screen));
        // Each case starts from Settings with tab 4 marked, so a mark that stays where it was
        // reads as 4.
        OpenAfterGate(ScreenName::Settings);
        ASSERT_EQ(SelectedTab(), 4);
        // Settings has just sent a request itself. Without this wait the gate would drop the
        // refresh of the case and the difference would be 0.
        RunSeconds(1.1f);
        const int before = UnreadRequests();
        Navigate(c.Screen);
        Settle();
        EXPECT_EQ(c.Shown ? Visible() : Hidden(), true);
        EXPECT_EQ(SelectedTab(), c.Tab >= 0 ? c.Tab : 4);
        EXPECT_EQ(UnreadRequests() - before, c.Refreshes ? 1 : 0);
    }
}

TEST_F(TabBar, APopupChangesNothingAndAFullScreenNavigationHidesTheBar) {
    OpenAfterGate(ScreenName::Home);
    const int requests = UnreadRequests();
    // With the gate open again, an unchanged count means that the popups asked for nothing, not
    // that a request was dropped.
    RunSeconds(1.1f);
    Navigate(ScreenName::InfoPopup, true);
    // Settings opened this way must not move the mark to tab 4, as a plain navigation to it would.
    Navigate(ScreenName::Settings, true);
    Settle();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(SelectedTab(), 0);
    EXPECT_EQ(UnreadRequests(), requests);

    Navigate(ScreenName::Routine);
    EXPECT_TRUE(Hidden());
}

TEST_F(TabBar, BadgeRequestsPassTheOneSecondGateOnly) {
    // Game time is about one frame in: the gate counts from the start.
    Navigate(ScreenName::Home);
    // Still inside the first second, so both the refresh by Home and the direct call are dropped.
    RunSeconds(0.8f);
    bar->UpdateNotificationsBadge();
    Settle();
    EXPECT_EQ(UnreadRequests(), 0) << "nothing within the first second after start";

    RunSeconds(0.3f);
    const float first = platform::Time::time();
    bar->UpdateNotificationsBadge();
    // The second call comes 0.9 s after the first and is refused. The 0.4 s that follow reach 1.3
    // s without a new call, which would bring out a postponed request.
    RunSeconds(0.9f);
    bar->UpdateNotificationsBadge();
    Settle();
    EXPECT_EQ(UnreadRequests(), 1) << "a second refresh within the second is dropped, not postponed";
    RunSeconds(0.4f);
    Settle();
    EXPECT_EQ(UnreadRequests(), 1);
    // Confirms that more than a second of game time has passed since the accepted call, so the
    // next one must get through.
    ASSERT_GT(platform::Time::time() - first, 1.2f);
    bar->UpdateNotificationsBadge();
    Settle();
    EXPECT_EQ(UnreadRequests(), 2);

    // At scale zero RunSeconds still steps frames but game time stands still, so two seconds of
    // running do not open the gate. The scale is set back at the end so that it does not outlast
    // the test.
    platform::Time::SetTimeScale(0.0f);
    RunSeconds(2.0f);
    bar->UpdateNotificationsBadge();
    Settle();
    EXPECT_EQ(UnreadRequests(), 2) << "paused game time keeps the gate shut";
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(TabBar, ChallengesTabOpensThePendingOrNewTabByTheLastAnswer) {
    Tab(2)->Click();
    EXPECT_EQ(Current(), ScreenName::Intro) << "no action before the first answer with counts";

    struct Case {
        int Pending;
        ChallengeTabs Tab;
    };
    // Any pending challenge leads to the pending tab and none to the new one. The order 3, 0, 1
    // makes the action change both ways.
    for (const Case& c : {Case{3, ChallengeTabs::Pending}, Case{0, ChallengeTabs::New}, Case{1, ChallengeTabs::Pending}}) {
        SCOPED_TRACE(c.Pending);
        AnswerCounts(0, c.Pending);
        OpenAfterGate(ScreenName::Home);
        EXPECT_EQ(bar->PendingCount, c.Pending);
        // Cleared before the tap, so that the value left by the round before cannot pass for this
        // one.
        challengeData->RedirectionTab = ChallengeTabs::None;
        ASSERT_TRUE(Tab(2)->Click());
        EXPECT_EQ(challengeData->RedirectionTab, c.Tab);
        EXPECT_EQ(Current(), ScreenName::ChallengeList);
        Settle();
    }
    EXPECT_EQ(Tab(2)->onClick.listenerCount(), 1) << "each answer replaces the tab's action";
}

TEST_F(TabBar, BadgesShowTheCountsAndAFailureHidesThemButKeepsTheTabAction) {
    AnswerCounts(12, 3);
    OpenAfterGate(ScreenName::Home);
    EXPECT_TRUE(UnreadBadgeShown());
    EXPECT_EQ(bar->_notificationBadgeLabel->text(), "12");
    EXPECT_TRUE(PendingBadgeShown());
    EXPECT_EQ(bar->_pendingBadgeLabel->text(), "3");

    // The two badges are independent: no unread notices hides one while two pending challenges
    // keep the other.
    AnswerCounts(0, 2);
    OpenAfterGate(ScreenName::Home);
    EXPECT_FALSE(UnreadBadgeShown()) << "no unread notices, no badge";
    EXPECT_TRUE(PendingBadgeShown());

    // The error is in the body, and no error status is given; it must hide both badges. The last
    // good answer had 2 pending, so the tab still opens the pending list.
    Server().Route("GET", UnreadPath, loopback::Answer::Json(R"({"error":"500","message":"down"})"));
    OpenAfterGate(ScreenName::Home);
    EXPECT_FALSE(UnreadBadgeShown());
    EXPECT_FALSE(PendingBadgeShown());
    ASSERT_TRUE(Tab(2)->Click());
    EXPECT_EQ(challengeData->RedirectionTab, ChallengeTabs::Pending) << "the last successful answer's action stays";
}

TEST_F(TabBar, AnAcceptedOrRejectedChallengeRefreshesTheBadgesOnce) {
    // Opens the gate first, as the refresh set off by the flag has to pass it too.
    RunSeconds(1.1f);
    challengeData->ChallengeAcceptedOrRejected = true;
    // The bar notices the flag within a frame and clears it. That is why the later wait, with the
    // gate open again, brings no second request.
    Step();
    Settle();
    EXPECT_FALSE(challengeData->ChallengeAcceptedOrRejected);
    EXPECT_EQ(UnreadRequests(), 1);
    RunSeconds(1.1f);
    Settle();
    EXPECT_EQ(UnreadRequests(), 1);
}

TEST_F(TabBar, TabTapsNavigateWithoutTheConnectionCheck) {
    OpenAfterGate(ScreenName::Settings);
    platform::Services::Headless<platform::HeadlessReachability>()->Set(platform::NetworkReachability::NotReachable);
    struct Case {
        int Tab;
        ScreenName Screen;
    };
    // Tab 2 is left out because its target depends on the counts, which the test above covers.
    for (const Case& c : {Case{0, ScreenName::Home}, Case{1, ScreenName::DashboardLeaderbord},
                          Case{3, ScreenName::Notifications}, Case{4, ScreenName::Settings}}) {
        // Reset for each tap, so that a true value afterwards comes from this tap.
        HomeState::HomeAnimationPlayed = false;
        ASSERT_TRUE(Tab(c.Tab)->Click());
        EXPECT_EQ(Current(), c.Screen);
        EXPECT_TRUE(HomeState::HomeAnimationPlayed) << "a tab tap skips the home entry animation";
        EXPECT_EQ(SelectedTab(), c.Tab);
    }
}

TEST_F(TabBar, InactiveButtonsTakeNoTaps) {
    OpenAfterGate(ScreenName::Settings);
    bar->SetButtonsInactive();
    // Click returns false when the tap is refused, and the screen must stay as it was; after
    // SetButtonsActive the same tap goes through.
    EXPECT_FALSE(Tab(0)->Click());
    EXPECT_EQ(Current(), ScreenName::Settings);
    bar->SetButtonsActive();
    EXPECT_TRUE(Tab(0)->Click());
    EXPECT_EQ(Current(), ScreenName::Home);
}

} // namespace
