/*
 * Checks the sport choice: the grid of icons for a category, the popup list for an icon with
 * several sports, and the helpers that build picture addresses and position texts. The fixture
 * fills the category records, then Open sets the category and sport in the shared customize record
 * and navigates, and the screen builds its grid from them. Taps write the chosen sport back to
 * that record and lead on to the next screen or to the list. Several checks depend on animation
 * times, so the tests advance the engine by amounts just before and just after each limit.
 */
#include "ChoiceFixture.h"

#include "platform/media/PictureCodec.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "routine/RoutineAerobic.h"
#include "routine/RoutineAerobicButton.h"
#include "routine/RoutineSportSub.h"
#include "shell/effects/BounceButton.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/Loading.h"
#include "support/AnswerGate.h"
#include "support/PumpUntil.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using namespace choice;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Both helpers put "-red" before each dot of the part after the last slash, so "run.icon.png"
// becomes "run-red.icon-red.png" while the dots in the host and folder stay as they are. An
// address that ends in a slash, or an empty one, comes back unchanged.
TEST(SportIconAddress, RedAndTransparentPicturesFollowTheLastPieceOfTheAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/2021_sport_icons/run.png", "http://host/2021_sport_icons/run-red.png"},
        {"http://host.example/a.b/run.icon.png", "http://host.example/a.b/run-red.icon-red.png"},
        {"run.png", "run-red.png"},
        {"http://host/folder/", "http://host/folder/"},
        {"", ""},
    };
    for (const auto& [address, red] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(RoutineAerobicButton::GetRedIconUrl(address), red);
        EXPECT_EQ(RoutineSportSub::GetTransparentIconUrl(address), red);
    }
    // Every occurrence of the folder name is replaced, not just the first, which is why the sample
    // address holds it twice.
    EXPECT_EQ(RoutineAerobicButton::DownloadAddress("http://host/2021_sport_icons/2021_sport_icons/a.png"),
              "http://host/icon_without_whitebox/icon_without_whitebox/a.png");
}

// The icon's position travels to the popup as text in the signal's Header, so writing and reading
// must give back exactly the same floats, signs and fractions included.
TEST(SportIconAddress, IconPositionSurvivesNegativeAndFractionalNumbers) {
    const glm::vec3 cases[] = {{-158.5f, -430.25f, 0.0f}, {12.0f, -3.0f, 0.0f}, {-0.001f, 250.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    for (const auto& position : cases) {
        SCOPED_TRACE(RoutineAerobic::PositionText(position));
        EXPECT_EQ(RoutineAerobic::ParsePosition(RoutineAerobic::PositionText(position)), position);
    }
    // Text that cannot be read gives the zero vector instead of failing.
    EXPECT_EQ(RoutineAerobic::ParsePosition("not a position"), glm::vec3(0.0f));
}

// Tries ids just outside the named range, 1 and 11, as well as zero and a negative one.
TEST(SportIconAddress, EnglishScreenNamesFallBackToFundamental) {
    EXPECT_EQ(RoutineAerobic::GetScreenNameEnglish(2), "Pain Relief & Rehab");
    EXPECT_EQ(RoutineAerobic::GetScreenNameEnglish(10), "Splits");
    for (int id : {0, 1, 11, -4}) EXPECT_EQ(RoutineAerobic::GetScreenNameEnglish(id), "Fundamental");
}

SportFilter Filter(int sport, int order, const std::string& description) {
    SportFilter filter;
    filter.SportId = sport;
    filter.Order = order;
    filter.Description = description;
    return filter;
}

// Without an image the name is made from the description, so "Desk" gives "pictures/Desk.png".
// This is a relative path that SetUp later turns into a full loopback address. An iconSport of 0
// is used for the entries that carry their own sport filters.
RoutineSubCategory Sub(const std::string& description, const std::string& group, int iconSport,
                       std::vector<SportFilter> filters = {}, const std::string& image = "") {
    RoutineSubCategory sub;
    sub.Description = description;
    sub.GroupName = group;
    sub.IconSportId = iconSport;
    sub.ImageName = image.empty() ? "pictures/" + description + ".png" : image;
    sub.SportFilters = std::move(filters);
    return sub;
}

// Keeps plain pointers to the two screens of the open scene, and shares the customize record with
// them, so a test can set a choice and read back what the screens wrote.
class SportChoice : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        testsupport::RegisterScreens(testsupport::ChoiceScreens);
        testsupport::RegisterScreens(testsupport::FilterScreens);
        // The screens must be registered before the scene opens, and the scene must be open before
        // ScreenOf can find them.
        OpenMainScene();
        aerobic = ScreenOf<RoutineAerobic>(ScreenName::RoutineAerobic);
        popup = ScreenOf<RoutineSportSub>(ScreenName::RoutineSportSub);
        customize = Record<CustomizeRoutineData>();
        // Sport 1 belongs to none of the categories below, so no icon or row starts out chosen
        // unless a test asks for it.
        customize->SelectedSportId = 1;
        // Category 2: three-column grid with one sub-category of three sports and one of one sport.
        // Category 3: per-sport icons in two groups. Category 8: one group.
        RoutineCategory pain;
        pain.Id = 2;
        // The filters are listed out of order on purpose: sorted by Order they read 22, 23, 21,
        // which the list tests expect.
        pain.SubCategories = {Sub("Back", "Featured", 0,
                                  {Filter(21, 3, "Lower back"), Filter(22, 1, "Upper back"), Filter(23, 2, "Sciatica")}),
                              Sub("Neck", "Featured", 0, {Filter(24, 1, "Neck")})};
        RoutineCategory work;
        work.Id = 3;
        work.SubCategories = {Sub("Desk", "Office", 31), Sub("Drive", "Office", 32), Sub("Lift", "Labour", 33)};
        RoutineCategory aerobics;
        aerobics.Id = 8;
        aerobics.SubCategories = {Sub("Run", "", 81), Sub("Swim", "", 82)};
        // The position in this list is not the id: category 3 sits at index 1, where the cover
        // test reaches for it.
        Record<RoutineCategoriesData>()->Categories = {pain, work, aerobics};
        // Pictures nobody serves: the loopback answers 404 at once.
        for (auto& category : Record<RoutineCategoriesData>()->Categories)
            for (auto& sub : category.SubCategories) sub.ImageName = UrlOf(sub.ImageName);
    }

    // Serves a tiny valid PNG and returns its full address. The picture is 2 by 2 with four bytes
    // a pixel, hence the 16 bytes. Call it before navigating, so that the route exists when the
    // icon asks for it.
    std::string ServePicture(const std::string& name) {
        platform::Picture picture;
        picture.Width = picture.Height = 2;
        picture.Pixels.assign(16, 200);
        const auto png = platform::PictureCodec::EncodePng(picture);
        Server().Route("GET", "/pictures/" + name, loopback::Answer::Text(std::string(png.begin(), png.end()), "image/png"));
        return UrlOf("pictures/" + name);
    }

    // Sets the choice before navigating, because the screen reads it while it builds the grid.
    // Returns after the downloads have settled and one more step has run.
    void Open(int category, int sport = 1) {
        customize->ChooseRoutineId = category;
        customize->SelectedSportId = sport;
        Navigate(ScreenName::RoutineAerobic, ScreenName::RoutineChooseInfo);
        Settle();
        Step();
    }
    // Gives null for an index past the end, including any index once the grid has been cleared, so
    // fetch an icon again after the screen has moved on.
    RoutineAerobicButton* Icon(std::size_t index) const {
        const auto icons = aerobic->Icons();
        return index < icons.size() ? icons[index] : nullptr;
    }
    // Taps an icon and lets its picture's grow and shrink pass.
    void TapIcon(std::size_t index) {
        ASSERT_NE(Icon(index), nullptr);
        ASSERT_TRUE(Icon(index)->IconCheckBox()->Press());
        Settle();
        // One GrowTime to grow and one to shrink, plus 0.05 s of margin.
        RunSeconds(2 * RoutineAerobicButton::GrowTime + 0.05f);
    }
    // Returns copies, so the signals found stay usable after signals is cleared.
    std::vector<GoToScreenSignal> PopupsOf(ScreenName name) const {
        std::vector<GoToScreenSignal> out;
        for (const auto& signal : signals)
            if (signal.IsPopup && signal.ScreenName == name) out.push_back(signal);
        return out;
    }

    RoutineAerobic* aerobic = nullptr;
    RoutineSportSub* popup = nullptr;
    std::shared_ptr<CustomizeRoutineData> customize;
};

// Expected layout of one category: how many grids, how many group labels and how many columns.
struct GridCase {
    const char* Name;
    int Category;
    std::size_t Grids;
    std::size_t Labels;
    int Columns;
};

// A new grid begins with each group name, yet labels appear only when there is more than one
// group. Category 3 with "Office" and "Labour" gets two of each; category 8, whose one group name
// is empty, still gets its grid but no label.
TEST_F(SportChoice, GridsFollowTheGroupNamesAndLabelOnlyMixedGroups) {
    const GridCase cases[] = {
        {"one group of three columns, no label", 2, 1, 0, 3},
        {"two groups, labelled", 3, 2, 2, 2},
        {"an empty first group name still gets a grid", 8, 1, 0, 2},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(c.Category);
        EXPECT_EQ(aerobic->GroupGrids().size(), c.Grids);
        EXPECT_EQ(aerobic->GroupNames().size(), c.Labels);
        EXPECT_EQ(RoutineAerobic::Columns(c.Category), c.Columns);
        const auto& subs = Record<RoutineCategoriesData>()->Categories;
        for (const auto& category : subs)
            if (category.Id == c.Category) {
                // The count is asserted first, since Icon would return null for a missing one and
                // the loop reads through it.
                ASSERT_EQ(aerobic->Icons().size(), category.SubCategories.size()) << "every icon is placed";
                for (std::size_t i = 0; i < category.SubCategories.size(); ++i) {
                    EXPECT_EQ(Icon(i)->Label()->text(), category.SubCategories[i].Description);
                    // A find at position 0 limited to the start is a prefix test: the icon's
                    // parent must have a name beginning with "Grid".
                    EXPECT_EQ(Icon(i)->transform()->parent()->gameObject()->name().rfind("Grid", 0), 0u);
                }
            }
    }
    // Holds for category 8, the last one opened by the loop.
    EXPECT_EQ(aerobic->Header()->text(), platform::Localization::Get("RoutineChoose/Name8"));
    EXPECT_THAT(Events(), Contains("screen_Aerobic"));
}

// Opening with category 0 makes the screen pick a category for a guest and store it in the
// customize record. Any other account keeps 0 and gets an empty screen.
TEST_F(SportChoice, GuestWithoutACategoryGetsTheGuestCategory) {
    Record<AccountTypeData>()->AccountType = AccountTypeData::Guest;
    Open(0);
    EXPECT_EQ(customize->ChooseRoutineId, aerobic->_guestCategory);
    // Three icons are those of category 3: Desk, Drive and Lift.
    EXPECT_EQ(aerobic->Icons().size(), 3u);
    EXPECT_THAT(Events(), Contains("screen_Work Related"));

    Record<AccountTypeData>()->AccountType = 1;
    Open(0);
    EXPECT_EQ(customize->ChooseRoutineId, 0) << "only a guest";
    EXPECT_TRUE(aerobic->Icons().empty());
    // With no icons there is no download to end the wait, so the cover must be taken away without
    // one.
    EXPECT_FALSE(aerobic->Cover()->gameObject()->activeSelf()) << "nothing to wait for";
    EXPECT_THAT(Events(), Contains("screen_Fundamental"));
}

TEST_F(SportChoice, ScrollButtonShowsOnlyWhenTheIconsPassThreeRows) {
    // Nine and ten lie on either side of the limit: nine still fit, and the tenth brings the
    // button.
    for (int count : {9, 10}) {
        SCOPED_TRACE(count);
        RoutineCategory big;
        big.Id = 4;
        for (int i = 0; i < count; ++i) {
            big.SubCategories.push_back(Sub("S" + std::to_string(i), "", 400 + i));
            // Points the picture at the loopback server, which answers 404 at once, so the
            // downloads end quickly.
            big.SubCategories.back().ImageName = UrlOf(big.SubCategories.back().ImageName);
        }
        Record<RoutineCategoriesData>()->Categories = {big};
        Open(4);
        EXPECT_EQ(aerobic->ScrollButton()->gameObject()->activeSelf(), count > 9);
        EXPECT_FALSE(aerobic->NextButton()->gameObject()->activeSelf()) << "category 4 has no Next button";
    }
}

// Gives the three icons a served, a held and a missing picture. The cover must outlast the first
// and the last and go only when the held one arrives.
TEST_F(SportChoice, CoverStaysUntilEveryIconsPictureEndedFailedOnesIncluded) {
    testsupport::AnswerGate gate;
    platform::Picture picture;
    picture.Width = picture.Height = 2;
    picture.Pixels.assign(16, 200);
    const auto png = platform::PictureCodec::EncodePng(picture);
    // The route for Drive holds its answer until the gate is released, which keeps one download
    // open for as long as the test needs.
    Server().Route("GET", "/pictures/drive.png",
                   gate.Hold(loopback::Answer::Text(std::string(png.begin(), png.end()), "image/png")));
    auto& subs = Record<RoutineCategoriesData>()->Categories[1].SubCategories;
    subs[0].ImageName = ServePicture("desk.png");
    subs[1].ImageName = UrlOf("pictures/drive.png");
    subs[2].ImageName = UrlOf("pictures/missing.png");
    customize->ChooseRoutineId = 3;
    // Navigates by hand instead of through Open, so the cover can be checked before any download
    // has been waited for.
    Navigate(ScreenName::RoutineAerobic, ScreenName::RoutineChooseInfo);
    EXPECT_TRUE(aerobic->Cover()->gameObject()->activeSelf());
    EXPECT_TRUE(aerobic->LoadingScreen->gameObject()->activeSelf());
    // The step inside the condition keeps the engine running, so finished downloads can be handed
    // to the icons while the test waits.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        Step();
        return Icon(0)->DownloadEnded && Icon(2)->DownloadEnded;
    }));
    // DownloadEnded is set on success and failure alike, IconDowloaded on success alone. The cover
    // goes by the first, or one missing picture would keep it up for good.
    EXPECT_TRUE(Icon(0)->IconDowloaded);
    EXPECT_FALSE(Icon(2)->IconDowloaded) << "a failed picture stays missing";
    EXPECT_TRUE(aerobic->Cover()->gameObject()->activeSelf()) << "the held picture is still on its way";
    EXPECT_TRUE(aerobic->LoadingScreen->gameObject()->activeSelf());
    gate.Release();
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        Step();
        return Icon(1)->DownloadEnded;
    }));
    EXPECT_TRUE(Icon(1)->IconDowloaded);
    EXPECT_FALSE(aerobic->Cover()->gameObject()->activeSelf()) << "the failed picture counts as arrived";
    EXPECT_FALSE(aerobic->LoadingScreen->gameObject()->activeSelf());
}

// One tap that moves on without a list: the icon's index, the sport it must choose and the screen
// that must follow.
struct AdvanceCase {
    const char* Name;
    int Category;
    std::size_t Icon;
    int Sport;
    ScreenName Next;
};

// Neck has a single filter, so its sport 24 is taken; Lift has none, so the icon's own sport 33
// is. Category 2 goes on to the poses and category 3 to the body screen.
TEST_F(SportChoice, IconWithOneSportOrNoneChoosesItAndMovesOnAfterItsAnimation) {
    const AdvanceCase cases[] = {
        {"one sport filter, pain relief goes to the poses", 2, 1, 24, ScreenName::RoutinePoses},
        {"no sport filter takes the icon's sport, others go to the body", 3, 2, 33, ScreenName::RoutineBody},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(c.Category);
        signals.clear();
        ClearEvents();
        TapIcon(c.Icon);
        // Read before the move, while the icon still exists; the event carries the icon's id,
        // which need not be the sport chosen.
        EXPECT_THAT(Events(), Contains("button_click_sport_filter:sport_id=" + std::to_string(Icon(c.Icon)->Id)));
        EXPECT_EQ(customize->SelectedSportId, c.Sport);
        EXPECT_FALSE(Icon(0)->IconCheckBox()->interactable()) << "the icons wait while the screen moves on";
        EXPECT_TRUE(Navigations().empty());
        EXPECT_EQ(Icon(c.Icon)->Label()->color(), ColorHelper::RedColor);
        // TapIcon has already run 0.05 s past the animation, so this reaches 1.05 s of the 1.1 s
        // wait, and the next 0.15 s passes it.
        RunSeconds(1.1f - 0.1f);
        EXPECT_TRUE(Navigations().empty()) << "the move waits 1.1 s";
        RunSeconds(0.15f);
        ASSERT_EQ(Navigations().size(), 1u);
        EXPECT_EQ(Navigations()[0].ScreenName, c.Next);
        EXPECT_EQ(Navigations()[0].PreviousScreenName, ScreenName::RoutineAerobic);
        EXPECT_TRUE(aerobic->Icons().empty()) << "the grid is gone";
    }
}

// Follows an icon with several sports: the tap opens the list, the rows come sorted by Order, and
// Start takes the sport of the row that is on.
TEST_F(SportChoice, IconWithSeveralSportsOpensTheListInOrderAndStartKeepsTheRowOn) {
    Open(2);
    signals.clear();
    TapIcon(0);
    ASSERT_EQ(PopupsOf(ScreenName::RoutineSportSub).size(), 1u);
    const GoToScreenSignal opened = PopupsOf(ScreenName::RoutineSportSub)[0];
    EXPECT_EQ(opened.Text, "0");
    // The header carries the icon's own position as text, and it must still match after being read
    // back.
    EXPECT_EQ(RoutineAerobic::ParsePosition(opened.Header), Icon(0)->transform()->position());
    EXPECT_EQ(popup->IconName()->text(), "Back");
    const auto rows = popup->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Id, 22);
    EXPECT_EQ(rows[1]->Id, 23);
    EXPECT_EQ(rows[2]->Id, 21);
    EXPECT_EQ(rows[0]->SportName()->text(), "Upper back");
    EXPECT_TRUE(rows[0]->TextToggle()->isOn()) << "with no sport of the list chosen, the first row is on";
    EXPECT_TRUE(rows[0]->Line()->activeSelf());
    EXPECT_FALSE(rows[2]->Line()->activeSelf()) << "the last row has no line";
    EXPECT_TRUE(popup->StartButton()->gameObject()->activeSelf());
    EXPECT_THAT(Events(), Contains("sport_icon_popup"));

    ClearEvents();
    ASSERT_TRUE(rows[1]->TextToggle()->Press());
    // One press changes two toggles, so the row that was on, 22, and the pressed row, 23, each
    // report, in that order.
    EXPECT_THAT(Events(), ElementsAre("sport_text_click:text_id=22", "sport_text_click:text_id=23"));
    popup->OnStartClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(customize->SelectedSportId, 23);
    ASSERT_EQ(Navigations().size(), 1u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::RoutinePoses);
    EXPECT_TRUE(popup->Rows().empty());
    EXPECT_FALSE(popup->IsActive);
}

// Going back from the list keeps the pressed row's sport, but it does not move on to another
// screen.
TEST_F(SportChoice, ListBackKeepsTheRowsSportAndTheIconOn) {
    Open(2);
    TapIcon(0);
    signals.clear();
    ASSERT_EQ(popup->Rows().size(), 3u);
    ASSERT_TRUE(popup->Rows()[2]->TextToggle()->Press());
    // Just one of the two screens takes input at a time: the grid is inactive while the list is
    // open and active again as soon as Back is clicked.
    EXPECT_FALSE(aerobic->IsActive);
    EXPECT_TRUE(popup->IsActive);
    popup->OnCancelBackClicked();
    EXPECT_TRUE(aerobic->IsActive) << "at once";
    // The check on the chosen sport comes after this short run, whereas the grid must be active at
    // once.
    RunSeconds(0.1f);
    EXPECT_EQ(customize->SelectedSportId, 21);
    EXPECT_TRUE(Navigations().empty());
    EXPECT_TRUE(aerobic->IsActive);
    EXPECT_TRUE(Icon(0)->IconCheckBox()->isOn());
    EXPECT_TRUE(Icon(0)->IconCheckBox()->interactable());
    EXPECT_FALSE(aerobic->NextButton()->gameObject()->activeSelf());
}

// The list's picture is answered with 404 here; waiting for a success would leave the popup hidden
// for good.
TEST_F(SportChoice, ListPopsInEvenWhenItsPictureFails) {
    Open(2);
    TapIcon(0);
    EXPECT_FALSE(popup->PoppedIn());
    Settle();
    RunSeconds(0.45f + 0.2f);
    EXPECT_TRUE(popup->PoppedIn());
    EXPECT_TRUE(popup->Blur()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(popup->Panel()->localScale().x, 1.0f);
}

TEST_F(SportChoice, ListStartGrowsInAfterThePanel) {
    Open(2);
    TapIcon(0);
    Settle();
    // Reads the scale anew at each call, so the same name gives the value at each moment of the
    // animation.
    auto start = [&] { return popup->StartButton()->transform()->localScale().x; };
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return popup->PoppedIn(); }, 120));
    EXPECT_FLOAT_EQ(start(), 0.0f) << "hidden while the panel pops in";
    // The panel's 0.3 s, then 0.3 s up to 1.1 and 0.3 s back to 1.
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(start(), 0.0f);
    // That makes 0.6 s since the panel began to show: 0.3 s of waiting and 0.3 s of growing, so
    // the button is about at its peak of 1.1. Another 0.4 s passes the 0.9 s at which it rests at
    // 1.
    RunSeconds(0.35f);
    EXPECT_NEAR(start(), 1.1f, 0.1f);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(start(), 1.0f);
}

// Sport 23 belongs to Back's list, so the icon is on from the start, but the list opens only after
// the scroll delay and the icon's animation.
TEST_F(SportChoice, ReturningWithASportOfAListReopensTheListByItself) {
    Open(2, 23);
    EXPECT_TRUE(Icon(0)->IconCheckBox()->isOn());
    EXPECT_TRUE(PopupsOf(ScreenName::RoutineSportSub).empty());
    ClearEvents();
    // Runs just past the delay, then past the grow and shrink, since the popup follows the same
    // path as a tap.
    RunSeconds(RoutineAerobic::LoadScrollDelay + 0.05f);
    Settle();
    RunSeconds(2 * RoutineAerobicButton::GrowTime + 0.1f);
    ASSERT_EQ(PopupsOf(ScreenName::RoutineSportSub).size(), 1u);
    EXPECT_THAT(Events(), Contains("button_click_sport_filter:sport_id=0"));
    ASSERT_EQ(popup->Rows().size(), 3u);
    EXPECT_TRUE(popup->Rows()[1]->TextToggle()->isOn()) << "the chosen sport's row is on";
}

// Sport 32 is the Drive icon at index 1. It alone is shown as chosen, and its picture is requested
// under the "-red" address.
TEST_F(SportChoice, ChosenSportShowsItsIconRedAndNextMovesOnWithoutATap) {
    Open(3, 32);
    EXPECT_TRUE(Icon(1)->IconCheckBox()->isOn());
    EXPECT_EQ(Icon(1)->Label()->color(), ColorHelper::RedColor);
    EXPECT_EQ(Icon(0)->Label()->color(), ColorHelper::GrayColor);
    EXPECT_NE(Icon(1)->LastRequestedAddress().find("Drive-red.png"), std::string::npos);
    ASSERT_TRUE(aerobic->NextButton()->gameObject()->activeSelf());
    signals.clear();
    aerobic->OnNextClicked();
    const float bounce = BounceButton::PressTime + BounceButton::ReleaseTime;
    // Stops 0.1 s short of the bounce plus the delay; the 0.15 s after it goes 0.05 s beyond, so
    // the move is pinned to that interval.
    RunSeconds(bounce + RoutineAerobic::NextDelay - 0.1f);
    EXPECT_TRUE(Navigations().empty()) << "Next waits half a second after its bounce";
    RunSeconds(0.15f);
    ASSERT_EQ(Navigations().size(), 1u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::RoutineBody);
    EXPECT_EQ(customize->SelectedSportId, 32);
}

// The arrow points by the sign of its vertical scale. A click flips it, a scroll value of 0 turns
// it over, 1 turns it back, and 0.5 leaves it as it was.
TEST_F(SportChoice, BackReturnsToTheCategoriesAndScrollArrowFlips) {
    Open(3);
    auto* arrow = aerobic->ScrollImage()->transform();
    aerobic->OnScrollButtonClicked();
    EXPECT_EQ(arrow->localScale(), glm::vec3(1.0f, -1.0f, 1.0f));
    aerobic->OnScrollButtonClicked();
    EXPECT_EQ(arrow->localScale(), glm::vec3(1.0f));
    aerobic->OnScrollValueChanged({0.0f, 0.0f});
    EXPECT_EQ(arrow->localScale(), glm::vec3(1.0f, -1.0f, 1.0f));
    // A value between the ends must not change the arrow, or it would flicker while the user
    // scrolls.
    aerobic->OnScrollValueChanged({0.0f, 0.5f});
    EXPECT_EQ(arrow->localScale(), glm::vec3(1.0f, -1.0f, 1.0f));
    aerobic->OnScrollValueChanged({0.0f, 1.0f});
    EXPECT_EQ(arrow->localScale(), glm::vec3(1.0f));
    signals.clear();
    aerobic->OnBackClicked();
    ASSERT_EQ(Navigations().size(), 1u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::RoutineChoose);
    EXPECT_EQ(Navigations()[0].PreviousScreenName, ScreenName::RoutineAerobic);
    // Leaving by Back clears the grid as well, so the next visit builds it afresh.
    EXPECT_TRUE(aerobic->Icons().empty());
}

} // namespace
