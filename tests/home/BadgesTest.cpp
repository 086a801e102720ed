/*
 * Tests the badge grid from the server's list to the buttons, their pictures and the details
 * popup. The main fixture serves a list of five badges and their pictures, then loads the scene;
 * Open navigates to the grid and waits for the answers. New badges open the popup by themselves,
 * so a test that wants to tap a button first closes those of badges 1 and 3. The last tests
 * replace the list with a failing, a huge or the demo one.
 */
#include "BadgesFixture.h"

#include "platform/base/Log.h"
#include "loopback/DemoServer.h"
#include "platform/base/Content.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/screens/Loading.h"
#include "shell/helpers/PictureCache.h"

#include <gmock/gmock.h>

using namespace badgescreens;
using ::testing::Contains;

namespace {

// The badge grid on a back end that lists five badges: two of them new, one locked, one whose
// picture is missing.
class BadgeGrid : public BadgesFixture {
protected:
    // The pictures are served first because ListAnswer writes their addresses into the list, and
    // the list is routed before the scene opens. The address in missing gets no route, so its
    // download fails.
    void SetUp() override {
        BadgesFixture::SetUp();
        first = ServePicture("first.png", 10);
        third = ServePicture("third.png", 30);
        fifth = ServePicture("fifth.png", 50);
        missing = UrlOf("pictures/missing.png");
        Server().Route("POST", "/api/badges/user_badges", loopback::Answer::Json(ListAnswer()));
        OpenMainScene();
        grid = ScreenOf<Badges>(ScreenName::Badges);
    }

    // Status 0 makes a badge locked and new 1 makes it open by itself. Titles are put into the
    // JSON unescaped, so they must hold no quotes or backslashes.
    std::string ListAnswer() const {
        auto row = [](int id, const std::string& title, const std::string& image, int status, int isNew, int times) {
            return R"({"id":)" + std::to_string(id) + R"(,"title":")" + title + R"(","description":")" + title +
                   R"( text","type":1,"image":")" + image + R"(","status":)" + std::to_string(status) +
                   R"(,"new":)" + std::to_string(isNew) + R"(,"times_earned":)" + std::to_string(times) + "}";
        };
        return R"({"message":"Badges","badges":[)" + row(1, "First", first, 1, 1, 3) + "," +
               row(2, "Locked", "", 0, 0, 0) + "," + row(3, "Third", third, 1, 1, 0) + "," +
               row(4, "Missing", missing, 1, 0, 1) + "," + row(5, "Fifth", fifth, 1, 0, 2) + "]}";
    }

    // Can be called again in the same test to load the list anew. The screen given as from is the
    // one Back returns to.
    void Open(ScreenName from = ScreenName::Settings) {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::Badges;
        signal.PreviousScreenName = from;
        signal.IsForced = true;
        Bus().Fire(signal);
        Arrive();
    }
    // Finds a button by the id in its object's name, not by its position, and gives null when the
    // grid has no such badge.
    BadgeButton* ButtonOf(int id) const {
        auto* view = grid->_badgeButtonContainer->FindChild(Badges::ButtonPrefix + std::to_string(id));
        return view ? view->GetComponent<BadgeButton>() : nullptr;
    }
    // The id must be in the grid, as the button is used without a null check.
    platform::GameObject* PartOf(int id, const std::string& path) const {
        return ButtonOf(id)->gameObject()->FindChild(path);
    }
    // Closes one badge only. After badge 1 the popup is open again with badge 3, so tests run
    // PoppedIn and call this a second time.
    void CloseDetails() {
        grid->DetailsPopup()->_fullscreenButton->Click();
        RunSeconds(ClosedAfter);
    }
    bool LoadingShown() const { return grid->LoadingScreen->gameObject()->activeSelf(); }

    std::string first, third, fifth, missing;
    Badges* grid = nullptr;
};

// Badges 1 and 3 are marked new, so the popup goes from First straight to Third, past the locked
// badge between them, and then stays closed.
TEST_F(BadgeGrid, ShowsEveryListedBadgeInOrderAndTheNewOnesOneAfterAnother) {
    Open();
    EXPECT_EQ(Requests("POST", "/api/badges/user_badges"), 1);
    EXPECT_THAT(_analytics->Events, Contains("badges_screen"));
    EXPECT_FALSE(LoadingShown());
    ASSERT_EQ(grid->Buttons().size(), 5u);
    for (int id = 1; id <= 5; ++id) {
        ASSERT_NE(ButtonOf(id), nullptr) << id;
        EXPECT_EQ(grid->Buttons()[id - 1]->Id, id);
    }
    EXPECT_EQ(ButtonOf(3)->_badgeNameLabel->text(), "Third");

    BadgesDetails* popup = grid->DetailsPopup();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(HeaderOf(popup), "First");
    EXPECT_EQ(PanelLocal(popup), glm::vec3(0.0f));
    RunSeconds(PoppedIn);
    CloseDetails();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(HeaderOf(popup), "Third");
    RunSeconds(PoppedIn);
    CloseDetails();
    EXPECT_FALSE(popup->IsOpen());
    RunSeconds(2.0f);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(BadgeGrid, ButtonsShowTheCountOfUnlockedBadgesEarnedAndALockInsteadOfAPicture) {
    Open();
    struct Case {
        int id;
        bool countShown;
        std::string count;
        bool locked;
    };
    // Badge 3 is unlocked but earned 0 times, so it shows neither a count nor a lock. Badges 1 and
    // 5 show their counts, 3 and 2.
    for (const Case& c : {Case{1, true, "3", false}, Case{2, false, "", true}, Case{3, false, "", false},
                          Case{5, true, "2", false}}) {
        SCOPED_TRACE(c.id);
        BadgeButton* button = ButtonOf(c.id);
        EXPECT_EQ(Shows(button->_timesEarnContainer), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(button->_timesEarnLabel->text(), c.count);
        }
        EXPECT_EQ(Shows(button->_lock), c.locked);
        EXPECT_EQ(Shows(PartOf(c.id, BadgeButton::PictureName)), !c.locked);
    }
}

TEST_F(BadgeGrid, PicturesAreDownloadedOnceAndCachedAsBase64PngThenReadFromTheCache) {
    Open();
    EXPECT_EQ(RedOf(ButtonOf(1)->_image.Get()), 10);
    EXPECT_EQ(RedOf(ButtonOf(5)->_image.Get()), 50);
    EXPECT_EQ(RedOf(ButtonOf(4)->_image.Get()), 0); // its download failed: no picture
    EXPECT_EQ(RedOf(ButtonOf(2)->_image.Get()), 0); // locked: none asked for
    // The key is the badge id followed directly by the picture's address.
    EXPECT_TRUE(platform::PlayerPrefs::HasKey("1" + first));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("4" + missing));
    const int firstDownloads = Requests("GET", "/pictures/first.png");
    // Badge 1 is new, so its button and its popup may both ask for the picture. The exact number
    // is left open and only has to stay the same on the second visit; badge 5 opens no popup and
    // is asked for once.
    EXPECT_GE(firstDownloads, 1);

    RunSeconds(PoppedIn);
    CloseDetails();
    RunSeconds(PoppedIn);
    CloseDetails();
    Open();
    ASSERT_EQ(grid->_badgeButtonContainer->childCount(), 5); // the first visit's buttons are gone
    EXPECT_EQ(RedOf(ButtonOf(1)->_image.Get()), 10);
    // The second visit shows the same red value without a new request, so the picture came from
    // the cache.
    EXPECT_EQ(Requests("GET", "/pictures/first.png"), firstDownloads);
    EXPECT_EQ(Requests("GET", "/pictures/fifth.png"), 1);
    EXPECT_EQ(Requests("GET", "/pictures/missing.png"), 2); // nothing cached, so asked again
}

TEST_F(BadgeGrid, ALockedBadgeFliesOutOfItsButtonWithTheLockedPictureAndFliesBackOnOk) {
    Open();
    // Both new badges are closed first, so that the popup is free for the tapped one.
    RunSeconds(PoppedIn);
    CloseDetails();
    RunSeconds(PoppedIn);
    CloseDetails();

    BadgeButton* locked = ButtonOf(2);
    // Taken before the tap: the panel has to start at this place and be back there after closing.
    const glm::vec3 home = locked->transform()->position();
    ASSERT_TRUE(locked->GetComponent<platform::Button>()->Click());
    BadgesDetails* popup = grid->DetailsPopup();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(HeaderOf(popup), "Locked");
    EXPECT_FLOAT_EQ(PanelPosition(popup).x, home.x);
    EXPECT_FLOAT_EQ(PanelPosition(popup).y, home.y);
    // The locked badge has no picture address, so the popup falls back on its own locked texture.
    EXPECT_EQ(popup->_image->texture(), popup->_lockedTexture);
    EXPECT_TRUE(Shows(popup->_okButton));
    EXPECT_FALSE(Shows(popup->_shareButton));
    EXPECT_TRUE(Shows(popup->_lockedBadge));
    EXPECT_FALSE(Shows(popup->_badgeParent));

    RunSeconds(PoppedIn);
    EXPECT_EQ(PanelLocal(popup), glm::vec3(0.0f)); // flown in
    // The stars stay at scale zero for a locked badge, even after the time in which a won one has
    // popped in.
    for (auto& star : popup->_stars) EXPECT_EQ(star->transform()->localScale(), glm::vec3(0.0f));

    ASSERT_TRUE(popup->_okButton->Click());
    RunSeconds(0.4f + ClosedAfter); // press bounce, then the scale-out
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PanelPosition(popup).x, home.x);
    EXPECT_FLOAT_EQ(PanelPosition(popup).y, home.y);
}

TEST_F(BadgeGrid, AFailedListShowsTheMessageAndKeepsTheButtonsItHad) {
    Open();
    // Replaces the good list after the first visit, so the second Open fails while the grid still
    // holds five buttons.
    Server().Route("POST", "/api/badges/user_badges",
                   loopback::Answer::Json(R"({"error":"500","message":"Badges are resting"})"));
    Open();
    EXPECT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->Message(), "Badges are resting");
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(grid->Buttons().size(), 5u);
}

TEST_F(BadgeGrid, BackReturnsToTheScreenItCameFrom) {
    Open(ScreenName::Profile);
    // Open's own signal was recorded as well; without this the list would hold two.
    signals.clear();
    grid->OnBackClicked();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].ScreenName, ScreenName::Profile);
}

TEST_F(BadgeGrid, AListOfAHundredThousandBadgesKeepsTheFirstThousandAndSaysSo) {
    std::string rows;
    // The ids run from 1, so button 1000 is the last one kept and 1001 the first left out. The
    // rows are locked and not marked new, so no popup opens by itself before the tap at the end.
    for (int id = 1; id <= 100000; ++id)
        rows += (id > 1 ? "," : "") + (R"({"id":)" + std::to_string(id) + R"(,"title":"B)" + std::to_string(id) + R"(","status":0})");
    Server().Route("POST", "/api/badges/user_badges", loopback::Answer::Json(R"({"badges":[)" + rows + "]}"));
    // Has to exist before Open, as the line is logged while the answer is read.
    platform::LogCapture log;
    Open();
    EXPECT_EQ(grid->Buttons().size(), 1000u);
    ASSERT_NE(ButtonOf(1000), nullptr);
    EXPECT_EQ(ButtonOf(1001), nullptr);
    EXPECT_TRUE(log.Contains("the answer lists 100000 badges; 1000 are kept and 99000 left out"));
    EXPECT_FALSE(LoadingShown());
    // The grid still works: the last kept badge opens its details.
    ASSERT_TRUE(ButtonOf(1000)->GetComponent<platform::Button>()->Click());
    EXPECT_TRUE(grid->DetailsPopup()->IsOpen());
    EXPECT_EQ(HeaderOf(grid->DetailsPopup()), "B1000");
}

// Past the reader's own bound for one array the line still gives the number the answer listed.
TEST_F(BadgeGrid, AListOfAMillionBadgesStillTellsHowManyWereListed) {
    // One "{}" and 999999 times ",{}" make exactly 1000000 entries in about three million
    // characters. They carry no ids, so the test counts the buttons instead of looking them up.
    std::string rows = "{}";
    for (int id = 2; id <= 1000000; ++id) rows += ",{}";
    Server().Route("POST", "/api/badges/user_badges", loopback::Answer::Json(R"({"badges":[)" + rows + "]}"));
    platform::LogCapture log;
    Open();
    EXPECT_EQ(grid->Buttons().size(), 1000u);
    EXPECT_TRUE(log.Contains("the answer lists 1000000 badges; 1000 are kept and 999000 left out"));
}

// The demo back end's badge list fills the grid.
class DemoBadgeGrid : public BadgesFixture {};

TEST_F(DemoBadgeGrid, TheDemoListFillsTheGrid) {
    // Stops the test if no demo route was loaded, since the grid would then have no list to show.
    ASSERT_GT(loopback::DemoServer::LoadRoutes(Server(), platform::Content::Path("demo")), 0);
    OpenMainScene();
    Navigate(ScreenName::Badges);
    Arrive();
    auto* grid = ScreenOf<Badges>(ScreenName::Badges);
    EXPECT_FALSE(Error()->IsUp());
    ASSERT_EQ(grid->Buttons().size(), 3u);
    EXPECT_EQ(grid->Buttons()[0]->_badgeNameLabel->text(), "First Stretch");
    EXPECT_TRUE(Shows(grid->Buttons()[1]->_lock));
    // A badge marked new would have opened the popup on arrival, so the demo list must hold none.
    EXPECT_FALSE(grid->DetailsPopup()->IsOpen());
}

} // namespace
