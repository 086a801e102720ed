/*
 * Drives the leaderboard popup in a real scene against a loopback server and checks what it puts
 * on screen. ShowWith sets both answers, the top ten and the categories, then opens the popup from
 * the home screen and lets requests and frames finish. Rows and CategoryRows then read the built
 * list items back, and the tests compare their texts, medals, frames and pictures. Other cases
 * cover paging, a failed second answer, odd placements, and very long names or lists. The popup
 * and the recorded screen signals are shared by the fixture, so a test that shows the popup twice
 * sees state from the first time.
 */
#include "LeaderboardSceneFixture.h"

#include "platform/base/Log.h"
#include "challenges/Leaderboard.h"
#include "challenges/LeaderboardCategoryItem.h"
#include "challenges/LeaderboardMember.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/media/PictureCodec.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/console/TextDisplay.h"
#include "shell/screens/Loading.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using ::testing::ElementsAre;

namespace {

constexpr const char* TopTenPath = "/api/leaderboard/consecutive_days_top_ten";
constexpr const char* CategoriesPath = "/api/leaderboard/consecutive_days_percentage";

// Legend has a null max, which the popup shows as an open range, "60+", while Starter reads "1-6".
// Total sits beside the categories in the same object but must not become a row, so this answer
// gives two rows.
const char* Categories = R"({"leaderboard":{"Total":10,"Starter":{"percentage":"46"},"Legend":{"percentage":"6"},
  "current_user":"Legend"},"meta":[{"name":"Starter","min":1,"max":6},{"name":"Legend","min":60,"max":null}]})";

class LeaderboardTest : public LeaderboardSceneFixture {
protected:
    // The screen is registered before the scene opens and looked up only afterwards. A failed
    // ASSERT here keeps the test body from running, so the tests can use popup without a null
    // check of their own.
    void SetUp() override {
        LeaderboardSceneFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::Leaderboard});
        OpenScene();
        popup = ScreenOf<Leaderboard>(ScreenName::Leaderboard);
        ASSERT_NE(popup, nullptr);
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }

    // Ten streaks, the user fourth.
    static std::string TopTen() {
        std::string rows;
        // Days fall as the rank grows, 50 minus the rank, so the user at rank 4 has 46 days. Other
        // names are U plus the rank, which lets a test find a row by its name.
        for (int rank = 1; rank <= 10; ++rank)
            rows += (rank > 1 ? "," : "") + Entry(rank, rank == 4 ? "Me" : "U" + std::to_string(rank), 50 - rank, rank == 4, "days");
        return "{\"leaderboard\":[" + rows + "]}";
    }

    // Routes must be in place before the screen opens. A test may call this again with other
    // answers, because a later route for the same path takes over from the earlier one.
    void ShowWith(const std::string& topTen, const std::string& categories) {
        Server().Route("GET", TopTenPath, loopback::Answer::Json(topTen));
        Server().Route("GET", CategoriesPath, loopback::Answer::Json(categories));
        Open(ScreenName::Leaderboard, ScreenName::Home);
        Settle();
        Step();
    }

    // Destroyed rows are left out, so a second showing is counted by its new rows alone. The order
    // is that of the children under the parent, and the tests rely on it when they index by
    // position.
    std::vector<LeaderboardMember*> Rows() const {
        std::vector<LeaderboardMember*> rows;
        for (auto* row : popup->_leaderboardMemberParent->GetComponentsInChildren<LeaderboardMember>(true))
            if (!row->gameObject()->IsDestroyed()) rows.push_back(row);
        return rows;
    }
    std::vector<LeaderboardCategoryItem*> CategoryRows() const {
        std::vector<LeaderboardCategoryItem*> rows;
        for (auto* row : popup->_categoryItemParent->GetComponentsInChildren<LeaderboardCategoryItem>(true))
            if (!row->gameObject()->IsDestroyed()) rows.push_back(row);
        return rows;
    }
    // A popup without a loading screen counts as not loading. The check is on the whole hierarchy,
    // so a hidden parent also reads as not loading.
    bool Loading() const { return popup->LoadingScreen && popup->LoadingScreen->gameObject()->activeInHierarchy(); }

    Leaderboard* popup = nullptr;
    std::vector<GoToScreenSignal> signals;
};

TEST_F(LeaderboardTest, TopTenWithTheUserFourthShowsMedalsAndTheFrame) {
    ShowWith(TopTen(), Categories);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 10u);
    // Indexes start at 0 and ranks at 1: rows 0 to 2 carry medals, and row 3, the user's, carries
    // the red frame.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rows[i]->_rankText->text(), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->_rankImage->gameObject()->activeSelf(), i < 3) << "row " << i;
        EXPECT_EQ(rows[i]->_redFrame->gameObject()->activeSelf(), i == 3) << "row " << i;
    }
    EXPECT_EQ(rows[0]->_rankImage->spriteName(), "Medal1");
    // Row 2 is the last with a medal and has a bold name; row 3 is the first without one and has a
    // plain name.
    EXPECT_TRUE(rows[2]->_nameText->bold());
    EXPECT_FALSE(rows[3]->_nameText->bold());
    // The user is fourth, so 50 - 4 gives 46 days.
    EXPECT_EQ(rows[3]->_daysText->text(), "46");
    EXPECT_THAT(_analytics->Events, ElementsAre("leaderboard_popup_screen"));
}

TEST_F(LeaderboardTest, CategoriesShowTheirRangesSharesAndTheUsersRange) {
    ShowWith(TopTen(), Categories);
    const auto rows = CategoryRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_categoryName->text(), "Starter");
    EXPECT_EQ(rows[0]->_categoryDays->text(), "1-6");
    EXPECT_EQ(rows[0]->_categoryPercent->text(), "46%");
    EXPECT_EQ(rows[1]->_categoryDays->text(), "60+");
    // Only the alpha tells the user's category apart: fully transparent for Starter, 25 of 255 for
    // Legend, which the answer names as current_user.
    EXPECT_FLOAT_EQ(rows[0]->_backgroundColor->color().a, 0.0f);
    EXPECT_FLOAT_EQ(rows[1]->_backgroundColor->color().a, 25.0f / 255.0f);
    EXPECT_EQ(popup->_userCategory->text(), "Legend");
    EXPECT_EQ(popup->PagingButtons(), 2u);
    EXPECT_FALSE(Loading());
}

TEST_F(LeaderboardTest, FailedCategoriesHideThePagingAndKeepTheFirstPage) {
    // An answer with errors in place of the leaderboard counts as a failed request, while the top
    // ten arrives as usual.
    ShowWith(TopTen(), R"({"errors":{"message":"down"}})");
    EXPECT_EQ(Rows().size(), 10u) << "the top ten still shows";
    EXPECT_FALSE(popup->_paggingButton1->gameObject()->activeSelf());
    EXPECT_FALSE(Loading()) << "both answers are in, whatever their outcome";
    // OnSwipe(false) moves one page forward when there is a second page. With the categories
    // missing it must leave page 0 showing.
    popup->OnSwipe(false);
    EXPECT_EQ(popup->CurrentPage(), 0);
    EXPECT_TRUE(popup->_leaderboards[0]->activeSelf());
}

TEST_F(LeaderboardTest, SwipesStepBetweenThePagesAndTheNextShowingOpensOnTheLastOne) {
    // Both answers succeed here, so there are two pages, index 0 for the top ten and index 1 for
    // the categories.
    ShowWith(TopTen(), Categories);
    popup->OnSwipe(false);
    EXPECT_EQ(popup->CurrentPage(), 1);
    EXPECT_TRUE(popup->_leaderboards[1]->activeSelf());
    EXPECT_FALSE(popup->_leaderboards[0]->activeSelf());
    EXPECT_TRUE(popup->_paggingButton2->gameObject()->FindChild("on")->activeSelf());
    EXPECT_FALSE(popup->_paggingButton1->gameObject()->FindChild("on")->activeSelf());
    // A person reading the screen tells the current page's mark from the other.
    Step();
    const std::string shown = platform::TextDisplay::RenderView("Leaderboard").value_or("");
    EXPECT_THAT(shown, testing::HasSubstr("[Page1] \"Page 1\"\n  <off: other_page>\n  [Page2] \"Page 2\"\n  <on: current_page>\n"));
    popup->OnSwipe(false);
    EXPECT_EQ(popup->CurrentPage(), 1) << "no third page";
    popup->OnBackClicked();
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.back().ScreenName, ScreenName::Home);
    EXPECT_EQ(signals.back().PreviousScreenName, ScreenName::Leaderboard);
    Step();
    // The popup was left on page 1 and must come back on it. The rows of the first showing have to
    // be gone by now, or the count would be 20.
    ShowWith(TopTen(), Categories);
    EXPECT_TRUE(popup->_leaderboards[1]->activeSelf());
    EXPECT_EQ(Rows().size(), 10u) << "rebuilt, not added to";
    EXPECT_EQ(CategoryRows().size(), 2u);
}

// Placements a hostile back end may send, for another entry (second) or the user's own (fourth).
struct HostilePlacement {
    const char* placement; // as written in the answer
    bool self;
    const char* rank;      // the row's rank text; empty: no number
    std::size_t rows;
};

// Both ends of the 32-bit range are tried, and 1e12, which does not fit in an int. The largest int
// is a valid rank and keeps its number. The plain 2 is the ordinary case to compare with.
const HostilePlacement hostilePlacements[] = {
    {"-2147483648", false, "", 10},
    {"-1", false, "", 10},
    {"0", false, "", 10},
    {"2147483647", false, "2147483647", 10},
    {"1e12", false, "", 10},
    {"2", false, "2", 10},
    // Unranked, the user leaves the top ten: eight others, the gap row and the user's own row.
    {"-2147483648", true, "", 10},
    {"-1", true, "", 10},
    {"2147483647", true, "2147483647", 10},
};

TEST_F(LeaderboardTest, PlacementsOutsideTheRanksShowNoNumberAndNeverOverflow) {
    for (const HostilePlacement& c : hostilePlacements) {
        // All cases run inside one test, so the trace names the placement and whose row it was
        // when a check fails.
        SCOPED_TRACE(std::string(c.placement) + (c.self ? " (self)" : " (other)"));
        // Rank 4 is the user's entry and rank 2 belongs to U2. Only that entry gets the odd
        // placement; the other nine keep their own rank.
        const int hostileRank = c.self ? 4 : 2;
        std::string rows;
        for (int rank = 1; rank <= 10; ++rank) {
            // The placement goes into the JSON without quotes, so 1e12 reaches the parser as a
            // number and not as text.
            const std::string placement = rank == hostileRank ? c.placement : std::to_string(rank);
            rows += std::string(rank > 1 ? "," : "") + "{\"placement\":" + placement + ",\"user\":\"" +
                    (rank == 4 ? "Me" : "U" + std::to_string(rank)) + "\",\"pic\":\"p.png\",\"days\":" +
                    std::to_string(50 - rank) + ",\"is_self\":" + (rank == 4 ? "true" : "false") + "}";
        }
        ShowWith("{\"leaderboard\":[" + rows + "]}", Categories);
        const auto shown = Rows();
        ASSERT_EQ(shown.size(), c.rows);
        // Searched by name, since an odd placement can move the row away from its usual position.
        const auto hostile = std::find_if(shown.begin(), shown.end(), [&](LeaderboardMember* row) {
            return row->_nameText->text() == (c.self ? "Me" : "U2");
        });
        ASSERT_NE(hostile, shown.end());
        EXPECT_EQ((*hostile)->_rankText->text(), c.rank);
        // Of the placements in the table only 2 falls within the medal ranks, so a medal on any
        // other case means a bad number was taken for a top rank.
        EXPECT_EQ((*hostile)->_rankImage->gameObject()->activeSelf(), std::string(c.rank) == "2");
        EXPECT_EQ(shown[0]->_rankText->text(), "1") << "the other rows keep their ranks";
        // Closes the popup and runs a frame, so the next case begins with a new showing.
        popup->OnBackClicked();
        Step();
    }
}

TEST_F(LeaderboardTest, AMegabyteNameShowsItsFirstThousandCharacters) {
    std::string rows;
    // Each name is one letter repeated 1 << 20 = 1048576 times, 'a' plus the rank, so rank 1 is
    // all 'b'. Cutting at 1000 leaves out 1047576 bytes, the figure the log line must give.
    for (int rank = 1; rank <= 7; ++rank)
        rows += std::string(rank > 1 ? "," : "") + "{\"placement\":" + std::to_string(rank) + ",\"user\":\"" +
                std::string(1 << 20, static_cast<char>('a' + rank)) + "\",\"pic\":\"p.png\",\"days\":" +
                std::to_string(50 - rank) + ",\"is_self\":" + (rank == 4 ? "true" : "false") + "}";
    // Capturing starts before the popup opens, because the line is logged while the answer is
    // read.
    platform::LogCapture log;
    ShowWith("{\"leaderboard\":[" + rows + "]}", Categories);
    const auto shown = Rows();
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0]->_nameText->text(), std::string(1000, 'b'));
    EXPECT_EQ(shown[3]->_rankText->text(), "4");
    EXPECT_TRUE(log.Contains("the answer's leaderboard name has 1048576 bytes; the first 1000 are kept and 1047576 left out"));
}

TEST_F(LeaderboardTest, ABoardOfAHundredThousandRowsKeepsTheTopOnesAndTheUsersOwn) {
    std::string rows;
    // The user stands at rank 50000, far beyond the rows that are kept, so the own row survives
    // only if it is picked out separately.
    for (int rank = 1; rank <= 100000; ++rank)
        rows += (rank > 1 ? "," : "") + Entry(rank, rank == 50000 ? "Me" : "U" + std::to_string(rank), 3, rank == 50000, "days");
    platform::LogCapture log;
    ShowWith("{\"leaderboard\":[" + rows + "]}", Categories);
    // The first 1000 rows and the user's own make 1001, which leaves 98999 of the 100000 out.
    EXPECT_EQ(Project().Resolve<LeaderboardsData>()->Members.size(), 1001u);
    EXPECT_TRUE(log.Contains("the answer lists 100000 leaderboard rows; 1001 are kept and 98999 left out"));
    const auto shown = Rows();
    ASSERT_EQ(shown.size(), 10u) << "eight others, the gap row and the user's own";
    EXPECT_EQ(shown[0]->_nameText->text(), "U1");
    // With U1 first, the eight others fill indexes 0 to 7, the gap row is 8 and the user is 9,
    // still with the true rank 50000.
    EXPECT_EQ(shown[9]->_nameText->text(), "Me");
    EXPECT_EQ(shown[9]->_rankText->text(), "50000");
}

TEST_F(LeaderboardTest, PicturesThatArriveShowAndOthersStayHidden) {
    // A 12 by 12 picture with four bytes per pixel, 576 bytes in all. The width of 12 is checked
    // later to show that this very picture arrived.
    platform::Picture picture;
    picture.Width = picture.Height = 12;
    picture.Pixels.assign(12 * 12 * 4, 255);
    const auto png = platform::PictureCodec::EncodePng(picture);
    // The connector puts the media base address in front of each picture name.
    Server().Route("GET", "/media/U1.png", loopback::Answer::Text(std::string(png.begin(), png.end()), "image/png"));
    ShowWith(TopTen(), Categories);
    // Pictures come after the rows, so this waits for the first one. Rows() is read again on every
    // try, and no row pointer is held while frames run.
    ASSERT_TRUE(testsupport::PumpUntil([this] { return Rows()[0]->_iconImage->gameObject()->activeSelf(); }));
    Settle();
    const auto rows = Rows();
    EXPECT_FALSE(rows[0]->_loader->activeSelf());
    ASSERT_TRUE(rows[0]->_iconImage->texture());
    EXPECT_EQ(rows[0]->_iconImage->texture()->Width, 12);
    EXPECT_FALSE(rows[1]->_iconImage->gameObject()->activeSelf()) << "a picture that is not served stays hidden";
}

} // namespace
