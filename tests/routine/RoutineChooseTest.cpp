/*
 * Walks the routine choice screen and its info card from restored settings to the start of a
 * routine. Navigating shows a screen, the category list arrives from a route on the test server
 * and becomes a grid of boxes, and a tap, a saved category or the surprise button leads on. The
 * outcome is read from the shared customize record, the recorded signals and the logged events, so
 * tests clear signals or events before the action they count. Stored preferences and the session's
 * flag for the first grid change what opens by itself and when, which makes the order of steps
 * matter.
 */
#include "ChoiceFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/base/Random.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "routine/RoutineChoose.h"
#include "routine/RoutineChooseButton.h"
#include "routine/RoutineChooseInfo.h"
#include "routine/RoutineCustomize.h"
#include "shell/screens/Loading.h"
#include "shell/model/SessionHelper.h"
#include "shell/model/Strings.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace choice;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

const std::string CategoriesPath = "/api/sport/nine_sports";

// Ten categories: per-sport sub-categories for 3, 4, 5, 7, 8, 9 and 10 (sport ids 100 * id + n),
// filtered sub-categories for the others (filter ids 10 * id + n).
std::string TenCategories() {
    // Each category gets one sub-category with two sports. Category 3 holds sports 301 and 302,
    // category 6 holds 61 and 62, and category 10 holds 1001 and 1002, so a sport id tells which
    // entry it came from.
    std::string out = "[";
    for (int id = 1; id <= 10; ++id) {
        const bool perSport = id >= 3 && id != 6;
        std::string sports;
        for (int n = 1; n <= 2; ++n) {
            const int sport = perSport ? 100 * id + n : 10 * id + n;
            sports += std::string(n > 1 ? "," : "") + R"({"description":"S)" + std::to_string(sport) +
                      R"(","image_name":"i.png","sport_id":)" + std::to_string(sport) + R"(,"seq_num":)" +
                      std::to_string(n) + "}";
        }
        out += std::string(id > 1 ? "," : "") + R"({"category_id":)" + std::to_string(id) +
               R"(,"category":"C","sub_categories":[{"description":"Sub","image_name":"s.png","sports":[)" + sports +
               "]}]}";
    }
    return out + "]";
}

class RoutineChoice : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        // Set before any test navigates, since showing the choice sends the request. A test that
        // needs another list routes the same path again before it opens the screen.
        Server().Route("GET", CategoriesPath, loopback::Answer::Json(TenCategories()));
        testsupport::RegisterScreens(testsupport::ChoiceScreens);
        OpenMainScene();
        choose = ScreenOf<RoutineChoose>(ScreenName::RoutineChoose);
        card = ScreenOf<RoutineChooseInfo>(ScreenName::RoutineChooseInfo);
        customize = Record<CustomizeRoutineData>();
    }

    // Shows the choice as Home would and lets the grid arrive.
    void Open(ScreenName previous = ScreenName::Home) {
        // The previous screen matters: coming from Home lets a saved category open its card by
        // itself. Tests that want a quiet grid pass RoutineAerobic instead.
        Navigate(ScreenName::RoutineChoose, previous);
        Settle();
        Step();
    }
    // Both keys are needed, because a stored category is ignored on restore unless saving is
    // switched on.
    void SaveCategory(int id) {
        platform::PlayerPrefs::SetInt(UserKey(Strings::SaveSettingsEnabled), 1);
        platform::PlayerPrefs::SetInt(UserKey(Strings::ChooseRoutineId), id);
    }
    // Picks the info card's signals out of everything recorded since the list was last cleared, so
    // the count shows whether a card opened twice.
    std::vector<GoToScreenSignal> CardsOpened() const {
        std::vector<GoToScreenSignal> out;
        for (const auto& signal : signals)
            if (signal.ScreenName == ScreenName::RoutineChooseInfo) out.push_back(signal);
        return out;
    }
    // Entries are tested before their id is read, as one may be empty. Gives null when no box has
    // the id, which tells a missing box from a wrong one.
    RoutineChooseButton* Box(int id) const {
        for (const auto& box : choose->Boxes())
            if (box && box->Id == id) return box.Get();
        return nullptr;
    }

    RoutineChoose* choose = nullptr;
    RoutineChooseInfo* card = nullptr;
    std::shared_ptr<CustomizeRoutineData> customize;
};

// One row of the restore table: what is stored before the screen is shown, then what the record
// must hold afterwards.
struct RestoreCase {
    const char* Name;
    bool Saved;
    // Stored values; -1 leaves the key absent.
    int Category, Speed, RepeatOnce, Sport, Dalmo;
    // Null leaves the key absent, which differs from the row that stores text that cannot be
    // parsed.
    const char* Poses;
    // Expected.
    int SaveChecked, ChooseRoutineId, SpeedFactor, RepeatOnceChecked, SelectedSportId;
    bool IsDalmo;
    // An empty list stands for "all selected"; flags are held only when a stored choice was
    // accepted.
    std::vector<bool> Standing;
    std::vector<int> StandingIds;
    std::vector<bool> Floor;
};

TEST_F(RoutineChoice, ShowingRestoresTheSavedSettingsByTheTable) {
    // With saving off, the stored speed 2 survives while category, sport, poses and the rest fall
    // back to defaults, the sport to 1. In the last row two standing flags come with one id, so
    // that list is dropped, while the floor list with one of each is kept: the two are judged
    // separately.
    const RestoreCase cases[] = {
        {"nothing saved", false, -1, -1, -1, -1, -1, nullptr, 0, 0, 0, 0, 1, false, {}, {}, {}},
        {"saving off keeps only the speed", false, 4, 2, 1, 55, 1,
         R"({"SelectedStandingPoses":[true],"PosesStandingIds":[3]})", 0, 0, 2, 0, 1, false, {}, {}, {}},
        {"every key", true, 4, 3, 1, 55, 1,
         R"({"SelectedStandingPoses":[true,false],"PosesStandingIds":[3,4],"SelectedFloorPoses":[false],"PosesFloorIds":[9]})",
         1, 4, 3, 1, 55, true, {true, false}, {3, 4}, {false}},
        {"saving on with the other keys absent", true, -1, -1, -1, -1, -1, nullptr, 1, 0, 0, 0, 1, false, {}, {}, {}},
        {"repeat-once other than 1 is off", true, 2, 0, 0, -1, -1, nullptr, 1, 2, 0, 0, 1, false, {}, {}, {}},
        {"unreadable poses stay all selected", true, 2, 0, -1, -1, -1, "not json", 1, 2, 0, 0, 1, false, {}, {}, {}},
        {"flags without their ids stay all selected", true, 2, 0, -1, -1, -1,
         R"({"SelectedStandingPoses":[true,true],"PosesStandingIds":[3],"SelectedFloorPoses":[true],"PosesFloorIds":[8]})",
         1, 2, 0, 0, 1, false, {}, {}, {true}},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Preferences outlast a row, so a key left by the row before would pass for one of this
        // row.
        platform::PlayerPrefs::DeleteAll();
        auto store = [](const std::string& key, int value) {
            if (value >= 0) platform::PlayerPrefs::SetInt(UserKey(key), value);
        };
        if (c.Saved) platform::PlayerPrefs::SetInt(UserKey(Strings::SaveSettingsEnabled), 1);
        store(Strings::ChooseRoutineId, c.Category);
        store(Strings::SpeedFactor, c.Speed);
        store(Strings::RepeatOnceEnabled, c.RepeatOnce);
        store(Strings::SportFilterId, c.Sport);
        store(Strings::Dalmo, c.Dalmo);
        if (c.Poses) platform::PlayerPrefs::SetString(UserKey(Strings::Poses), c.Poses);
        // Leftovers of an earlier choice must not survive the restore.
        customize->PoseData.SelectedStandingPoses = {false, false, false};
        customize->BodyPart.Uppers.SelectedBodyUppers = {false};
        // Set to the opposite of what is expected, so the check passes only if the restore really
        // writes the value.
        customize->Dalmo = !c.IsDalmo;
        Record<ToursData>()->SelectedStopId = 12;

        // Arriving from RoutineAerobic keeps the saved category from opening its card. The checks
        // follow without a Settle, so the settings must be restored during the showing itself and
        // not when the categories arrive.
        Navigate(ScreenName::RoutineChoose, ScreenName::RoutineAerobic);
        EXPECT_EQ(customize->SaveChecked, c.SaveChecked);
        EXPECT_EQ(customize->ChooseRoutineId, c.ChooseRoutineId);
        EXPECT_EQ(customize->SpeedFactor, c.SpeedFactor);
        EXPECT_EQ(customize->RepeatOnceChecked, c.RepeatOnceChecked);
        EXPECT_EQ(customize->SelectedSportId, c.SelectedSportId);
        EXPECT_EQ(customize->Dalmo, c.IsDalmo);
        EXPECT_EQ(customize->PoseData.SelectedStandingPoses, c.Standing);
        // Rows that expect no accepted standing list say nothing about its ids, so these are
        // compared only where the row names some.
        if (!c.StandingIds.empty()) {
            EXPECT_EQ(customize->PoseData.PosesStandingIds, c.StandingIds);
        }
        EXPECT_EQ(customize->PoseData.SelectedFloorPoses, c.Floor);
        EXPECT_TRUE(customize->BodyPart.Uppers.SelectedBodyUppers.empty());
        EXPECT_EQ(Record<ToursData>()->SelectedStopId, 0);
        // Lets this row's request finish before the next row shows the screen again.
        Settle();
        Step();
    }
}

TEST_F(RoutineChoice, ShowingAsksForTheCategoriesAndBuildsOneBoxEach) {
    Open();
    EXPECT_EQ(Requests("GET", CategoriesPath), 1);
    ASSERT_EQ(choose->Boxes().size(), 10u);
    // The overlay covers the screen until the boxes stand, so it has to be gone by now.
    EXPECT_FALSE(choose->LoadingScreen->gameObject()->activeSelf());
    RoutineChooseButton* third = Box(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->gameObject()->name(), "Box3");
    EXPECT_EQ(third->Label()->text(), platform::Localization::Get("RoutineChoose/Name3"));
    ASSERT_NE(third->Icon()->sprite(), nullptr);
    EXPECT_EQ(third->Icon()->sprite()->Name, "CategoryIcon3");
    EXPECT_THAT(Events(), Contains("routine_choose_screen"));
    // This flag is what makes later grids appear at once and shortens the wait before a saved
    // category opens.
    EXPECT_TRUE(SessionHelper::BoxesAnimationPlayed);
}

TEST_F(RoutineChoice, FirstGridScalesInOneByOneALaterGridAtOnce) {
    Open();
    // Each box starts a little after the one before it, so right after opening the tenth is still
    // waiting at scale zero.
    EXPECT_FLOAT_EQ(Box(10)->transform()->localScale().x, 0.0f) << "the first grid since start scales in, one by one";
    // Ten delay steps cover the start of the last box, and ScaleInTime then covers its own growth.
    RunSeconds(RoutineChooseButton::ScaleInTime + 10 * RoutineChoose::BoxDelayStep);
    EXPECT_FLOAT_EQ(Box(10)->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(choose->SurpriseButton()->transform()->localScale().x, 1.0f);

    // A second grid in the same session: its boxes must replace the first ten, not join them, and
    // stand at full size without any wait.
    Open(ScreenName::RoutineAerobic);
    ASSERT_EQ(choose->Boxes().size(), 10u) << "the old boxes are gone";
    for (const auto& box : choose->Boxes()) EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(choose->SurpriseButton()->transform()->localScale().x, 1.0f);
}

TEST_F(RoutineChoice, ACategoryWithoutAnIconShowsNoPicture) {
    // The ids 0 and 11 lie just outside the usual 1 to 10 and must give null rather than a
    // neighbour's icon.
    EXPECT_EQ(choose->IconOf(0), nullptr);
    EXPECT_EQ(choose->IconOf(11), nullptr);
    Server().Route("GET", CategoriesPath,
                   loopback::Answer::Json(R"([{"category_id":12,"category":"New","sub_categories":[]}])"));
    Open();
    ASSERT_EQ(choose->Boxes().size(), 1u);
    EXPECT_EQ(Box(12)->Icon()->sprite(), nullptr);
    // The picture's object is switched off as well, so no blank image shows in the box.
    EXPECT_FALSE(Box(12)->Icon()->gameObject()->activeSelf());
}

TEST_F(RoutineChoice, TappingABoxOpensItsCardAndLogsTheTap) {
    Open();
    // Drops the events of opening the screen, because the check at the end names the exact
    // sequence and would fail on an extra one.
    ClearEvents();
    ASSERT_TRUE(Box(4)->button()->Click());
    EXPECT_EQ(customize->ChooseRoutineId, 4);
    // A tap on a box is a plain choice, so it leaves the surprise mark at 0, while the surprise
    // button sets it to 1.
    EXPECT_EQ(customize->SurpriseMe, 0);
    ASSERT_EQ(CardsOpened().size(), 1u);
    EXPECT_TRUE(CardsOpened()[0].IsPopup);
    EXPECT_FALSE(choose->IsActive) << "the card makes the choice inactive";
    EXPECT_TRUE(card->IsActive);
    EXPECT_THAT(Events(), ElementsAre("button_click_routine_choose:routine_id=4", "routine_choose_info_screen:category_id=4"));
}

// Previous and Surprise are the conditions of a row; Opens tells whether the saved category's card
// must then appear without a tap.
struct AutoOpenCase {
    const char* Name;
    ScreenName Previous;
    bool Surprise;
    bool Opens;
};

TEST_F(RoutineChoice, SavedCategoryOpensByItselfOnlyFromHomeOrTheEndScreen) {
    const AutoOpenCase cases[] = {
        {"from Home", ScreenName::Home, false, true},
        {"from the end screen", ScreenName::RoutineEnd, false, true},
        {"back from the sports", ScreenName::RoutineAerobic, false, false},
        {"a saved surprise", ScreenName::Home, true, false},
    };
    SaveCategory(4);
    for (const AutoOpenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The key is not removed again, so a row that sets it has to stay last in the table or it
        // would stop the rows after it from opening.
        if (c.Surprise)
            platform::PlayerPrefs::SetInt(UserKey(Strings::SurpriseEnabled), 1);
        signals.clear();
        Open(c.Previous);
        // The wait is 0.8 seconds on the first grid of the session and 0.3 on later ones; 0.9
        // seconds is past both.
        RunSeconds(0.8f + 0.1f);
        ASSERT_EQ(CardsOpened().size(), c.Opens ? 1u : 0u);
        if (c.Opens) {
            EXPECT_EQ(customize->ChooseRoutineId, 4);
            EXPECT_THAT(Events(), Contains("button_click_routine_choose:routine_id=4"));
            // The card is closed and its pop-out waited for, since a popup still on screen would
            // keep the next row's card from opening.
            card->OnCancelBackClicked();
            RunSeconds(RoutineChooseInfo::PopTime + 0.1f);
        }
    }
}

TEST_F(RoutineChoice, SavedCategoryWaitsLongerOnTheFirstGridSinceStart) {
    SaveCategory(4);
    Open();
    // At 0.4 seconds the shorter wait would be over, so no card yet proves that the longer one
    // applies. The next run brings the total to 0.9, just past 0.8.
    RunSeconds(0.3f + 0.1f);
    EXPECT_TRUE(CardsOpened().empty()) << "the first grid plays its entrance first";
    RunSeconds(0.8f - 0.3f);
    ASSERT_EQ(CardsOpened().size(), 1u);
    card->OnCancelBackClicked();
    RunSeconds(RoutineChooseInfo::PopTime + 0.1f);

    signals.clear();
    Open();
    // Now 0.35 seconds must be enough, because the entrance has already been played in this
    // session.
    RunSeconds(0.3f + 0.05f);
    EXPECT_EQ(CardsOpened().size(), 1u) << "later grids open the card sooner";
}

TEST_F(RoutineChoice, TapWithinTheWaitCancelsTheAutoOpen) {
    SaveCategory(4);
    Open();
    ASSERT_TRUE(choose->AutoOpenPending());
    // The tap falls inside the 0.8 second wait. Were the timer left running, it would fire during
    // the next run and give a second card or put category 4 back in the record.
    RunSeconds(0.2f);
    Box(7)->button()->Click();
    EXPECT_FALSE(choose->AutoOpenPending());
    RunSeconds(0.8f + 0.2f);
    ASSERT_EQ(CardsOpened().size(), 1u);
    EXPECT_EQ(customize->ChooseRoutineId, 7);
}

TEST_F(RoutineChoice, AutoOpenDoesNothingWhileAnotherPopupIsUp) {
    SaveCategory(4);
    Open();
    // The popup comes up after the wait has begun, so it is the end of the wait that has to look
    // for it.
    Navigate(ScreenName::InfoPopup, ScreenName::RoutineChoose, true);
    RunSeconds(0.8f + 0.1f);
    EXPECT_TRUE(CardsOpened().empty());
}

TEST_F(RoutineChoice, SurprisePicksAnEntryOfTheListAndASportOfIt) {
    // Ids 1, 2 and 6 carry filters; the per-sport ones carry their sport as the icon sport.
    Server().Route("GET", CategoriesPath, loopback::Answer::Json(R"([
        {"category_id":1,"category":"Daily","sub_categories":[{"description":"D","sports":[{"sport_id":77}]}]},
        {"category_id":6,"category":"Splits","sub_categories":[{"description":"F","sports":[{"sport_id":61},{"sport_id":62}]}]},
        {"category_id":9,"category":"Sport","sub_categories":[{"description":"B","sports":[{"sport_id":91},{"sport_id":92}]}]},
        {"category_id":30,"category":"Empty","sub_categories":[]}])"));
    Open();
    std::vector<int> picked;
    // Fixed seeds make the draws repeat from run to run, and 40 of them are enough for each of the
    // four entries to come up, which is checked after the loop.
    for (int seed = 0; seed < 40; ++seed) {
        platform::Random::InitState(static_cast<std::uint32_t>(seed));
        // The surprise of the turn before led away from the choice, so the screen is set active by
        // hand for the next click.
        choose->IsActive = true;
        signals.clear();
        choose->OnSurpriseClicked();
        const int id = customize->ChooseRoutineId;
        const int sport = customize->SelectedSportId;
        SCOPED_TRACE(std::to_string(id) + " sport " + std::to_string(sport));
        picked.push_back(id);
        EXPECT_EQ(customize->SurpriseMe, 1);
        // Entry 1 must give sport 1 although its list holds 77, and entry 30 has no sub-categories
        // and also falls back to 1. Entries 6 and 9 have to draw one of their own two sports.
        switch (id) {
        case 1: EXPECT_EQ(sport, 1); break;
        case 6: EXPECT_TRUE(sport == 61 || sport == 62); break;
        case 9: EXPECT_TRUE(sport == 91 || sport == 92); break;
        case 30: EXPECT_EQ(sport, 1); break;
        default: ADD_FAILURE() << "not an entry of the list";
        }
        ASSERT_EQ(Navigations().size(), 1u);
        EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::RoutineOverview);
    }
    for (int id : {1, 6, 9, 30}) EXPECT_THAT(picked, Contains(id));
}

TEST_F(RoutineChoice, SurpriseStopsThePendingAutoOpen) {
    SaveCategory(4);
    Open();
    // Clicked while the saved category is still waiting. After 1.3 seconds no card may have opened
    // over the overview.
    choose->SurpriseButton()->Click();
    RunSeconds(0.8f + 0.5f);
    EXPECT_TRUE(CardsOpened().empty());
    EXPECT_EQ(Current(), ScreenName::RoutineOverview);
}

TEST_F(RoutineChoice, NoCategoriesLeaveTheOverlayUntilTheWatchdogGoesHome) {
    // An empty list is a valid answer but gives nothing to choose from, so it must not lift the
    // overlay. The timeout is then the way out.
    Server().Route("GET", CategoriesPath, loopback::Answer::Json("[]"));
    Open();
    EXPECT_TRUE(choose->LoadingScreen->gameObject()->activeSelf());
    EXPECT_TRUE(choose->Boxes().empty());
    RunSeconds(ScreenBase::Timeout + 0.5f);
    ASSERT_FALSE(Navigations().empty());
    EXPECT_EQ(Navigations().back().ScreenName, ScreenName::Home);
    EXPECT_EQ(Navigations().back().PreviousScreenName, ScreenName::RoutineChoose);
}

TEST_F(RoutineChoice, BackGoesHome) {
    Open();
    signals.clear();
    choose->OnBackClicked();
    ASSERT_EQ(Navigations().size(), 1u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::Home);
    EXPECT_EQ(Navigations()[0].PreviousScreenName, ScreenName::RoutineChoose);
    // Leaving takes the boxes down at once, without waiting for the next list.
    EXPECT_TRUE(choose->Boxes().empty());
}

// ---- the info card ----

TEST_F(RoutineChoice, CardShowsTheCategoryFigures) {
    // Texts and positions expected on the card for one category. FromX and FromY are the point
    // from which the panel moves in, compared before the animation has run.
    struct Figures {
        int Id;
        const char* UpDown;
        const char* Repeat;
        const char* Hold;
        float ALotX;
        float FromX, FromY;
    };
    // Id 11 has no figures: its texts are empty, the repeat keeps its bare "x" and the panel
    // starts from 0, 20. Id 8 alone moves ALot to -30, next to the longer text "10+".
    const Figures cases[] = {
        {1, "2", "x3", "1-7", -10.0f, -158.0f, 250.0f}, {5, "3", "x2", "7-10", -10.0f, 158.0f, 20.0f},
        {6, "7", "x4", "7-30", -10.0f, 0.0f, 20.0f},    {8, "10+", "x1", "1", -30.0f, 0.0f, -210.0f},
        {10, "4", "x2", "7-30", -10.0f, -158.0f, -430.0f}, {11, "", "x", "", -10.0f, 0.0f, 20.0f},
    };
    Open(ScreenName::RoutineAerobic);
    for (const Figures& c : cases) {
        SCOPED_TRACE(c.Id);
        // The card takes its category from the record when it is shown, so writing the id here
        // stands in for a tap on a box.
        customize->ChooseRoutineId = c.Id;
        Navigate(ScreenName::RoutineChooseInfo, ScreenName::RoutineChoose, true);
        EXPECT_EQ(card->UpDown()->text(), c.UpDown);
        EXPECT_EQ(card->Repeat()->text(), c.Repeat);
        EXPECT_EQ(card->HoldTime()->text(), c.Hold);
        EXPECT_FLOAT_EQ(card->ALot()->localPosition().x, c.ALotX);
        EXPECT_FLOAT_EQ(card->GetX(), c.FromX);
        EXPECT_FLOAT_EQ(card->GetY(), c.FromY);
        // The key is spelled with a double i, and the card's lookup has to use the same spelling
        // for the texts to match.
        EXPECT_EQ(card->Description()->text(),
                  platform::Localization::Get("RoutineChoose/Descriiption" + std::to_string(c.Id)));
        EXPECT_EQ(card->Panel()->sprite() != nullptr, c.Id <= 10) << "an id without a card picture shows none";
        EXPECT_FALSE(card->Mantener()->activeSelf()) << "only in Spanish";
        // The card shows the name on one line, so no line break may be left in it.
        EXPECT_EQ(card->CategoryName()->text().find("\r\n"), std::string::npos);
        if (c.Id == 10) {
            EXPECT_EQ(card->CategoryName()->text(), "Deep Splits");
        }
        // After the pop the panel has to rest at full size with x at 0, wherever it started from.
        RunSeconds(RoutineChooseInfo::PopTime + 0.05f);
        EXPECT_FLOAT_EQ(card->Panel()->transform()->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(card->Panel()->transform()->localPosition().x, 0.0f);
    }
}

// One row of the routing table: the category and condition before Start, then the target screen
// and the id and sport the record must hold. FromCard marks rows where the card must also be named
// as the previous screen.
struct StartCase {
    const char* Name;
    int Category;
    bool SplitsWithoutSubCategory;
    ScreenName Target;
    bool FromCard;
    int Id;
    int Sport;
};

TEST_F(RoutineChoice, CardStartRoutesByCategory) {
    // Category 0 is treated as 1 and goes the same way. Category 10 goes to RoutineBody too, but
    // takes the first sport of the tenth entry, 100 * 10 + 1 = 1001. Categories 2 and 3 go on to
    // the sports list and leave the sport alone.
    const StartCase cases[] = {
        {"daily stretch", 1, false, ScreenName::RoutineBody, false, 1, 5},
        {"no category yet", 0, false, ScreenName::RoutineBody, false, 1, 5},
        {"a sport category", 3, false, ScreenName::RoutineAerobic, true, 3, 5},
        {"featured", 2, false, ScreenName::RoutineAerobic, true, 2, 5},
        {"splits take the first sport of the tenth entry", 10, false, ScreenName::RoutineBody, false, 10, 1001},
        {"splits without sub-categories keep sport 1", 10, true, ScreenName::RoutineBody, false, 10, 1},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.SplitsWithoutSubCategory) {
            // Resizing makes sure index 9 exists before it is reached, however many categories
            // have been loaded by then.
            Record<RoutineCategoriesData>()->Categories.resize(10);
            Record<RoutineCategoriesData>()->Categories[9].SubCategories.clear();
        }
        customize->ChooseRoutineId = c.Category;
        // Neither the default 1 nor a sport from the list, so a 5 found afterwards means Start did
        // not touch the value.
        customize->SelectedSportId = 5;
        Navigate(ScreenName::RoutineChooseInfo, ScreenName::RoutineChoose, true);
        if (!c.SplitsWithoutSubCategory) Settle();
        ClearEvents();
        signals.clear();
        card->StartButton()->Click();
        // The second click lands while the first is still being carried out and must have no
        // effect; otherwise two navigations would be counted below.
        card->StartButton()->Click();
        // Start does not navigate at once: 0.35 seconds and the card's pop-out have to pass first.
        RunSeconds(0.35f + RoutineChooseInfo::PopTime + 0.05f);
        ASSERT_EQ(Navigations().size(), 1u) << "one Start, one navigation";
        EXPECT_EQ(Navigations()[0].ScreenName, c.Target);
        if (c.FromCard) {
            EXPECT_EQ(Navigations()[0].PreviousScreenName, ScreenName::RoutineChooseInfo);
        }
        EXPECT_EQ(customize->ChooseRoutineId, c.Id);
        EXPECT_EQ(customize->SelectedSportId, c.Sport);
        EXPECT_THAT(Events(), Contains("button_click_choose_start"));
        if (!c.SplitsWithoutSubCategory) {
            // The categories of the tenth entry come from the choice screen's request.
            Navigate(ScreenName::RoutineChoose, ScreenName::RoutineAerobic);
            Settle();
            Step();
        }
    }
}

TEST_F(RoutineChoice, CardBackReactivatesTheChoiceAtOnceAndHidesAfterThePopOut) {
    Open(ScreenName::RoutineAerobic);
    Box(2)->button()->Click();
    RunSeconds(RoutineChooseInfo::PopTime);
    ASSERT_FALSE(choose->IsActive);
    // The two screens change at different times. The choice takes taps again straight away, while
    // the card stays visible until its pop-out has ended and only then turns inactive.
    card->OnBackClicked();
    EXPECT_TRUE(choose->IsActive) << "the confirm callback runs at once";
    EXPECT_TRUE(card->IsShown());
    RunSeconds(RoutineChooseInfo::PopTime + 0.05f);
    EXPECT_FALSE(card->IsActive);
    EXPECT_FALSE(card->IsShown());
    // Closing the card may bring no navigation at all or one to the choice, but must not lead to
    // another screen.
    EXPECT_TRUE(Navigations().empty() || Navigations().back().ScreenName == ScreenName::RoutineChoose);
}

TEST_F(RoutineChoice, CustomizeFiltersLeadToTheOverview) {
    Navigate(ScreenName::RoutineCustomize);
    auto* screen = ScreenOf<RoutineCustomize>(ScreenName::RoutineCustomize);
    EXPECT_EQ(screen->FilterText()->text(), "Filters");
    EXPECT_THAT(Events(), Contains("routineCustomize_screen"));
    signals.clear();
    // Both buttons are pressed without a wait between them, so the signals are told apart by their
    // order: filters first, then back.
    screen->OnFiltersClicked();
    screen->OnBackClicked();
    ASSERT_EQ(Navigations().size(), 2u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::RoutineOverview);
    EXPECT_EQ(Navigations()[1].ScreenName, ScreenName::Home);
    EXPECT_EQ(Navigations()[1].PreviousScreenName, ScreenName::RoutineCustomize);
}

} // namespace
