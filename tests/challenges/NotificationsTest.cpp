/*
 * Checks the notifications screen from the code of a notice to the screen it opens, using a
 * loopback server for the answers. One table test covers the redirect rules without a scene.
 * NotificationsTest opens the screen and follows the chain of requests: fetch the notices, mark
 * them read, refresh the unread badges; it also covers the timed refresh, very long lists, taps
 * and answers to challenges. NotificationRowTest fills a single row by hand to check its pictures,
 * including ones that come late or fail.
 */
#include "shell/ShellSceneFixture.h"

#include "platform/base/Log.h"
#include "backend/ChallengesHandler.h"
#include "challenges/AppNotificationItemView.h"
#include "challenges/AppNotificationsScrollerController.h"
#include "challenges/Notifications.h"
#include "challenges/NotificationsRedirect.h"
#include "platform/media/PictureCodec.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "support/AppScreenGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace shellscene;
using Kind = NotificationsRedirect::Kind;

namespace {

TEST(NotificationsRedirectTable, EveryCodeLeadsWhereItShould) {
    // Leaderboard targets carry the tab None, so comparing a target checks both the kind of screen
    // and that no list tab is set by mistake.
    const NotificationsRedirect::Target leaderboard{Kind::Leaderboard, ChallengeTabs::None};
    auto list = [](ChallengeTabs tab) { return NotificationsRedirect::Target{Kind::ChallengeList, tab}; };
    // Codes 0 to 20 are all listed, and -1 stands for a code outside them, which falls back to the
    // leaderboard. Code 11 is the only one that first leads to creating a challenge.
    const std::vector<std::pair<int, NotificationsRedirect::Target>> cases = {
        {0, list(ChallengeTabs::Pending)},
        {1, leaderboard},
        {2, leaderboard},
        {3, leaderboard},
        {4, list(ChallengeTabs::Active)},
        {5, leaderboard},
        {6, leaderboard},
        {7, list(ChallengeTabs::Active)},
        {8, list(ChallengeTabs::New)},
        {9, list(ChallengeTabs::New)},
        {10, list(ChallengeTabs::Completed)},
        {11, {Kind::CreateThenLeaderboard, ChallengeTabs::None}},
        {12, leaderboard},
        {13, leaderboard},
        {14, leaderboard},
        {15, leaderboard},
        {16, leaderboard},
        {17, list(ChallengeTabs::New)},
        {18, list(ChallengeTabs::Completed)},
        {19, list(ChallengeTabs::New)},
        {20, leaderboard},
        {-1, leaderboard},
    };
    for (const auto& [code, target] : cases) EXPECT_EQ(NotificationsRedirect::For(code), target) << "code " << code;
}

// Builds a full notice that is unread unless told otherwise. Its title repeats the id, "Notice 1"
// for id 1, so tests can check order by title. The one member has a phone number but an empty
// e-mail.
std::string Notice(int id, int type, int read = 0) {
    return R"({"id":)" + std::to_string(id) + R"(,"type":)" + std::to_string(type) + R"(,"title":"Notice )" +
           std::to_string(id) + R"(","description":"About it","profilepic":"","challenger_pic":"","challenge_id":7,)"
           R"("challenge_status":2,"read_status":)" +
           std::to_string(read) + R"(,"is_group_challenge":false,"members":[{"Email":"","Phone":"+1 555","username":"Bo"}],)"
           R"("is_leaderboard":false,"leaderboard_type":0,"leaderboard_period":0})";
}

// Puts a comma before each notice except the first; an empty list gives {"notifications":[]}, a
// valid answer without notices.
std::string Inbox(const std::vector<std::string>& notices) {
    std::string rows;
    for (const auto& notice : notices) rows += (rows.empty() ? "" : ",") + notice;
    return R"({"notifications":[)" + rows + "]}";
}

// The width is the caller's mark: a test reads it back from the texture to know which picture
// arrived. The cast to size_t comes first, so the byte count is not worked out in int.
std::string Png(int width) {
    platform::Picture picture;
    picture.Width = width;
    picture.Height = 2;
    picture.Pixels.assign(static_cast<size_t>(width) * 2 * 4, 200);
    const auto bytes = platform::PictureCodec::EncodePng(picture);
    return std::string(bytes.begin(), bytes.end());
}

class NotificationsTest : public ShellSceneFixture {
protected:
    // Order matters: the screen is registered and the routes are set before the project is built,
    // and the token is in place before the scene loads. The screen can be looked up only once the
    // scene has been loaded and stepped.
    void SetUp() override {
        ShellSceneFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::Notifications});
        // Notice 1 is unread with type 0, notice 2 already read with type 4; most tests build on
        // this pair.
        Server().Route("GET", "/api/notifications/get", loopback::Answer::Json(Inbox({Notice(1, 0), Notice(2, 4, 1)})));
        Server().Route("POST", "/api/notifications/set_read", loopback::Answer::Json(R"({"message":"OK"})"));
        BuildProject();
        Project().Resolve<HttpData>()->Token = "token";
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
        inbox = ScreenOf<Notifications>(ScreenName::Notifications);
        challenges = Project().Resolve<ChallengeData>();
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }
    void Open() {
        // The tab bar refreshes its badges at most once a second.
        RunSeconds(1.5f);
        Navigate(ScreenName::Notifications);
        SettleFrames();
    }
    // One answer can set off the next request: the fetch leads to marking read, and that leads to
    // the badge count. Three rounds of waiting and stepping let such a chain run to its end.
    void SettleFrames() {
        for (int i = 0; i < 3; ++i) {
            Settle();
            Step();
        }
    }
    // Reads the cells now in use, not the whole list. For a long inbox that is just the part on
    // show, in list order.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (auto* cell : inbox->Scroller()->ListView()->ActiveCellViews())
            titles.push_back(cell->gameObject()->FindChild(AppNotificationItemView::HeaderName)->GetComponent<platform::Text>()->text());
        return titles;
    }
    // Finds a cell by its object name, the row prefix plus the id, and gives null when that notice
    // has no cell on show. Cells are reused, so look the row up again after scrolling or a new
    // fetch instead of keeping the pointer.
    AppNotificationItemView* Row(int id) const {
        for (auto* cell : inbox->Scroller()->ListView()->ActiveCellViews())
            if (cell->gameObject()->name() == AppNotificationItemView::RowPrefix + std::to_string(id))
                return static_cast<AppNotificationItemView*>(cell);
        return nullptr;
    }
    static bool Shown(AppNotificationItemView* row, const std::string& part) {
        return row->gameObject()->FindChild(part)->activeSelf();
    }
    // Counts the fetches since the server started, so the expected numbers below are running
    // totals: 1 after the first opening.
    int Gets() { return Requests("GET", "/api/notifications/get"); }

    Notifications* inbox = nullptr;
    std::shared_ptr<ChallengeData> challenges;
    std::vector<GoToScreenSignal> signals;
};

TEST_F(NotificationsTest, OpeningShowsTheNoticesThenMarksThemReadAndRefreshesTheBadges) {
    // Taken before opening, since the shell may already have asked for the count; only the
    // difference matters.
    const int counts = Requests("GET", "/api/notifications/get_unread_count");
    Open();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Notice 1", "Notice 2"}));
    // The marker shows on the showing that fetched the notices, though they are now marked read.
    EXPECT_TRUE(Shown(Row(1), AppNotificationItemView::NewName));
    EXPECT_FALSE(Shown(Row(2), AppNotificationItemView::NewName));
    EXPECT_FALSE(Shown(Row(1), AppNotificationItemView::AcceptName));
    // Marking read is one request with id 0, not one request per notice.
    const auto marks = Server().RequestsTo("POST", "/api/notifications/set_read");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Body, R"({"id":0,"read_status":1})");
    EXPECT_EQ(Requests("GET", "/api/notifications/get_unread_count"), counts + 1);
    EXPECT_NE(std::find(_analytics->Events.begin(), _analytics->Events.end(), "notifications_screen"),
              _analytics->Events.end());
}

TEST_F(NotificationsTest, AnEmptyInboxStillMarksReadAndAFailedMarkLeavesTheBadges) {
    Server().Route("GET", "/api/notifications/get", loopback::Answer::Json(Inbox({})));
    // The refusal is an error field in the body. The badges are refreshed only after a mark that
    // was taken, so the count of unread requests must stay as it was.
    Server().Route("POST", "/api/notifications/set_read", loopback::Answer::Json(R"({"error":"5","message":"no"})"));
    const int counts = Requests("GET", "/api/notifications/get_unread_count");
    Open();
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(Requests("POST", "/api/notifications/set_read"), 1);
    EXPECT_EQ(Requests("GET", "/api/notifications/get_unread_count"), counts);
}

TEST_F(NotificationsTest, WhileShownTheInboxAsksAgainEveryFiveSecondsAndShowsALongerList) {
    Open();
    ASSERT_EQ(Gets(), 1);
    Server().Route("GET", "/api/notifications/get",
                   loopback::Answer::Json(Inbox({Notice(3, 7), Notice(1, 0), Notice(2, 4, 1)})));
    // 4.9 seconds is just short of the five-second interval and must not fetch; another 0.2 brings
    // it to 5.1 and must.
    RunSeconds(4.9f);
    Settle();
    EXPECT_EQ(Gets(), 1);
    RunSeconds(0.2f);
    SettleFrames();
    EXPECT_EQ(Gets(), 2);
    // The new notice comes first, and the list stays scrolled to its top so that it can be seen.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Notice 3", "Notice 1", "Notice 2"}));
    EXPECT_EQ(inbox->Scroller()->ListView()->ScrollPosition(), 0.0f);
    // Each fetch that shows notices is followed by its own mark, one for the opening and one for
    // the refresh.
    EXPECT_EQ(Requests("POST", "/api/notifications/set_read"), 2);

    // A notice gone on the server stays until the next showing.
    Server().Route("GET", "/api/notifications/get", loopback::Answer::Json(Inbox({Notice(1, 0)})));
    RunSeconds(5.1f);
    SettleFrames();
    // The third fetch did take place; its single notice is fewer than the three on show, so the
    // cells stay as they are.
    EXPECT_EQ(Gets(), 3);
    EXPECT_EQ(Titles().size(), 3u);

    // Not while another screen is up.
    Navigate(ScreenName::Rate);
    SettleFrames();
    // Twelve seconds would hold two more intervals, so a timer still running behind the other
    // screen would show up in the count.
    RunSeconds(12.0f);
    Settle();
    EXPECT_EQ(Gets(), 3);
}

TEST_F(NotificationsTest, AnInboxOfAHundredThousandNoticesKeepsTheFirstThousandAndStillWorks) {
    // These notices have only an id, a type and a title, so the other fields must be allowed to be
    // missing.
    std::vector<std::string> notices;
    for (int id = 1; id <= 100000; ++id)
        notices.push_back(R"({"id":)" + std::to_string(id) + R"(,"type":4,"title":"Notice )" + std::to_string(id) + R"("})");
    Server().Route("GET", "/api/notifications/get", loopback::Answer::Json(Inbox(notices)));
    // Has to exist before the screen opens to catch the line about the rows left out: 100000 -
    // 1000 = 99000.
    platform::LogCapture log;
    Open();
    ASSERT_TRUE(Project().Resolve<AppNotificationData>()->Items);
    EXPECT_EQ(Project().Resolve<AppNotificationData>()->Items->size(), 1000u);
    EXPECT_TRUE(log.Contains("the answer lists 100000 notifications; 1000 are kept and 99000 left out"));
    const auto titles = Titles();
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front(), "Notice 1");
    EXPECT_LT(titles.size(), 50u) << "views only for the rows on show";
    EXPECT_EQ(Requests("POST", "/api/notifications/set_read"), 1);
    // The kept list ends at the thousandth notice.
    inbox->Scroller()->ListView()->SetNormalizedScrollPosition(1.0f);
    SettleFrames();
    // After scrolling to the end, the last cell in use must hold the last notice that was kept.
    EXPECT_EQ(Titles().back(), "Notice 1000");
}

TEST_F(NotificationsTest, TappedNoticesLeadToTheirScreens) {
    Open();
    // Type 4 leads to the challenge list on its Active tab, as in the table above. The tab travels
    // through the shared challenge data, not through the signal.
    Row(2)->Redirect(); // a nudge
    EXPECT_EQ(challenges->RedirectionTab, ChallengeTabs::Active);
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.back().ScreenName, ScreenName::ChallengeList);

    // An expired challenge whose member has no e-mail fills in the phone number.
    signals.clear();
    challenges->IsRematch = true; // left over from an earlier rematch
    inbox->Redirect(11, "", "+1 555", "Bo", false, 0, 0);
    EXPECT_FALSE(challenges->IsRematch);
    EXPECT_EQ(challenges->SelectedEmailOrPhone, "+1 555");
    EXPECT_EQ(challenges->SelectedFriendName, "Bo");
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].ScreenName, ScreenName::ChallengeCreate);
    // The previous screen is the challenge list and not the inbox, although the tap came from
    // there.
    EXPECT_EQ(signals[0].PreviousScreenName, ScreenName::ChallengeList);

    // A goal notice without a leaderboard does nothing; a leaderboard notice opens it on its type and period.
    signals.clear();
    // Type 5 leads to a leaderboard in the table, but the false flag says this notice has none, so
    // no signal may be sent.
    inbox->Redirect(5, "a@b.c", "", "Al", false, 0, 0);
    EXPECT_TRUE(signals.empty());
    inbox->Redirect(3, "", "", "", true, 3, 2);
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].ScreenName, ScreenName::LeaderboardFilters);
    EXPECT_EQ(signals[0].PreviousScreenName, ScreenName::Notifications);
    // Type 3 and period 2 travel as the text "3,2".
    EXPECT_EQ(signals[0].Text, "3,2");
}

TEST_F(NotificationsTest, AnAnsweredChallengeFetchesTheListAgainOnlyWhenTheAnswerIsTaken) {
    Open();
    // Single and group challenges are answered on different routes, picked by the last argument.
    // Here the first is accepted by the server and the second refused.
    Server().Route("POST", "/api/challenge/respond", loopback::Answer::Json(R"({"message":"OK"})"));
    Server().Route("POST", "/api/challenge/respond_group", loopback::Answer::Json(R"({"error":"5","message":"no"})"));
    inbox->AcceptChallenge(7, 1, false);
    SettleFrames();
    auto answers = Server().RequestsTo("POST", "/api/challenge/respond");
    ASSERT_EQ(answers.size(), 1u);
    // Accepting sends status 1 and rejecting sends status 4.
    EXPECT_NE(answers[0].Body.find(R"("status":1)"), std::string::npos) << answers[0].Body;
    // One fetch came from opening and one from the answer that was taken. The refused one below
    // must leave the total at 2.
    EXPECT_EQ(Gets(), 2);

    inbox->RejectChallenge(8, 2, true);
    SettleFrames();
    answers = Server().RequestsTo("POST", "/api/challenge/respond_group");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].Body.find(R"("status":4)"), std::string::npos) << answers[0].Body;
    EXPECT_EQ(Gets(), 2);
}

class NotificationRowTest : public NotificationsTest {
protected:
    // The row is built directly under the canvas, outside the list, so the test decides when it is
    // filled and refilled.
    void SetUp() override {
        NotificationsTest::SetUp();
        row = AppNotificationItemView::Build("Row", Canvas());
        row->gameObject()->SetActive(true);
    }
    // Gives the group the picture addresses p0.png, p1.png and so on, as many as asked for; these
    // must match the routes a test sets.
    AppNotificationItem Group(int pictures) {
        AppNotificationItem item;
        item.Id = 9;
        item.GroupChallenge = true;
        for (int i = 0; i < pictures; ++i) item.GroupMemberUrls.push_back(BaseUrl() + "p" + std::to_string(i) + ".png");
        return item;
    }
    AppNotificationItemView* row = nullptr;
};

TEST_F(NotificationRowTest, AGroupRowShowsFourPicturesAndCountsTheRest) {
    for (int i = 0; i < 6; ++i) Server().Route("GET", "/p" + std::to_string(i) + ".png", loopback::Answer::Text(Png(3), "image/png"));
    row->Set(Group(6));
    EXPECT_EQ(row->Urls().size(), 4u);
    EXPECT_TRUE(Shown(row, AppNotificationItemView::MoreName));
    EXPECT_EQ(row->gameObject()->FindChild(AppNotificationItemView::MoreLabelName)->GetComponent<platform::Text>()->text(), "3");
    // The spinner shows as soon as the row is filled, before any frame has run, and goes once the
    // picture is in.
    EXPECT_TRUE(Shown(row, "Loader0"));
    SettleFrames();
    EXPECT_FALSE(Shown(row, "Loader0"));
    ASSERT_NE(row->GroupPicture(3)->texture(), nullptr);
    EXPECT_EQ(row->GroupPicture(3)->texture()->Width, 3);

    // The same row is filled again, so the marker left from six pictures must be cleared. Exactly
    // four still fit without it.
    row->Set(Group(4));
    EXPECT_FALSE(Shown(row, AppNotificationItemView::MoreName));
    EXPECT_FALSE(Shown(row, AppNotificationItemView::UserPictureName) && Shown(row, "UserFrame"));
}

TEST_F(NotificationRowTest, APictureThatArrivesAfterTheCellWasRefilledIsDropped) {
    // The 300 ms delay keeps both answers back until the row has been filled a second time.
    Server().Route("GET", "/late.png", loopback::Answer::Slow(loopback::Answer::Text(Png(5), "image/png"), 300));
    Server().Route("GET", "/late2.png", loopback::Answer::Slow(loopback::Answer::Text(Png(5), "image/png"), 300));
    AppNotificationItem first;
    first.Id = 1;
    first.ProfileUrl = BaseUrl() + "late.png";
    first.Challenger_Pic = BaseUrl() + "late2.png";
    // Refilled, before the pictures come, for a row that has none.
    AppNotificationItem second;
    second.Id = 2;
    // The step between the two fills lets the first requests go out. Without it the refill might
    // come before anything was asked for, and no late picture would exist to drop.
    row->Set(first);
    Step();
    row->Set(second);
    SettleFrames();
    // Shows that both pictures were really requested, so the empty textures below mean late
    // answers were dropped and not that nothing was loaded.
    EXPECT_EQ(Requests("GET", "/late.png"), 1);
    EXPECT_EQ(Requests("GET", "/late2.png"), 1);
    EXPECT_EQ(row->UserPicture()->texture(), nullptr);
    EXPECT_FALSE(Shown(row, AppNotificationItemView::UserPictureName));
    EXPECT_EQ(row->ChallengerPicture()->texture(), nullptr);
    EXPECT_FALSE(Shown(row, AppNotificationItemView::ChallengerPictureName));
    EXPECT_FALSE(Shown(row, AppNotificationItemView::LoaderName));
}

TEST_F(NotificationRowTest, AFailedPictureHidesTheSpinnerAndStaysHidden) {
    Server().Route("GET", "/gone.png", loopback::Answer::Json("{}", 404));
    AppNotificationItem item;
    item.ProfileUrl = BaseUrl() + "gone.png";
    row->Set(item);
    // The spinner must be up while the request is open, or its absence after the 404 would prove
    // nothing.
    EXPECT_TRUE(Shown(row, AppNotificationItemView::LoaderName));
    SettleFrames();
    EXPECT_FALSE(Shown(row, AppNotificationItemView::LoaderName));
    EXPECT_FALSE(Shown(row, AppNotificationItemView::UserPictureName));
}

} // namespace
