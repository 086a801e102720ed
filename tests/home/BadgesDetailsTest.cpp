/*
 * Drives the badge details popup on its own, without the badge grid. The base fixture opens the
 * main scene, builds one popup on its canvas and keeps the BadgesData that holds the won badges. A
 * test either fills WonBadges and calls ShowWonBadges, or activates the popup and calls Init
 * itself, then clicks buttons and runs time on to reach the next state. The sharing tests add a
 * fixed screen size and coloured stripes, so that the pixels of the shared picture tell which part
 * of the screen was captured.
 */
#include "BadgesFixture.h"

#include "platform/locale/Localization.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Screen.h"
#include "platform/services/HeadlessSessionRecording.h"
#include "platform/services/HeadlessShareSheet.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TempCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/helpers/PictureCache.h"
#include "shell/effects/StarScaleInScaleOut.h"
#include "shell/model/Strings.h"

#include <gmock/gmock.h>

using namespace badgescreens;
using ::testing::Contains;

namespace {

// The description is derived from the title, so "Early Bird" gives "Early Bird won" and a test can
// tell that header and text come from the same badge.
Badge Won(int id, const std::string& title, const std::string& image = "") {
    Badge badge;
    badge.Id = id;
    badge.Title = title;
    badge.Description = title + " won";
    badge.ImagePath = image;
    return badge;
}

// A details popup held by a plain view of the main scene, as the player, goal, profile and
// settings screens hold theirs.
class BadgeDetailsPopup : public BadgesFixture {
protected:
    // The order matters: BadgesData is resolved from the project that OpenMainScene builds, and
    // the popup needs the canvas of the loaded scene.
    void SetUp() override {
        BadgesFixture::SetUp();
        OpenMainScene();
        badgesData = Project().Resolve<BadgesData>();
        popup = BadgesDetails::Build(ShellSceneFixture::Canvas());
    }

    // Runs past the whole scale-out, so when another won badge is waiting, the popup is already
    // open again with that badge on return.
    void CloseFromTheBackdrop() {
        popup->_fullscreenButton->Click();
        RunSeconds(ClosedAfter);
    }

    // The same object is handed to ShowWonBadges, so a test sees the popup take badges out of
    // WonBadges and can add more while one is shown.
    std::shared_ptr<BadgesData> badgesData;
    BadgesDetails* popup = nullptr;
};

TEST_F(BadgeDetailsPopup, StartsHidden) {
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->IsOpen());
}

// The callback must run once, after the last badge has closed: goneOn stays 0 between the two
// badges, becomes 1 when the second closes, and is still 1 two seconds later.
TEST_F(BadgeDetailsPopup, TwoWonBadgesOpenInTurnEachLeavingTheListAsItShowsThenTheCallerGoesOn) {
    badgesData->WonBadges = {Won(7, "Early Bird"), Won(8, "Night Owl")};
    int goneOn = 0;
    popup->ShowWonBadges(badgesData, [&] { ++goneOn; });

    EXPECT_TRUE(Shows(popup->gameObject()));
    EXPECT_EQ(HeaderOf(popup), "Early Bird");
    EXPECT_EQ(popup->_description->text(), "Early Bird won");
    // The first badge leaves the list when it is shown, not when it is closed, so only badge 8 is
    // left here.
    ASSERT_EQ(badgesData->WonBadges.size(), 1u);
    EXPECT_EQ(badgesData->WonBadges[0].Id, 8);
    // A won badge has no grid button to fly from, is shown unlocked and can be shared.
    EXPECT_EQ(PanelLocal(popup), glm::vec3(0.0f));
    EXPECT_TRUE(Shows(popup->_shareButton));
    EXPECT_FALSE(Shows(popup->_okButton));

    RunSeconds(PoppedIn);
    // Both clicks land before any time passes. If the second one counted, Night Owl would be
    // skipped or closed, and the header and IsOpen checks below would fail.
    popup->_fullscreenButton->Click();
    popup->_fullscreenButton->Click(); // a second tap while it closes moves on no further
    RunSeconds(ClosedAfter);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(HeaderOf(popup), "Night Owl");
    EXPECT_TRUE(badgesData->WonBadges.empty());
    EXPECT_EQ(goneOn, 0);

    RunSeconds(PoppedIn);
    CloseFromTheBackdrop();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(goneOn, 1);
    RunSeconds(2.0f);
    EXPECT_EQ(goneOn, 1);
}

// With an empty list the callback runs inside ShowWonBadges itself: no time is run before the
// check. A caller must be ready for that.
TEST_F(BadgeDetailsPopup, NoWonBadgeGoesOnAtOnceWithoutOpening) {
    int goneOn = 0;
    popup->ShowWonBadges(badgesData, [&] { ++goneOn; });
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(BadgeDetailsPopup, ABadgeWonWhileOneIsShownComesNextInTheSameTurn) {
    badgesData->WonBadges = {Won(7, "Early Bird")};
    int goneOn = 0;
    popup->ShowWonBadges(badgesData, [&] { ++goneOn; });
    // Early Bird has already left the list, so Streak is its only entry now. It is shown only if
    // the popup looks at the shared list again on closing instead of working from a copy made at
    // the start.
    badgesData->WonBadges.push_back(Won(9, "Streak"));
    RunSeconds(PoppedIn);
    CloseFromTheBackdrop();
    EXPECT_EQ(HeaderOf(popup), "Streak");
    EXPECT_EQ(goneOn, 0);
}

// Steps of the first opening that are still due must not reach the closing popup or the next
// badge. A leftover one could show the backdrop too early or leave the panel at a scale other than
// 1.
TEST_F(BadgeDetailsPopup, ClosedWhileItStillOpensTheNextBadgeOpensWholeAndUntouched) {
    badgesData->WonBadges = {Won(7, "Early Bird"), Won(8, "Night Owl")};
    popup->ShowWonBadges(badgesData, nullptr);
    RunSeconds(0.2f); // still scaling in
    popup->_fullscreenButton->Click();
    // This brings the time since opening to 0.55 seconds, with the close begun at 0.2.
    RunSeconds(0.35f); // the opening's bounce would have come
    EXPECT_FALSE(Shows(popup->_blur));
    RunSeconds(ClosedAfter);
    ASSERT_EQ(HeaderOf(popup), "Night Owl");
    RunSeconds(PoppedIn);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(Shows(popup->_blur));
    EXPECT_EQ(popup->_animation->transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(BadgeDetailsPopup, StarsTwinkleAndTheBackdropShowsOnlyOnceTheBounceBegins) {
    // Init is called without ShowWonBadges here, so the test activates the popup itself. Shows
    // looks at the whole hierarchy and would report every part of an inactive popup as hidden.
    popup->gameObject()->SetActive(true);
    popup->Init("Early Bird", "text", 7, "", false, "ignored", nullptr);
    EXPECT_FALSE(Shows(popup->_blur));
    for (auto& star : popup->_stars) EXPECT_EQ(star->transform()->localScale(), glm::vec3(0.0f));
    RunSeconds(PopUpInOutAnimation::ScaleTime + 0.1f);
    EXPECT_TRUE(Shows(popup->_blur));
    RunSeconds(0.3f);
    // One star above zero is enough, as the stars need not grow at the same moment.
    bool twinkling = false;
    for (auto& star : popup->_stars) twinkling = twinkling || star->transform()->localScale().x > 0.0f;
    EXPECT_TRUE(twinkling);
}

TEST_F(BadgeDetailsPopup, PictureComesFromTheCacheElseFromItsAddressAndIsThenCached) {
    const std::string cachedUrl = ServePicture("cached.png", 40);
    // The cache holds a picture with red 90 while the server offers red 40 at the same address, so
    // the value read below tells which of the two was used.
    ASSERT_TRUE(PictureCache::Write(7, cachedUrl, Plain(90)));
    popup->gameObject()->SetActive(true);
    popup->Init("Early Bird", "text", 7, cachedUrl, false, "", nullptr);
    // No time has passed since Init, so a cached picture has to be there at once.
    EXPECT_TRUE(Shows(popup->_image));
    EXPECT_EQ(RedOf(popup->_image.Get()), 90);
    // Gives a request that should not have been made the time to reach the server before the
    // requests are counted.
    Arrive();
    EXPECT_EQ(Requests("GET", "/pictures/cached.png"), 0);

    const std::string freshUrl = ServePicture("fresh.png", 60);
    popup->Init("Night Owl", "text", 8, freshUrl, false, "", nullptr);
    EXPECT_FALSE(Shows(popup->_image)); // hidden while it downloads
    Arrive();
    EXPECT_TRUE(Shows(popup->_image));
    EXPECT_EQ(RedOf(popup->_image.Get()), 60);
    // The entry is looked up by badge id and address together, the same pair that Init was given.
    auto cached = PictureCache::Read(8, freshUrl);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->Pixels[0], 60);
}

TEST_F(BadgeDetailsPopup, AFailedDownloadLeavesThePictureHiddenAndCachesNothing) {
    // No route is set for this address, so the download fails. The request count of 1 below shows
    // that it was tried, and not just skipped.
    const std::string missing = UrlOf("pictures/missing.png");
    popup->gameObject()->SetActive(true);
    popup->Init("Early Bird", "text", 7, missing, false, "", nullptr);
    Arrive();
    EXPECT_EQ(Requests("GET", "/pictures/missing.png"), 1);
    EXPECT_FALSE(Shows(popup->_image));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(PictureCache::Key(7, missing)));
}

TEST_F(BadgeDetailsPopup, ADownloadStillRunningWhenThePopupClosesCachesNothing) {
    // Routes are written with the leading slash and UrlOf takes the path without it, hence the
    // substr(1) below.
    const std::string slow = "/pictures/slow.png";
    const auto png = platform::PictureCodec::EncodePng(Plain(70));
    Server().Route("GET", slow, loopback::Answer::Slow(loopback::Answer::Text(std::string(png.begin(), png.end()), "image/png"), 300));
    popup->gameObject()->SetActive(true);
    popup->Init("Early Bird", "text", 7, UrlOf(slow.substr(1)), false, "", nullptr);
    // Deactivated before the delayed answer can come. Arrive then lets the answer in, so the
    // missing cache key is checked after the download had its chance to write it.
    popup->gameObject()->SetActive(false);
    Arrive();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(PictureCache::Key(7, UrlOf(slow.substr(1)))));
}

// ---- Sharing ----

class BadgeSharing : public BadgeDetailsPopup {
protected:
    // The stripe bounds below are worked out for this size. Half of 2340 is 1170, so the green
    // band runs from 709 to 709 + 1170 = 1879 and the red stripe fills the remaining 461 rows.
    static constexpr int Width = 1080;
    static constexpr int Height = 2340;

    void SetUp() override {
        BadgeDetailsPopup::SetUp();
        platform::Screen::SetResolution(Width, Height);
        // Stripes over everything: blue below the shared band, green in it, red above it.
        platform::GameObject* top = platform::GameObject::CreateUI("Stripes");
        static_cast<platform::RectTransform*>(top->transform())->StretchToParent();
        top->AddComponent<platform::Canvas>()->SetSortingOrder(1000);
        Stripe(top, {0, 0, 1, 1}, 0, 709);
        Stripe(top, {0, 1, 0, 1}, 709, 1170);
        Stripe(top, {1, 0, 0, 1}, 1879, Height - 1879);
    }
    // Anchors and pivot sit in the bottom left corner, so y counts upwards from the bottom edge of
    // the screen and the stripe spans its full width.
    static void Stripe(platform::GameObject* parent, glm::vec4 colour, float y, float height) {
        platform::GameObject* object = platform::GameObject::CreateUI("Stripe", parent);
        auto* rect = static_cast<platform::RectTransform*>(object->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({0, y});
        rect->SetSizeDelta({static_cast<float>(Width), height});
        object->AddComponent<platform::Image>()->SetColor(colour);
    }
    static platform::HeadlessShareSheet& Sheet() { return *platform::Services::Headless<platform::HeadlessShareSheet>(); }
};

TEST_F(BadgeSharing, ShareCapturesTheHalfScreenBandAboveAThirdOfTheHeightAndClosesWhenTheSheetAnswers) {
    badgesData->WonBadges = {Won(7, "Early Bird")};
    int goneOn = 0;
    popup->ShowWonBadges(badgesData, [&] { ++goneOn; });
    RunSeconds(PoppedIn);
    // Dropped so that the share event found below can only come from the click.
    _analytics->Events.clear();

    popup->_shareButton->Click();
    // Drawn for the picture without its buttons and with the logo.
    EXPECT_FALSE(Shows(popup->_shareButton));
    EXPECT_FALSE(Shows(popup->_closeImage));
    EXPECT_TRUE(Shows(popup->_logo));
    EXPECT_THAT(_analytics->Events, Contains("sharebadge_button_click"));
    std::vector<std::string> recorded;
    for (const auto& event : platform::Services::Headless<platform::HeadlessSessionRecording>()->Events().Events())
        recorded.push_back(event.Name);
    EXPECT_THAT(recorded, Contains("share badge button click"));
    EXPECT_TRUE(Sheet().Requests().empty()); // not before the end of the frame

    // The capture waits for the end of the frame, so one step is needed before the sheet has its
    // request.
    Step();
    ASSERT_EQ(Sheet().Requests().size(), 1u);
    const auto& request = Sheet().Requests()[0];
    const auto file = platform::TempCache::Folder() / "shared img.png";
    EXPECT_EQ(request.FilePath, file.string());
    // With an empty address the comparison below would still pass, without showing that the
    // address is shared.
    ASSERT_FALSE(Strings::WebSiteAddress().empty());
    EXPECT_EQ(request.Text, platform::Localization::Get("BadgesDetails/Badge7") + " " + Strings::WebSiteAddress());

    auto picture = platform::PictureCodec::LoadFile(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, Width);
    EXPECT_EQ(picture->Height, Height / 2);
    // Counts pixels that are not opaque pure green. A capture one row too low or too high would
    // take in a row of blue or red, 1080 pixels, so the check is exact to the row.
    int offBand = 0;
    for (size_t i = 0; i < picture->Pixels.size(); i += 4)
        if (picture->Pixels[i] != 0 || picture->Pixels[i + 1] != 255 || picture->Pixels[i + 2] != 0 ||
            picture->Pixels[i + 3] != 255)
            ++offBand;
    EXPECT_EQ(offBand, 0);

    // Nobody taps the backdrop here: the answer of the share sheet closes the popup, and the
    // caller goes on as after any other close.
    RunSeconds(ClosedAfter);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(goneOn, 1);
}

TEST_F(BadgeSharing, ASecondTapWhileSharingSharesOnce) {
    popup->gameObject()->SetActive(true);
    popup->Init("Early Bird", "text", 7, "", false, "", nullptr);
    RunSeconds(PoppedIn);
    popup->_shareButton->Click();
    popup->_shareButton->Click();
    // Two frames are run, so that a second request would show even if it came a frame after the
    // first.
    Step();
    Step();
    EXPECT_EQ(Sheet().Requests().size(), 1u);
}

} // namespace
