/*
 * Drives the leaderboard filter screen in the loaded main scene and checks the queries it sends,
 * the rows it shows and the timing of its rank animation. A test scripts its answer before opening
 * the screen, because opening already sends a request. The animation tests step through one
 * timetable: 1 s of waiting, 0.75 s for each place moved, with the numbers changing 0.25 s into a
 * step. After a climb, confetti starts 1 s after the last move and stays for 2 s.
 */
#include "LeaderboardSceneFixture.h"

#include "challenges/LeaderboardFilters.h"
#include "challenges/LeaderboardMember.h"
#include "challenges/LeaderbordAnimation.h"
#include "platform/base/Clock.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/world/ParticleSystem.h"
#include "support/AnswerGate.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

constexpr const char* FilterPath = "/api/leaderboard/filter_leaderboard";

class LeaderboardFiltersTest : public LeaderboardSceneFixture {
protected:
    void SetUp() override {
        LeaderboardSceneFixture::SetUp();
        // The screen is registered before OpenScene loads the main scene, as the scene test looks
        // it up right afterwards.
        testsupport::RegisterScreens({ScreenName::LeaderboardFilters});
        OpenScene();
        screen = ScreenOf<LeaderboardFilters>(ScreenName::LeaderboardFilters);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use screen
        // without a check of their own.
        ASSERT_NE(screen, nullptr);
    }

    // Can be called again within a test; later requests then get the new body.
    void Answer(const std::string& body) { Server().Route("GET", FilterPath, loopback::Answer::Json(body)); }

    void OpenFromDashboard() {
        Open(ScreenName::LeaderboardFilters, ScreenName::DashboardLeaderbord);
        Settle();
        Step();
    }

    std::vector<std::string> Queries() {
        std::vector<std::string> queries;
        for (const auto& request : Server().RequestsTo("GET", FilterPath)) queries.push_back(request.Query);
        return queries;
    }

    // The shown rows from the top: "name:rank".
    std::vector<std::string> Board() const {
        // Members keeps its own order while rows move, so the shown order has to come from the
        // height. A larger Y is higher up, and rows within 0.5 of each other keep their list
        // order.
        std::vector<LeaderboardMember*> rows;
        for (const auto& member : screen->Members())
            if (member) rows.push_back(member.Get());
        std::stable_sort(rows.begin(), rows.end(),
                         [](auto* a, auto* b) { return a->GetYPosition() > b->GetYPosition() + 0.5f; });
        std::vector<std::string> shown;
        for (auto* row : rows) shown.push_back(row->gameObject()->name() + ":" + row->_rankText->text());
        return shown;
    }

    // Finds the row by its object name, which stays with it while the rank text changes. An empty
    // string is returned when no row has the name.
    std::string RankOf(const std::string& name) const {
        for (const auto& member : screen->Members())
            if (member && member->gameObject()->name() == name) return member->_rankText->text();
        return "";
    }

    bool ConfettiPlaying() const { return screen->_confettiAnimation->gameObject()->activeSelf(); }

    LeaderboardFilters* screen = nullptr;
};

TEST_F(LeaderboardFiltersTest, OpenedFromTheInboxLoadsTheNamedBoardOnce) {
    Answer(BoardAnswer(3, 1, 0, 0));
    // The text "3,2" carries the board type and then the period, which come back in the query as
    // type=3 and period=2.
    Open(ScreenName::LeaderboardFilters, ScreenName::Notifications, "3,2");
    Settle();
    Step();
    const auto queries = Queries();
    // Opening sets both a tab and a period, yet only one request may go out for the two changes.
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_THAT(queries[0], HasSubstr("type=3&period=2"));
    EXPECT_EQ(screen->CurrentTab(), LeaderbordFiltersTabs::Workouts);
    EXPECT_TRUE(screen->_workoutsLeaderboard->activeSelf());
    EXPECT_FALSE(screen->_minutesLeaderboard->activeSelf());
    EXPECT_EQ(std::count(_analytics->Events.begin(), _analytics->Events.end(), "leaderbord_filters_screen"), 1);
    EXPECT_EQ(_analytics->Events.size(), 1u) << "the opening's own toggle changes log nothing";
    EXPECT_EQ(screen->Members().size(), 3u);
}

TEST_F(LeaderboardFiltersTest, OpenedFromTheDashboardShowsMinutesOfTheLastPeriodOnItsFirstPage) {
    Answer(BoardAnswer(3, 1, 0, 0));
    OpenFromDashboard();
    // Leaves the screen on yearly workouts, one page back, so that reopening has a tab, a period
    // and a page to keep or reset.
    screen->_yearlyToggle->Press();
    Settle();
    screen->_workoutsToggle->Press();
    Settle();
    screen->OnRangeLeftClicked();
    Settle();
    EXPECT_EQ(screen->CurrentPage(), -1);
    // Drops the requests made so far, so the count below covers the reopening alone.
    Server().ClearRequests();

    OpenFromDashboard();
    const auto queries = Queries();
    ASSERT_EQ(queries.size(), 1u);
    // The yearly period (3) is kept, while the tab returns from workouts to minutes (type 2) and
    // the page from -1 to 0.
    EXPECT_THAT(queries[0], HasSubstr("type=2&period=3"));
    EXPECT_EQ(screen->CurrentPage(), 0);
    EXPECT_FALSE(screen->_rangeRightButton->gameObject()->activeSelf());
}

TEST_F(LeaderboardFiltersTest, PagingBackShowsTheLaterArrowAndAPeriodChangeReturnsToTheCurrentOne) {
    Answer(BoardAnswer(3, 1, 0, 0));
    OpenFromDashboard();
    screen->OnRangeLeftClicked();
    Settle();
    screen->OnRangeLeftClicked();
    Settle();
    EXPECT_EQ(screen->CurrentPage(), -2);
    EXPECT_TRUE(screen->_rangeRightButton->gameObject()->activeSelf());
    screen->OnRangeRightClicked();
    Settle();
    EXPECT_EQ(screen->CurrentPage(), -1);
    // Pressed on page -1, so the 0 below shows that the change of period resets the page.
    screen->_monthlyToggle->Press();
    Settle();
    EXPECT_EQ(screen->CurrentPage(), 0);
    EXPECT_EQ(screen->CurrentPeriod(), 2);
    // The list is exact: the three arrow clicks must add no event of their own.
    EXPECT_THAT(_analytics->Events, ElementsAre("leaderbord_filters_screen", "button_click_monthly"));
}

TEST_F(LeaderboardFiltersTest, WeekPagesSendTheMovedDateAndNameTheirRange) {
    using namespace std::chrono;
    // Wednesday 6 March 2024, 14:07:09 local time.
    platform::Clock::SetUtcOffset(minutes{60});
    // The clock is set in UTC: 13:07:09 plus the offset of 60 minutes gives 14:07:09 local time,
    // the time expected in the queries.
    platform::Clock::SetFixed(sys_days{year{2024} / 3 / 6} + hours{13} + minutes{7} + seconds{9});
    Answer(BoardAnswer(3, 1, 0, 0));
    OpenFromDashboard();
    EXPECT_EQ(screen->_currentRangeLabel->text(), "Mar 3 - 6");
    EXPECT_FALSE(screen->_rangeRightButton->gameObject()->activeSelf());
    screen->OnRangeLeftClicked();
    Settle();
    // One page back is the full week from Sunday to Saturday, whereas the current week ended at
    // today, the 6th.
    EXPECT_EQ(screen->_currentRangeLabel->text(), "Feb 25 - Mar 2");
    EXPECT_TRUE(screen->_rangeRightButton->gameObject()->activeSelf());
    const auto queries = Queries();
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_THAT(queries[0], HasSubstr("date=2024-03-06%2014%3A07%3A09"));
    // Seven days before March 6 is February 28, as 2024 has a February 29; the time of day stays
    // the same.
    EXPECT_THAT(queries[1], HasSubstr("date=2024-02-28%2014%3A07%3A09"));
}

TEST_F(LeaderboardFiltersTest, EqualValuesKeepEqualRanksAfterEveryStep) {
    // U3 and U4 share a value; the user climbs from 5 to 2 past them.
    const std::string body = "{\"message\":\"minutes\",\"leaderboard\":[" + Entry(1, "U1", 190, false) + "," +
                             Entry(2, "Me", 180, true) + "," + Entry(3, "U3", 170, false) + "," +
                             Entry(3, "U4", 170, false) + "," + Entry(5, "U5", 160, false) + "," +
                             Entry(6, "U6", 150, false) + "],\"old_position\":5,\"new_position\":2}";
    Answer(body);
    OpenFromDashboard();
    // Put back at place 5, the user stands below U1, U3, U4 and U5. U3 and U4 share rank 2, and U5
    // has rank 4.
    EXPECT_EQ(RankOf("U3"), "2");
    EXPECT_EQ(RankOf("U4"), "2");
    EXPECT_EQ(RankOf("Me"), "5");
    // At 1.3 s the first step's numbers have changed at 1.25 s: the user passes U5 and takes 4.
    RunSeconds(1.0f + 0.3f);
    EXPECT_EQ(RankOf("Me"), "4");
    EXPECT_EQ(RankOf("U3"), "2");
    EXPECT_EQ(RankOf("U4"), "2");
    // At 2.8 s the third step's numbers have changed at 2.75 s. The user has passed both U4 and
    // U3, which now share rank 3.
    RunSeconds(0.75f * 2);
    EXPECT_EQ(RankOf("Me"), "2");
    EXPECT_EQ(RankOf("U3"), "3");
    EXPECT_EQ(RankOf("U4"), "3");
}

TEST_F(LeaderboardFiltersTest, LateAnswerToAnEarlierLoadIsDropped) {
    testsupport::AnswerGate gate;
    const std::string earlier = BoardAnswer(3, 0, 0, 0, "Old");
    const std::string later = BoardAnswer(2, 0, 0, 0, "New");
    Server().Route("GET", FilterPath, [&gate, earlier, later](const loopback::RecordedRequest& request) {
        // Only the minutes request (type=2) is held back; the workouts request is answered at once
        // and so overtakes it.
        if (request.Query.find("type=2") != std::string::npos) return gate.Hold(loopback::Answer::Json(earlier))(request);
        return loopback::Answer::Json(later);
    });
    Open(ScreenName::LeaderboardFilters, ScreenName::DashboardLeaderbord);
    // Waits until the first request has reached the server, otherwise the second load might not be
    // the later one.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return gate.Held() == 1; }));
    screen->_workoutsToggle->Press();
    // Row counts tell the answers apart: neither contains the user, so each gets a gap row, making
    // 3 rows for the later answer and 4 for the earlier.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return screen->Members().size() == 3u; }));
    EXPECT_EQ(Board().front(), "New1:1");
    gate.Release();
    Settle();
    Step();
    ASSERT_EQ(screen->Members().size(), 3u) << "two rows and the gap row of the later answer";
    EXPECT_EQ(Board().front(), "New1:1");
}

TEST_F(LeaderboardFiltersTest, FailedAnswerLeavesThePreviousRowsAndFreesSwipes) {
    Answer(BoardAnswer(4, 2, 0, 0));
    OpenFromDashboard();
    ASSERT_EQ(screen->Members().size(), 4u);
    // Replaces the good answer only after the first load, so there are four rows on screen when
    // the failure arrives.
    Answer(R"({"errors":{"message":"down"}})");
    screen->OnSwipe(true);
    EXPECT_TRUE(screen->CallInProgress());
    Settle();
    EXPECT_FALSE(screen->CallInProgress());
    EXPECT_EQ(screen->CurrentTab(), LeaderbordFiltersTabs::Workouts) << "a right swipe goes from minutes to workouts";
    EXPECT_EQ(screen->Members().size(), 4u);
}

TEST_F(LeaderboardFiltersTest, ClimbMovesOnePlaceEveryStepThenPunchesAndThrowsConfetti) {
    // The user climbed from rank 7 to rank 3 of ten.
    Answer(BoardAnswer(10, 3, 7, 3));
    OpenFromDashboard();
    EXPECT_EQ(Board()[6], "Me:7") << "drawn at the former rank first";
    EXPECT_EQ(Board()[2], "U4:3");
    // The height of the third place, taken before anything moves, is where the user's row must end
    // up.
    const float topY = screen->Members()[2]->GetYPosition();

    RunSeconds(1.0f + 0.3f); // the first step's numbers change 0.25 s in
    EXPECT_EQ(RankOf("Me"), "6");
    EXPECT_EQ(RankOf("U7"), "7");
    // 3.55 s in all: the fourth and last step starts at 3.25 s and changes its numbers at 3.5 s,
    // while the rows are still moving.
    RunSeconds(0.75f * 3);
    EXPECT_EQ(RankOf("Me"), "3");
    EXPECT_EQ(RankOf("U4"), "4");
    EXPECT_FALSE(ConfettiPlaying());
    RunSeconds(0.5f); // the last move ends, the punch begins
    // The user's row is still entry 6 of Members, where it was drawn at first; only its position
    // on screen has changed.
    EXPECT_NEAR(screen->Members()[6]->GetYPosition(), topY, 0.5f);
    EXPECT_EQ(Board()[2], "Me:3");
    EXPECT_EQ(Board()[6], "U7:7");
    // 5.05 s in all. The climb ended at 4 s, so the confetti started at 5 s and ends at 7 s,
    // between the next two checks.
    RunSeconds(1.0f);
    EXPECT_TRUE(ConfettiPlaying()) << "confetti 1 s after the climb";
    RunSeconds(1.9f);
    EXPECT_TRUE(ConfettiPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(ConfettiPlaying()) << "for 2 s";
}

TEST_F(LeaderboardFiltersTest, FallMovesDownWithoutConfetti) {
    Answer(BoardAnswer(10, 5, 3, 5));
    OpenFromDashboard();
    EXPECT_EQ(Board()[2], "Me:3");
    // Two places down take 1.5 s after the wait of 1 s, so the fall is over at 2.5 s.
    RunSeconds(1.0f + 0.75f * 2 + 0.1f);
    EXPECT_EQ(Board()[4], "Me:5");
    EXPECT_EQ(Board()[2], "U3:3");
    RunSeconds(3.0f);
    EXPECT_FALSE(ConfettiPlaying());
    EXPECT_FALSE(screen->_leaderbordAnimation->Running());
}

TEST_F(LeaderboardFiltersTest, RankMoveThatCannotBeDrawnLeavesTheListAsSent) {
    // The former rank lies beyond the ten drawn rows: no move, and the user stays at the new rank.
    Answer(BoardAnswer(14, 3, 12, 3));
    OpenFromDashboard();
    EXPECT_EQ(Board()[2], "Me:3");
    RunSeconds(3.0f);
    EXPECT_EQ(Board()[2], "Me:3");
    EXPECT_FALSE(screen->_leaderbordAnimation->Running());
}

TEST_F(LeaderboardFiltersTest, BackWhileConfettiPlaysStopsItAtOnce) {
    Answer(BoardAnswer(5, 1, 2, 1));
    OpenFromDashboard();
    // The single step ends at 1.75 s and confetti starts at 2.75 s, so 2.85 s falls within its 2
    // s.
    RunSeconds(1.0f + 0.75f + 1.0f + 0.1f);
    ASSERT_TRUE(ConfettiPlaying());
    screen->OnBackClicked();
    EXPECT_FALSE(ConfettiPlaying());
    // Going back also clears the rows, not just the animation.
    EXPECT_TRUE(screen->Members().empty());
}

} // namespace
