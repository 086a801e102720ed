/*
 * Runs the challenge bar through its public calls and checks what a player would see: widths,
 * shown bubbles, dots, ring fills and photos. A test puts opponents into the routine record, since
 * the bar reads them from there, then builds, lets frames or seconds pass and reads the bar back.
 * Progress answers and photos come from routes on the test server, so a route has to stand before
 * the request that needs it. The time scale and the record are shared state: a test that pauses
 * time sets it back, and each build replaces the bubbles of the one before.
 */
#include "ChoiceFixture.h"

#include "platform/media/PictureCodec.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Time.h"
#include "routine/RoutineChallengeBar.h"

#include <gmock/gmock.h>

using namespace choice;

namespace {

const std::string ProgressPath = "/api/routines/challenge_friends_progress";

// The defaults describe a friend who is idle, has not stretched today and has the whole 600
// seconds left. SecondsRemaining counts down, so Friend(1, true, false, 600, 150) is one who has
// done 450 of 600 seconds.
ChallengeOpponent Friend(int id, bool stretching = false, bool today = false, int total = 600, int remaining = 600) {
    ChallengeOpponent opponent;
    opponent.UserId = id;
    opponent.FirstName = "Friend" + std::to_string(id);
    opponent.IsStretching = stretching;
    opponent.StretchedToday = today;
    opponent.TotalSeconds = total;
    opponent.SecondsRemaining = remaining;
    return opponent;
}

// Ids run from 100 in list order, so Friends(3) gives 100, 101 and 102, and an id read back from
// the bar tells where the friend stood at first.
std::vector<ChallengeOpponent> Friends(int count) {
    std::vector<ChallengeOpponent> friends;
    for (int i = 0; i < count; ++i) friends.push_back(Friend(100 + i));
    return friends;
}

// The bar on its own under a view of the main scene, on the project's records and the loopback
// back end; no player around it.
class ChallengeBar : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        OpenMainScene();
        host = platform::GameObject::CreateUI("Host", Canvas());
        bar = std::make_shared<RoutineChallengeBar>(host, nullptr);
        routine = Record<RoutineData>();
        // Without this flag a build leaves the bar hidden even when there are friends, so it is
        // set here for the tests that expect a bar.
        Record<ProfileData>()->show_challenge_icons = 1;
    }
    // Stores the list in the record first, because the bar's own Build takes no arguments and
    // reads it there. It can be called again on the same bar, as the tables do for each row.
    void Build(std::vector<ChallengeOpponent> friends) {
        routine->ChallengeOpponents = std::move(friends);
        bar->Build();
        Step();
    }
    float Width() const { return dynamic_cast<platform::RectTransform*>(bar->Bar()->transform())->sizeDelta().x; }
    // Reads the bubbles in the order of Members() and leaves out the inactive ones, so a collapsed
    // bar of eight yields three ids.
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (auto* member : bar->Members())
            if (member->gameObject()->activeSelf()) ids.push_back(member->Id);
        return ids;
    }
    // Gives the ids by their place among the siblings, which is the order on screen, rather than
    // by Members(). The index comes first in each pair, so sorting the pairs sorts by place.
    std::vector<int> RowIds() const {
        std::vector<std::pair<int, int>> placed;
        for (auto* member : bar->Members()) placed.emplace_back(member->transform()->GetSiblingIndex(), member->Id);
        std::sort(placed.begin(), placed.end());
        std::vector<int> ids;
        for (auto& [index, id] : placed) ids.push_back(id);
        return ids;
    }
    // Takes the friend entries as JSON objects with commas between them but no brackets, as the
    // brackets are added here. The route is set before the request, Settle waits for the answer,
    // and Step gives the bar a frame to show it.
    void Progress(const std::string& friends) {
        Server().Route("GET", ProgressPath, loopback::Answer::Json(R"({"message":"ok","friends":[)" + friends + "]}"));
        bar->RequestProgress();
        Settle();
        Step();
    }

    platform::GameObject* host = nullptr;
    std::shared_ptr<RoutineChallengeBar> bar;
    std::shared_ptr<RoutineData> routine;
};

TEST_F(ChallengeBar, ExpandedWidthFollowsTheBubbleCountUpToTheWidestBar) {
    struct Case {
        int friends;
        float width;
    };
    // Up to the cap each bubble adds 45 to a base of 6: three give 3 * 45 + 6 = 141 and six give
    // 276. Seven would give 321, so 300 is the limit being checked, and eight shows that it holds.
    for (const Case& each : std::vector<Case>{{1, 51.0f}, {3, 141.0f}, {6, 276.0f}, {7, 300.0f}, {8, 300.0f}}) {
        SCOPED_TRACE(each.friends);
        Build(Friends(each.friends));
        // The round before ended collapsed, so this also shows that a new build opens the bar
        // again.
        EXPECT_TRUE(bar->expanded());
        // Width and spacing move over time; 0.3 seconds is enough for them to reach their end
        // values, which are then compared exactly.
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(Width(), each.width);
        EXPECT_FLOAT_EQ(bar->Content()->spacing(), RoutineChallengeBar::ExpandedSpacing);
        bar->OnChallengeButtonClick();
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(Width(), RoutineChallengeBar::CollapsedWidth);
        EXPECT_FLOAT_EQ(bar->Content()->spacing(), RoutineChallengeBar::CollapsedSpacing);
    }
}

TEST_F(ChallengeBar, WidthChangesWhileTheRoutineIsPaused) {
    Build(Friends(3));
    RunSeconds(0.3f);
    // With the scale at zero game time stands still, so the bar can reach its collapsed width only
    // if the change runs on unscaled time.
    platform::Time::SetTimeScale(0.0f);
    bar->OnChallengeButtonClick();
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Width(), RoutineChallengeBar::CollapsedWidth);
    // The scale is global and would stop later tests. A failed EXPECT does not end the test, so
    // this line is still reached after a wrong width.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(ChallengeBar, CollapsedBarStacksThreeBubblesWithTheCountAndItsDot) {
    auto friends = Friends(8);
    // Index 5 is friend 105, who is outside the first three. Once collapsed, that bubble is hidden
    // and the bar's own dot has to tell of the stretching.
    friends[5].IsStretching = true;
    Build(friends);
    // Expanded: every bubble, the stretching friend's dot, no count.
    EXPECT_EQ(ShownIds().size(), 8u);
    EXPECT_FALSE(bar->TotalNumbers()->gameObject()->activeSelf());
    EXPECT_FALSE(bar->BarNotification()->activeSelf());
    for (auto* member : bar->Members()) EXPECT_EQ(member->Notification()->gameObject()->activeSelf(), member->Id == 105);

    bar->Collapse();
    Step();
    EXPECT_THAT(ShownIds(), ::testing::ElementsAre(100, 101, 102));
    EXPECT_TRUE(bar->TotalNumbers()->gameObject()->activeSelf());
    EXPECT_EQ(bar->TotalNumbers()->text(), "8");
    EXPECT_TRUE(bar->BarNotification()->activeSelf());
    for (auto* member : bar->Members()) EXPECT_FALSE(member->Notification()->gameObject()->activeSelf());
    // The first bubble lies on top.
    const auto members = bar->Members();
    EXPECT_TRUE(members[0]->canvas()->overrideSorting());
    EXPECT_GT(members[0]->canvas()->sortingOrder(), members[1]->canvas()->sortingOrder());
    EXPECT_GT(members[1]->canvas()->sortingOrder(), members[2]->canvas()->sortingOrder());
}

TEST_F(ChallengeBar, RingFillsWithTheFriendsRoutineOrStandsForToday) {
    struct Case {
        const char* name;
        ChallengeOpponent friendOf;
        float fill;
    };
    // While a friend stretches, the fill is the share already done: (600 - 150) / 600 = 0.75. A
    // total of zero must give 0 and not a division by zero. For a friend who is not stretching,
    // the times are ignored and the fill is 1 or 0 by StretchedToday.
    const std::vector<Case> cases = {
        {"a quarter left", Friend(1, true, false, 600, 150), 0.75f},
        {"all but done", Friend(2, true, false, 600, 0), 1.0f},
        {"no length with time left", Friend(3, true, false, 0, 10), 0.0f},
        {"stretched today", Friend(4, false, true), 1.0f},
        {"not today", Friend(5, false, false), 0.0f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Build({each.friendOf});
        EXPECT_NEAR(bar->Members()[0]->Halo()->fillAmount(), each.fill, 0.001f);
    }
}

TEST_F(ChallengeBar, RingMovesWithGameTimeAndStandsStillWhenPaused) {
    Build({Friend(1, true, false, 100, 50)});
    // Read from the ring and not taken as 0.5, because the frame run inside Build may already have
    // moved it.
    const float before = bar->Members()[0]->Halo()->fillAmount();
    RunSeconds(10.0f);
    // Ten seconds of a 100 second routine add 10 / 100 = 0.1. The tolerance of 0.01 equals one
    // second, which leaves room for the length of a frame.
    EXPECT_NEAR(bar->Members()[0]->Halo()->fillAmount(), before + 0.1f, 0.01f);
    platform::Time::SetTimeScale(0.0f);
    const float paused = bar->Members()[0]->Halo()->fillAmount();
    RunSeconds(10.0f);
    EXPECT_FLOAT_EQ(bar->Members()[0]->Halo()->fillAmount(), paused);
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(ChallengeBar, RefreshMovesAFriendWhoStartedStretchingToTheFront) {
    Build(Friends(4));
    Progress(R"({"user_id":102,"is_stretching":true,"stretched_today":true,"total_seconds":600,"seconds_remaining":300},
               {"user_id":103,"is_stretching":false,"stretched_today":true,"total_seconds":0,"seconds_remaining":0},
               {"user_id":999,"is_stretching":true,"stretched_today":true,"total_seconds":60,"seconds_remaining":30})");
    // The stretching friend comes first, then the one who has stretched today, and 100 and 101
    // keep their old order behind them. User 999 is not among the opponents and gets no bubble.
    EXPECT_THAT(RowIds(), ::testing::ElementsAre(102, 103, 100, 101));
    auto* moved = bar->Members()[0];
    EXPECT_EQ(moved->Id, 102);
    EXPECT_TRUE(moved->Notification()->gameObject()->activeSelf());
    // One request in all shows that neither building the bar nor taking in the answer asks for
    // progress by itself.
    EXPECT_EQ(Requests("GET", ProgressPath), 1);
}

TEST_F(ChallengeBar, RefreshWhileCollapsedShowsTheBarsDotAndTheNewFirstThree) {
    Build(Friends(5));
    bar->Collapse();
    Progress(R"({"user_id":104,"is_stretching":true,"stretched_today":false,"total_seconds":600,"seconds_remaining":300})");
    Step();
    EXPECT_TRUE(bar->BarNotification()->activeSelf());
    EXPECT_EQ(bar->Members()[0]->Id, 104);
    // Friend 104 was fifth and hidden; moving to the front pushes 102 out of the visible three.
    // The order is left open here because the line above already checks who is first.
    EXPECT_THAT(ShownIds(), ::testing::UnorderedElementsAre(104, 100, 101));
}

TEST_F(ChallengeBar, FailedRefreshLeavesTheBubbles) {
    Build({Friend(1, true, false, 600, 300), Friend(2)});
    // The answer carries status 500 and no friends, so treating it as a list would empty or reset
    // the bubbles. Friend 1 must still be stretching and the row unchanged.
    Server().Route("GET", ProgressPath, loopback::Answer::Json(R"({"error":"500","message":"down"})", 500));
    bar->RequestProgress();
    Settle();
    Step();
    EXPECT_TRUE(bar->Members()[0]->IsStretching);
    EXPECT_THAT(RowIds(), ::testing::ElementsAre(1, 2));
}

TEST_F(ChallengeBar, AStretchingFriendKeepsTheBarWhenTheControlsHide) {
    struct Case {
        const char* name;
        bool stretching;
        bool shown;
    };
    for (const Case& each : std::vector<Case>{{"a friend stretches", true, true}, {"nobody stretches", false, false}}) {
        SCOPED_TRACE(each.name);
        Build({Friend(1, each.stretching, false, 600, 300), Friend(2)});
        bar->ShowWithControls(false);
        EXPECT_EQ(bar->Bar()->activeSelf(), each.shown);
        bar->ShowWithControls(true);
        EXPECT_TRUE(bar->Bar()->activeSelf());
    }
}

// Hiding with the controls, hiding under a tour clip and removing at the end of a routine are
// three steps: only the first leaves a stretching friend's bar up, only the last drops the bubbles.
TEST_F(ChallengeBar, OnlyTheControlsHidingLeavesAStretchingFriendsBarUp) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing and
        // get the bar as their argument.
        void (*step)(RoutineChallengeBar&);
        bool shown;
        bool bubbles;
    };
    const Case cases[] = {
        {"controls hidden", [](RoutineChallengeBar& b) { b.ShowWithControls(false); }, true, true},
        {"tour clip", [](RoutineChallengeBar& b) { b.Hide(); }, false, true},
        {"routine ended", [](RoutineChallengeBar& b) { b.Remove(); }, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Built anew for each row, because the step of the row before may have hidden the bar or
        // dropped its bubbles.
        Build({Friend(1, true, false, 600, 300), Friend(2)});
        each.step(*bar);
        Step();
        EXPECT_EQ(bar->Bar()->activeSelf(), each.shown);
        EXPECT_EQ(bar->Members().size(), each.bubbles ? 2u : 0u);
        // The controls coming back bring back a bar that still has bubbles.
        bar->ShowWithControls(true);
        EXPECT_EQ(bar->Bar()->activeSelf(), each.bubbles);
    }
}

TEST_F(ChallengeBar, BuildTellsWhetherItMadeBubbles) {
    routine->ChallengeOpponents = Friends(2);
    // Calls the bar directly, as the fixture's helper does not pass on the result.
    EXPECT_TRUE(bar->Build());
    routine->ChallengeOpponents.clear();
    EXPECT_FALSE(bar->Build());
}

TEST_F(ChallengeBar, BarStillExpandedWhenTheControlsHideFoldsFirst) {
    Build({Friend(1, true, false, 600, 300), Friend(2), Friend(3), Friend(4)});
    ASSERT_TRUE(bar->expanded());
    bar->ShowWithControls(false);
    Step();
    EXPECT_FALSE(bar->expanded());
    EXPECT_TRUE(bar->Bar()->activeSelf());
    // Folding applies to the bubbles too: the fourth friend is hidden although the bar stays up
    // for the first.
    EXPECT_THAT(ShownIds(), ::testing::ElementsAre(1, 2, 3));
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Width(), RoutineChallengeBar::CollapsedWidth);
}

TEST_F(ChallengeBar, RefreshWithNobodyStretchingHidesTheBarOnlyWithTheControlsHidden) {
    Build({Friend(1, true, false, 600, 300)});
    const std::string stopped = R"({"user_id":1,"is_stretching":false,"stretched_today":true,"total_seconds":600,"seconds_remaining":0})";
    Progress(stopped);
    EXPECT_TRUE(bar->Bar()->activeSelf()) << "the controls are on screen";
    bar->ShowWithControls(false);
    // The first answer ended the stretching, so the hide above took the bar down. Record and
    // bubble are both put back to stretching, and hiding again then brings the bar up.
    routine->ChallengeOpponents = {Friend(1, true, false, 600, 300)};
    bar->Members()[0]->UpdateUser(true, 600, 300, false);
    bar->ShowWithControls(false);
    // An ASSERT, because the last check would prove nothing if the bar were already hidden before
    // the refresh.
    ASSERT_TRUE(bar->Bar()->activeSelf());
    Progress(stopped);
    EXPECT_FALSE(bar->Bar()->activeSelf());
}

TEST_F(ChallengeBar, RoutineWithoutFriendsClearsTheBubblesOfTheLastOne) {
    Build({Friend(1, true, false, 600, 300), Friend(2)});
    routine->ChallengeOpponents.clear();
    bar->Remove();
    EXPECT_FALSE(bar->Bar()->activeSelf());
    EXPECT_TRUE(bar->Members().empty());
    // The controls coming back must not show a bar that has no bubbles left.
    bar->ShowWithControls(true);
    EXPECT_FALSE(bar->Bar()->activeSelf());
}

TEST_F(ChallengeBar, NoBarWithoutChallengeIconsOrFriends) {
    Record<ProfileData>()->show_challenge_icons = 0;
    Build(Friends(2));
    EXPECT_FALSE(bar->Bar()->activeSelf());
    bar->ShowWithControls(true);
    EXPECT_FALSE(bar->Bar()->activeSelf());
    Record<ProfileData>()->show_challenge_icons = 1;
    // The flag is on again here, so the empty list alone has to keep the bar away.
    Build({});
    EXPECT_FALSE(bar->Bar()->activeSelf());
    EXPECT_TRUE(bar->Members().empty());
}

TEST_F(ChallengeBar, BarSitsAboveOrBelowTheCaptions) {
    // Nothing has been built yet, so placing the bar must work before it has any bubbles.
    bar->PlaceForCaptions(true);
    EXPECT_FLOAT_EQ(bar->Bar()->transform()->localPosition().y, RoutineChallengeBar::CaptionsY);
    bar->PlaceForCaptions(false);
    EXPECT_FLOAT_EQ(bar->Bar()->transform()->localPosition().y, RoutineChallengeBar::NoCaptionsY);
}

TEST_F(ChallengeBar, FriendsPhotoIsDownloadedIntoTheBubble) {
    platform::Picture picture;
    picture.Width = 20;
    picture.Height = 10;
    // Four bytes for each of the 20 * 10 pixels, 800 in all. Width and height differ so that a
    // swap would show in the width check.
    picture.Pixels.assign(20 * 10 * 4, 90);
    const auto png = platform::PictureCodec::EncodePng(picture);
    // The string is made from a pair of iterators, which keeps the zero bytes inside the PNG; a C
    // string would end at the first.
    Server().Route("GET", "/photos/1.png", loopback::Answer::Text(std::string(png.begin(), png.end()), "image/png"));
    auto withPhoto = Friend(1);
    // The base address already ends with a slash, so the path is added without one, while the
    // route is written with it.
    withPhoto.ProfilePic = BaseUrl() + "photos/1.png";
    auto missing = Friend(2);
    missing.ProfilePic = BaseUrl() + "photos/2.png";
    Server().Route("GET", "/photos/2.png", loopback::Answer::Json("{}", 404));
    Build({withPhoto, missing, Friend(3)});
    Settle();
    Step();
    ASSERT_NE(bar->Members()[0]->Photo()->texture(), nullptr);
    EXPECT_EQ(bar->Members()[0]->Photo()->texture()->Width, 20);
    EXPECT_EQ(bar->Members()[1]->Photo()->texture(), nullptr);
    // A photo that answers 404 is asked for once and leaves its bubble without a texture; it is
    // not tried again.
    EXPECT_EQ(Requests("GET", "/photos/2.png"), 1);
}

} // namespace
