/*
 * Runs the routine overview and the popups it opens against a loopback server, and checks how the
 * player's choices become summaries, requests, stored preferences and the step to the routine. The
 * Overview fixture routes the answers and hands out the shared records; a test changes these,
 * calls Open, which waits for the chain of requests, and then Next, which clears the signals
 * before it clicks. HealthQuestion and SoundOptions build on that fixture and begin with the
 * overview already shown. What the screen did is read from the records, the server's request
 * counts, PlayerPrefs, events and signals.
 */
#include "ChoiceFixture.h"

#include "backend/RoundTripTime.h"
#include "loopback/DemoServer.h"
#include "platform/base/Content.h"
#include "platform/base/Clock.h"
#include "platform/services/HeadlessHealthStore.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "routine/HealthPopup.h"
#include "routine/RoutineOverview.h"
#include "routine/RoutineSpeed.h"
#include "routine/SoundOptionsPopup.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/Loading.h"
#include "shell/model/Strings.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>

using namespace choice;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

const std::string LastStopPath = "/api/tours/stops/last";
const std::string ToursPath = "/api/tours/list";
const std::string PreAudioPath = "/api/pre_routine_audio";
const std::string LanguagePath = "/api/language/set_language";
const std::string CategoriesPath = "/api/sport/nine_sports";

struct Stop {
    int Id;
    int Order;
    bool Unlocked;
};

// Builds one tour as the back end would send it. The id goes into the tour_id of each stop and not
// into the tour itself, so a tour without stops would carry no id at all.
std::string Tour(int id, int order, bool completed, const std::vector<Stop>& stops) {
    nlohmann::json tour = {{"name", "T"}, {"order", order}, {"completed", completed}, {"stops", nlohmann::json::array()}};
    for (const Stop& stop : stops)
        tour["stops"].push_back({{"id", stop.Id}, {"tour_id", id}, {"order", stop.Order}, {"unlocked", stop.Unlocked}});
    return tour.dump();
}

// The gym (its one stop is 1) and a tour whose stops are received out of their order.
const std::string GymTour = Tour(2, 1, false, {{1, 1, true}});
// The received order 12, 11, 13 differs from the tour's order 11, 12, 13 on purpose: the last
// unlocked stop is 11 as received but 12 in order, and the tests tell these two rules apart. Stop
// 13 is locked.
const std::string OpenTour = Tour(3, 2, false, {{12, 2, true}, {11, 1, true}, {13, 3, false}});

// The entries are pasted in as they are, so each must already be valid JSON. An empty list gives
// "tours":[], the case of a player with no tour.
std::string ToursAnswer(const std::vector<std::string>& tours) {
    std::string out = R"({"message":"Tours","tours":[)";
    for (std::size_t i = 0; i < tours.size(); ++i) out += (i ? "," : "") + tours[i];
    return out + "]}";
}

class Overview : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        Server().Route("GET", PreAudioPath,
                       loopback::Answer::Json(R"({"message":"ok","audio":"a","text":"t","prep_text":"pt",)"
                                              R"("prep_audio":"pa","wall_text":"wt","wall_audio":"wa"})"));
        // Stop 12 lies on OpenTour, so by default the player is on a tour under way and not at the
        // gym.
        Server().Route("GET", LastStopPath, loopback::Answer::Json(R"({"stop":{"id":12,"tour_id":3}})"));
        RouteTours({OpenTour, GymTour});
        Server().Route("POST", LanguagePath, loopback::Answer::Json(R"({"message":"ok"})"));
        Server().Route("GET", CategoriesPath, loopback::Answer::Json("[]"));
        testsupport::RegisterScreens(testsupport::ChoiceScreens);
        OpenMainScene();
        overview = ScreenOf<RoutineOverview>(ScreenName::RoutineOverview);
        customize = Record<CustomizeRoutineData>();
        tours = Record<ToursData>();
        routine = Record<RoutineData>();
        customize->ChooseRoutineId = 3;
        customize->SelectedSportId = 12;
        routine->SelectedMinutes = 15;
    }

    void RouteTours(const std::vector<std::string>& list) { Server().Route("GET", ToursPath, loopback::Answer::Json(ToursAnswer(list))); }
    void RouteLastStop(int id) {
        Server().Route("GET", LastStopPath, loopback::Answer::Json(R"({"stop":{"id":)" + std::to_string(id) + R"(,"tour_id":3}})"));
    }
    // Two rounds are needed because the tours are requested after the last stop has been answered;
    // one round could end with the tours still on their way.
    void Open() {
        Navigate(ScreenName::RoutineOverview, ScreenName::RoutinePoses);
        Settle();
        Step();
        Settle();
        Step();
    }
    bool Loading() const { return overview->LoadingScreen->gameObject()->activeSelf(); }
    // Next, past its bounce.
    void Next() {
        signals.clear();
        overview->NextButton()->Click();
        RunSeconds(0.4f);
    }
    // The pointer leads into signals, so it is good until signals is next changed.
    const GoToScreenSignal* SheetShown() const {
        for (const auto& signal : signals)
            if (signal.ScreenName == ScreenName::Sheet && signal.SheetType == SheetType::HealthSheet) return &signal;
        return nullptr;
    }
    // The previous screen is compared too, so a routine reached from elsewhere does not count.
    bool WentToRoutine() const {
        for (const auto& signal : Navigations())
            if (signal.ScreenName == ScreenName::Routine && signal.PreviousScreenName == ScreenName::RoutineOverview)
                return true;
        return false;
    }

    RoutineOverview* overview = nullptr;
    std::shared_ptr<CustomizeRoutineData> customize;
    std::shared_ptr<ToursData> tours;
    std::shared_ptr<RoutineData> routine;
};

// One flag list with the summary it must give; Checked covers both the text colour and the tick
// sprite.
struct SummaryCase {
    const char* Name;
    std::vector<bool> Flags;
    const char* Key;
    bool Checked;
};

TEST_F(Overview, SummariesCountTheSelectedFlags) {
    const SummaryCase cases[] = {
        {"an empty list is everything", {}, "RoutineOverview/AllSelected", true},
        {"all on", {true, true}, "RoutineOverview/AllSelected", true},
        {"some on", {true, false, true}, "RoutineOverview/Selected", true},
        {"none on", {false, false}, "RoutineOverview/NoneSelected", false},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same flags go into a body list and a pose list, to show that both kinds of summary
        // follow one rule.
        customize->BodyPart.Uppers.SelectedBodyUppers = c.Flags;
        customize->PoseData.SelectedFloorPoses = c.Flags;
        Open();
        // The "Selected" text alone takes a number. For {true, false, true} it is 2, the flags
        // that are on and not the length of the list.
        const std::string expected = std::string(c.Key) == "RoutineOverview/Selected"
                                         ? platform::Localization::Get(c.Key, 2)
                                         : platform::Localization::Get(c.Key);
        EXPECT_EQ(overview->UpperBodySelected()->text(), expected);
        EXPECT_EQ(overview->FloorSelected()->text(), expected);
        EXPECT_EQ(overview->UpperBodySelected()->color(), c.Checked ? ColorHelper::RedColor : ColorHelper::LightGrayColor);
        EXPECT_EQ(overview->UpperCheck()->sprite(), c.Checked ? overview->_checkedSprite : overview->_uncheckedSprite);
    }
}

TEST_F(Overview, CategorySevenWithItsNoPoseSportShowsFixedPoseSummaries) {
    customize->ChooseRoutineId = 7;
    customize->SelectedSportId = RoutineOverview::NoPosesSportId;
    // Two standing and four floor poses are selected, yet the summaries must say none and 2: for
    // this pair of category and sport they are fixed and the flags are not counted.
    customize->PoseData.SelectedStandingPoses = {true, true};
    customize->PoseData.SelectedFloorPoses = {true, true, true, true};
    Open();
    EXPECT_EQ(overview->StandingSelected()->text(), platform::Localization::Get("RoutineOverview/NoneSelected"));
    EXPECT_EQ(overview->FloorSelected()->text(), platform::Localization::Get("RoutineOverview/Selected", 2));
    signals.clear();
    overview->OnBackClicked();
    ASSERT_EQ(Navigations().size(), 1u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::RoutineBody);
    // The sport is read when back is pressed, so changing it without a new showing is enough to
    // lead to the poses again.
    customize->SelectedSportId = 12;
    overview->OnBackClicked();
    EXPECT_EQ(Navigations().back().ScreenName, ScreenName::RoutinePoses);
}

TEST_F(Overview, BlocksFollowTheCategory) {
    struct Case {
        int Id;
        bool Body, Sub;
        float Spacing;
    };
    // Category 1 has body filters and no sub category, 2 the reverse, 3 both. Category 1, without
    // the sub category block, also gets the wider spacing and the larger label.
    for (const Case& c : {Case{1, true, false, 72.27f}, Case{2, false, true, 36.9f}, Case{3, true, true, 36.9f}}) {
        SCOPED_TRACE(c.Id);
        customize->ChooseRoutineId = c.Id;
        Open();
        EXPECT_EQ(overview->BodyFiltering()->activeSelf(), c.Body);
        EXPECT_EQ(overview->SubCategory()->activeSelf(), c.Sub);
        EXPECT_FLOAT_EQ(overview->Grid()->spacing().x, c.Spacing);
        EXPECT_FLOAT_EQ(overview->RoutineChooseLabel()->fontSize(), c.Id == 1 ? 23.0f : 16.0f);
        EXPECT_EQ(overview->RoutineChooseLabel()->text(), platform::Localization::Get("RoutineChoose/Name" + std::to_string(c.Id)));
    }
}

TEST_F(Overview, SubCategoryLabelsNameTheChosenSport) {
    auto& categories = Record<RoutineCategoriesData>()->Categories;
    RoutineCategory sports{3, "Sports", {}};
    sports.SubCategories.push_back({0, "Football", "", "football.png", 11, 1, {}});
    sports.SubCategories.push_back({0, "Tennis", "", "tennis.png", 12, 2, {}});
    RoutineCategory featured{2, "Featured", {}};
    RoutineSubCategory desk{0, "Desk break", "Featured", "desk.png", 0, 1, {}};
    // Filter 32 bears the name of its own sub category. Choosing it must not show "Desk break"
    // twice, so the second label stays empty, while 31 shows "Office" there.
    desk.SportFilters = {{31, 1, "Office", "", ""}, {32, 2, "Desk break", "", ""}};
    featured.SubCategories.push_back(desk);
    categories = {sports, featured};

    struct Case {
        int Id, Sport;
        const char* Sub;
        const char* SubSub;
    };
    // The order matters: the last case leaves "Desk break" in the label, and the check after the
    // loop relies on finding it there.
    for (const Case& c : {Case{3, 12, "Tennis", ""}, Case{2, 31, "Desk break", "Office"}, Case{2, 32, "Desk break", ""}}) {
        SCOPED_TRACE(c.Sport);
        customize->ChooseRoutineId = c.Id;
        customize->SelectedSportId = c.Sport;
        Open();
        EXPECT_EQ(overview->SubName()->text(), c.Sub);
        EXPECT_EQ(overview->SubSubName()->text(), c.SubSub);
    }
    customize->ChooseRoutineId = 3;
    // No category holds sport 99, so the showing finds nothing to write.
    customize->SelectedSportId = 99;
    Open();
    EXPECT_EQ(overview->SubName()->text(), "Desk break") << "no match leaves the labels";
}

TEST_F(Overview, SubCategoryPictureIsTheRedIconWithoutWhiteBox) {
    // The "-red" goes in before each dot of the file name, so "a.b.png" gets it twice. The folder
    // stays as it is here; the request further down shows that the screen also swaps it for
    // icon_without_whitebox.
    EXPECT_EQ(RoutineOverview::GetRedIconUrl("https://h/2021_sport_icons/a.b.png"), "https://h/2021_sport_icons/a-red.b-red.png");
    EXPECT_EQ(RoutineOverview::GetRedIconUrl("x.png"), "x-red.png");
    // The body need not be a picture, since the test counts the request and does not look at the
    // image.
    Server().Route("GET", "/media/icon_without_whitebox/tennis-red.png", loopback::Answer::Text("not a picture", "image/png"));
    auto& categories = Record<RoutineCategoriesData>()->Categories;
    RoutineCategory sports{3, "Sports", {}};
    // The address is built on the loopback server's base, so the request for the red icon arrives
    // where the test can count it.
    sports.SubCategories.push_back({0, "Tennis", "", BaseUrl() + "media/2021_sport_icons/tennis.png", 12, 1, {}});
    categories = {sports};
    Open();
    EXPECT_EQ(Requests("GET", "/media/icon_without_whitebox/tennis-red.png"), 1);
}

TEST_F(Overview, MinutesComeFromTheLastChoiceWhenNoneIsSet) {
    // Zero is a choice of its own and is shown as "0". A negative value means that none is set,
    // and then the stored last choice is taken and written back to the record.
    routine->SelectedMinutes = 0;
    Open();
    EXPECT_EQ(overview->MinutesLabel()->text(), "0");
    platform::PlayerPrefs::SetInt(UserKey(Strings::LastSelectedMinutes), 12);
    routine->SelectedMinutes = -1;
    Open();
    EXPECT_EQ(routine->SelectedMinutes, 12);
    EXPECT_EQ(overview->MinutesLabel()->text(), "12");
}

TEST_F(Overview, ShowingStoresThePreRoutineVoiceAndWaitsForTheTours) {
    Navigate(ScreenName::RoutineOverview, ScreenName::RoutinePoses);
    // Checked straight after the navigation, before any answer is in, so the overlay must come up
    // with the screen.
    EXPECT_TRUE(Loading());
    Open();
    EXPECT_EQ(routine->PreLoadSound, "a");
    EXPECT_EQ(routine->PrepSound, "pa");
    EXPECT_EQ(routine->Wall_audio, "wa");
    EXPECT_FALSE(Loading());
    // Two showings, the bare Navigate and the one in Open, with one tours request each.
    EXPECT_EQ(Requests("GET", ToursPath), 2);
    EXPECT_EQ(overview->NextLabel()->text(), platform::Localization::Get("Common/Next"));
    EXPECT_THAT(Events(), Contains("routine_overview_screen"));
}

TEST_F(Overview, FailedLastStopLeavesTheOverlayToTheWatchdog) {
    // An answer with "errors" ends the chain: no tours request follows, and the overlay is not
    // taken down by the screen itself.
    Server().Route("GET", LastStopPath, loopback::Answer::Json(R"({"errors":"no"})"));
    Open();
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Requests("GET", ToursPath), 0);
    EXPECT_EQ(tours->SelectedStopId, 0) << "no default stop is chosen";
}

// LastStop is what the server reports and Preset the stop already picked, with 0 for none. Stop,
// OnTour and TourId are the choice expected after the showing.
struct DefaultStopCase {
    const char* Name;
    int LastStop;
    int Preset;
    std::vector<std::string> Tours;
    int Stop;
    bool OnTour;
    int TourId;
};

TEST_F(Overview, DefaultStopByTheLastStopAndTheTour) {
    // A picked stop wins over the last stop, even a locked one such as 13. Otherwise the tour is
    // kept if the last stop is on it, it is not completed and it has an unlocked stop, which gives
    // 11 from the received order 12, 11, 13. In the other cases stop 1 is taken, with tour 2
    // selected, or 0 when the list is empty.
    const DefaultStopCase cases[] = {
        {"last stop the gym", 1, 0, {OpenTour, GymTour}, 1, false, 2},
        {"a tour under way: its last unlocked stop as received", 12, 0, {OpenTour, GymTour}, 11, true, 3},
        {"the tour completed", 12, 0, {Tour(3, 2, true, {{11, 1, true}}), GymTour}, 1, false, 2},
        {"only the gym", 12, 0, {GymTour}, 1, false, 2},
        {"no tour at all", 12, 0, {}, 1, false, 0},
        {"a tour without unlocked stops", 12, 0, {GymTour, Tour(3, 2, false, {{11, 1, false}})}, 1, false, 2},
        {"a stop picked on the tour before", 1, 13, {OpenTour, GymTour}, 13, true, 3},
    };
    for (const DefaultStopCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RouteLastStop(c.LastStop);
        RouteTours(c.Tours);
        // Has to be set for each case: the stop chosen in the case before would otherwise count as
        // picked and be kept.
        tours->SelectedStopId = c.Preset;
        ClearEvents();
        Open();
        EXPECT_EQ(tours->SelectedStopId, c.Stop);
        EXPECT_EQ(overview->TourToggle(0)->isOn(), !c.OnTour);
        EXPECT_EQ(overview->TourToggle(1)->isOn(), c.OnTour);
        EXPECT_EQ(tours->SelectedTourId, c.TourId);
        // The toggles are set to match the default stop, which must not be reported as a click of
        // the player.
        EXPECT_THAT(Events(), Not(Contains(::testing::HasSubstr("button_click_tour")))) << "set without the handlers";
        if (!c.Tours.empty()) {
            // OpenTour comes first in several of these answers although its order is 2, so the
            // front of the list shows whether it was sorted.
            EXPECT_EQ(tours->Tours.front().Order, 1) << "tours sorted by order";
        }
    }
}

TEST_F(Overview, TheDemoToursPlayAtTheGym) {
    // The demo content takes over the routes of the set-up; a count of zero would mean that none
    // were loaded and the test would check the wrong tours.
    ASSERT_GT(loopback::DemoServer::LoadRoutes(Server(), platform::Content::Path("demo")), 0);
    Open();
    ASSERT_EQ(tours->Tours.size(), 2u);
    EXPECT_EQ(tours->SelectedStopId, RoutineOverview::GymStopId);
    EXPECT_TRUE(overview->TourToggle(0)->isOn());
    EXPECT_EQ(tours->SelectedTourId, tours->Tours[0].Id);
    Next();
    EXPECT_EQ(tours->SelectedStopId, RoutineOverview::GymStopId);
    EXPECT_TRUE(WentToRoutine());
}

TEST_F(Overview, NextTakesTheTourStopOrTheGymAndGoesToTheRoutine) {
    struct Case {
        const char* Name;
        bool Tour;
        int Selected;
        std::string TourJson;
        int Stop;
    };
    // With the gym toggle on, the gym wins over any picked stop. On the tour a picked stop is
    // kept, and the gym's 1 is replaced by the unlocked stop with the highest order: 12 here,
    // where the default rule would take 11. With nothing unlocked it stays 1.
    const Case cases[] = {
        {"the gym", false, 12, OpenTour, 1},
        {"a stop picked on the tour", true, 13, OpenTour, 13},
        {"the tour with the gym picked: its last unlocked stop in order", true, 1, OpenTour, 12},
        {"the tour with nothing unlocked", true, 1, Tour(3, 2, false, {{11, 1, false}}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RouteLastStop(1);
        RouteTours({GymTour, c.TourJson});
        tours->SelectedStopId = 1;
        Open();
        // Setting the toggles without notice keeps their handlers from running, which would send
        // the player to the stop picker.
        overview->TourToggle(1)->SetIsOnWithoutNotify(c.Tour);
        overview->TourToggle(0)->SetIsOnWithoutNotify(!c.Tour);
        // Set after Open, because the showing itself works with the selected stop.
        tours->SelectedStopId = c.Selected;
        Next();
        EXPECT_EQ(tours->SelectedStopId, c.Stop);
        EXPECT_TRUE(WentToRoutine());
    }
}

TEST_F(Overview, TourTogglesTellTheTourAndOpenTheStopPicker) {
    RouteLastStop(1);
    Open();
    ASSERT_TRUE(overview->TourToggle(0)->isOn());
    ClearEvents();
    signals.clear();
    overview->TourToggle(1)->Press();
    EXPECT_EQ(tours->SelectedTourId, 3) << "the gym toggle went off";
    ASSERT_FALSE(Navigations().empty());
    EXPECT_EQ(Navigations().back().ScreenName, ScreenName::TourStops);
    // One press sends the event twice, since it changes two toggles: the tour's goes on and the
    // gym's goes off. Both events name tour 3.
    EXPECT_THAT(Events(), ElementsAre("button_click_tour:tour_id=3", "button_click_tour:tour_id=3"));
}

TEST_F(Overview, TogglesFollowTheChoiceAndWriteItBack) {
    customize->RepeatOnceChecked = 1;
    customize->SaveChecked = 0;
    customize->Dalmo = true;
    Open();
    EXPECT_TRUE(overview->RepeatOnceCheckBox()->isOn());
    EXPECT_EQ(overview->RepeatOnceCheckImage()->sprite(), overview->_checkedSprite);
    EXPECT_FALSE(overview->SaveSettingsCheckBox()->isOn());
    EXPECT_TRUE(overview->DalmoToggle()->isOn());
    EXPECT_FALSE(overview->RuviToggle()->isOn());
    ClearEvents();
    // Press runs the handler as a tap would, so the record, the stored key and the event all
    // follow from it.
    overview->SaveSettingsCheckBox()->Press();
    EXPECT_EQ(customize->SaveChecked, 1);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(UserKey(Strings::RoutineBookmarkPopUp)));
    overview->RepeatOnceCheckBox()->Press();
    EXPECT_EQ(customize->RepeatOnceChecked, 0);
    overview->RuviToggle()->Press();
    // The two toggles exclude each other: turning one on clears the flag of the other. Neither
    // sends an event, as the exact list below shows.
    EXPECT_FALSE(customize->Dalmo);
    EXPECT_THAT(Events(), ElementsAre("check_save_settings:checked=True", "check_repeat_once:checked=False"));
}

TEST_F(Overview, NextStoresOrClearsTheSavedSettings) {
    customize->SaveChecked = 1;
    customize->SurpriseMe = 1;
    customize->SpeedFactor = 2;
    customize->Dalmo = true;
    // Sport 1 is a value that is not stored. The 44 put in below shows that an older filter is
    // removed and not just left alone.
    customize->SelectedSportId = 1;
    customize->PoseData.SelectedStandingPoses = {true, false};
    customize->PoseData.PosesStandingIds = {4, 5};
    platform::PlayerPrefs::SetInt(UserKey(Strings::SportFilterId), 44);
    Open();
    Next();
    using platform::PlayerPrefs;
    EXPECT_EQ(PlayerPrefs::GetInt(UserKey(Strings::SaveSettingsEnabled)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(UserKey(Strings::ChooseRoutineId)), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(UserKey(Strings::SpeedFactor)), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey(UserKey(Strings::Dalmo)));
    EXPECT_TRUE(PlayerPrefs::HasKey(UserKey(Strings::SurpriseEnabled)));
    EXPECT_FALSE(PlayerPrefs::HasKey(UserKey(Strings::SportFilterId))) << "sport 1 is not stored";
    EXPECT_FALSE(PlayerPrefs::HasKey(UserKey(Strings::RepeatOnceEnabled)));
    // The poses are stored as one JSON object under a single key, the flags beside their ids.
    auto poses = nlohmann::json::parse(PlayerPrefs::GetString(UserKey(Strings::Poses)));
    EXPECT_EQ(poses["SelectedStandingPoses"], nlohmann::json({true, false}));
    EXPECT_EQ(poses["PosesStandingIds"], nlohmann::json({4, 5}));
    EXPECT_TRUE(WentToRoutine());

    // The routine choice reads back what the overview stored.
    customize->PoseData = {};
    Navigate(ScreenName::RoutineChoose, ScreenName::RoutineOverview);
    EXPECT_EQ(customize->PoseData.SelectedStandingPoses, (std::vector<bool>{true, false}));
    EXPECT_EQ(customize->PoseData.PosesStandingIds, (std::vector<int>{4, 5}));
    EXPECT_TRUE(customize->Dalmo);

    Open();
    // Saving was on, so this press turns it off. Next then has to delete every key of the saved
    // settings, or the routine choice would bring back old ones.
    overview->SaveSettingsCheckBox()->Press();
    Next();
    for (const std::string* key : {&Strings::ChooseRoutineId, &Strings::Poses, &Strings::BodyUppers, &Strings::BodyLowers,
                                   &Strings::SportFilterId, &Strings::SpeedFactor, &Strings::RepeatOnceEnabled,
                                   &Strings::SaveSettingsEnabled, &Strings::Dalmo, &Strings::SurpriseEnabled})
        EXPECT_FALSE(PlayerPrefs::HasKey(UserKey(*key))) << *key;
}

// ---- the health question ----

class HealthQuestion : public Overview {
protected:
    void SetUp() override {
        // Set before the base set-up opens the main scene, so that the screens start with the
        // iPhone build already on.
        _settings->IPhoneBuild = true;
        Overview::SetUp();
        // Pinned so that the stored date can be compared exactly and the seven days counted from a
        // known time.
        platform::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{9});
        store = platform::Services::Headless<platform::HeadlessHealthStore>();
        Open();
    }
    // Takes fractions of a day: the double is first read in units of 86400 s and then cast to the
    // clock's own ticks, as the clock does not take a floating-point duration.
    static void Days(double days) {
        platform::Clock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double, std::ratio<86400>>(days)));
    }
    void Answer(bool ok) {
        const GoToScreenSignal* sheet = SheetShown();
        ASSERT_NE(sheet, nullptr);
        // Copied out before the call, because running it records new signals in the container that
        // sheet points into.
        auto callback = ok ? sheet->ConfirmCallback : sheet->CancelCallback;
        ASSERT_TRUE(callback);
        callback();
    }
    static std::string Stored(const std::string& key) { return platform::PlayerPrefs::GetString(UserKey(key)); }

    platform::HeadlessHealthStore* store = nullptr;
};

TEST_F(HealthQuestion, FirstNextAsksAndARefusalGoesOnForSevenDays) {
    Next();
    ASSERT_NE(SheetShown(), nullptr);
    EXPECT_FALSE(WentToRoutine());
    Answer(false);
    EXPECT_TRUE(WentToRoutine());
    // A refusal is stored as 0, which together with the date means "ask again later"; consent is
    // stored as 1.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::HealthPermission)), 0);
    auto date = RoundTripTime::Parse(Stored(Strings::HealthCheckDate));
    ASSERT_TRUE(date) << "stored as ISO 8601: " << Stored(Strings::HealthCheckDate);
    EXPECT_EQ(date->Utc, platform::Clock::UtcNow());

    // 6.99 days are 603936 s, 864 short of the 604800 in seven days. The further 0.01 day adds
    // those 864.
    Days(6.99);
    Open();
    Next();
    EXPECT_EQ(SheetShown(), nullptr);
    EXPECT_TRUE(WentToRoutine());
    Days(0.01);
    Open();
    Next();
    EXPECT_NE(SheetShown(), nullptr) << "seven days after the refusal";
    EXPECT_FALSE(WentToRoutine());
}

TEST_F(HealthQuestion, AnUnreadableDateCountsAsSevenDaysPassed) {
    // A refusal whose date cannot be read. Without this rule such a player would never be asked
    // again.
    platform::PlayerPrefs::SetInt(UserKey(Strings::HealthPermission), 0);
    platform::PlayerPrefs::SetString(UserKey(Strings::HealthCheckDate), "29.02.2026 garbage");
    Next();
    EXPECT_NE(SheetShown(), nullptr);
}

TEST_F(HealthQuestion, ConsentAsksTheStoreAndNeverAsksAgain) {
    // With no scripted answer the store keeps the request open until the test calls Answer, which
    // lets it look at the pending state in between.
    store->ScriptAnswer(std::nullopt);
    Next();
    Answer(true);
    EXPECT_EQ(store->Requests(), 1);
    EXPECT_EQ(store->RequestedTypes(), RoutineOverview::HealthDataTypes);
    // This marker is stored under its bare key and not through UserKey, unlike the permission
    // itself.
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(Strings::HealthPermissionNotAvailable)) << "pending";
    EXPECT_FALSE(WentToRoutine());
    // Even false is recorded as 1: what counts is that the store has answered, not what it said.
    store->Answer(false);
    Step();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::HealthPermissionNotAvailable));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::HealthPermission)), 1) << "any answer counts";
    EXPECT_TRUE(WentToRoutine());
    // Far beyond the seven days after a refusal, to show that no waiting time applies after
    // consent.
    Days(30);
    Open();
    Next();
    EXPECT_EQ(SheetShown(), nullptr);
    EXPECT_TRUE(WentToRoutine());
}

TEST_F(HealthQuestion, AStoreThatNeverAnswersHoldsTheRoutineOnlyForAWhile) {
    store->ScriptAnswer(std::nullopt);
    Next();
    Answer(true);
    // Half a second before the time limit the routine must still wait; the next second passes the
    // limit.
    RunSeconds(RoutineOverview::HealthAnswerTimeout - 0.5f);
    EXPECT_FALSE(WentToRoutine());
    RunSeconds(1.0f);
    ASSERT_TRUE(WentToRoutine());
    // Running into the limit must lead on once, not once more for each further frame.
    EXPECT_EQ(Navigations().size(), 1u);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(Strings::HealthPermissionNotAvailable)) << "the marker stays";
    Open();
    Next();
    EXPECT_EQ(SheetShown(), nullptr) << "no question while an authorisation is pending";
    // A late answer records itself without a second navigation.
    signals.clear();
    store->Answer(true);
    Step();
    EXPECT_TRUE(Navigations().empty());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::HealthPermission)), 1);
}

// Covers the default, a settings text without the field, a number in its place and a real true.
// The wrong type is read as off and is not converted.
TEST(IPhoneBuildSetting, IsOffUnlessTheSettingsTurnItOn) {
    EXPECT_FALSE(PlatformSettings{}.IPhoneBuild);
    EXPECT_FALSE(PlatformSettings::Parse(R"({"BuildVersion":7})").IPhoneBuild);
    EXPECT_FALSE(PlatformSettings::Parse(R"({"IPhoneBuild":1})").IPhoneBuild) << "a flag, not a number";
    EXPECT_TRUE(PlatformSettings::Parse(R"({"IPhoneBuild":true})").IPhoneBuild);
}

TEST_F(Overview, OtherBuildsNeverAsk) {
    Open();
    Next();
    EXPECT_EQ(SheetShown(), nullptr);
    EXPECT_TRUE(WentToRoutine());
}

// ---- speed, sound options, health popup ----

TEST_F(Overview, SpeedPopupKeepsTheChoiceOnDoneOnly) {
    // Starts from 2 and presses 4, so that a kept choice and a dropped one can be told apart.
    customize->SpeedFactor = 2;
    Open();
    overview->OnRoutineSpeedClicked();
    auto* speed = ScreenOf<RoutineSpeed>(ScreenName::RoutineSpeed);
    EXPECT_TRUE(speed->SpeedToggle(2)->isOn());
    EXPECT_EQ(speed->Slow50Label()->text(), platform::Localization::Get("RoutineSpeed/Slower", 50));
    EXPECT_THAT(Events(), Contains("routine_speed_popup_screen"));
    RunSeconds(0.5f);
    speed->SpeedToggle(4)->Press();
    speed->OnBackClicked();
    RunSeconds(RoutineSpeed::CloseDelay + 0.05f);
    // Closing by back leaves the record alone, although toggle 4 was on at that moment.
    EXPECT_EQ(customize->SpeedFactor, 2);
    EXPECT_FALSE(speed->IsShown());

    overview->OnRoutineSpeedClicked();
    speed->SpeedToggle(4)->Press();
    speed->DoneButton()->Click();
    // The button's bounce comes first and then the popup's own closing delay, so both have to
    // pass.
    RunSeconds(0.4f + RoutineSpeed::CloseDelay);
    EXPECT_EQ(customize->SpeedFactor, 4);
    EXPECT_FALSE(speed->IsShown());
}

class SoundOptions : public Overview {
protected:
    void SetUp() override {
        Overview::SetUp();
        Open();
        popup = ScreenOf<SoundOptionsPopup>(ScreenName::SoundOptionsPopup);
    }
    void OpenPopup() {
        overview->OnSoundClicked();
        RunSeconds(0.6f);
    }
    SoundOptionsPopup* popup = nullptr;
};

TEST_F(SoundOptions, SwitchesShowTheStoredChoiceAndDoneStoresThem) {
    // For these two switches a stored 0 means off and a missing key means on. Captions work the
    // other way: the key exists when they are on.
    platform::PlayerPrefs::SetInt(UserKey(Strings::CountDownSignals), 0);
    platform::PlayerPrefs::SetInt(UserKey(Strings::AudioInstructor), 0);
    OpenPopup();
    EXPECT_FALSE(popup->CaptionsToggle()->isOn());
    EXPECT_FALSE(popup->CountDownToggle()->isOn());
    EXPECT_FALSE(popup->VoiceToggle()->isOn());
    EXPECT_FALSE(overview->IsActive);
    popup->VoiceToggle()->Press();
    // Voice depends on the countdown, so turning voice on turns the countdown on, and further down
    // turning the countdown off turns voice off.
    EXPECT_TRUE(popup->CountDownToggle()->isOn()) << "voice instructions need the countdown";
    popup->CaptionsToggle()->Press();
    popup->DoneButton()->Click();
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(UserKey(Strings::CCEnabled)));
    // Both switches are on now, so Done removes the zeros stored at the start.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::AudioInstructor)));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::CountDownSignals)));
    // Taken before the popup has closed, since the close makes the overview ask for the
    // pre-routine voice again.
    const int audioRequests = Requests("GET", PreAudioPath);
    RunSeconds(0.4f + SoundOptionsPopup::CloseDelay);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(overview->IsActive) << "the popup's close hands back to the overview";
    EXPECT_TRUE(overview->AfterSoundPopup());
    EXPECT_EQ(Requests("POST", LanguagePath), 0) << "the same language sends nothing";
    Settle();
    EXPECT_EQ(Requests("GET", PreAudioPath), audioRequests + 1);
    EXPECT_THAT(Events(), Contains("mute_check:checked=True"));

    OpenPopup();
    popup->CountDownToggle()->Press();
    EXPECT_FALSE(popup->VoiceToggle()->isOn()) << "no countdown, no voice instructions";
    popup->DoneButton()->Click();
    // The default of -1 makes sure that a 0 was really written and the key is not just missing.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::AudioInstructor), -1), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::CountDownSignals), -1), 0);
}

TEST_F(SoundOptions, ANewLanguageIsSentThenTheCategoriesThenThePopupCloses) {
    OpenPopup();
    // The language changes at once in the app, before Done; the back end hears of it after Done.
    popup->LanguageDropdown()->Choose(1);
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "Spanish");
    popup->DoneButton()->Click();
    RunSeconds(0.4f);
    EXPECT_TRUE(popup->IsShown()) << "waits for the back end";
    // Two rounds again: the categories are requested after the language has been answered, and the
    // popup closes when both are in.
    Settle();
    Step();
    Settle();
    RunSeconds(SoundOptionsPopup::CloseDelay + 0.05f);
    EXPECT_FALSE(popup->IsShown());
    ASSERT_EQ(Requests("POST", LanguagePath), 1);
    auto body = nlohmann::json::parse(Server().RequestsTo("POST", LanguagePath)[0].Body);
    // The entry chosen as 1 in the dropdown goes out as language 2.
    EXPECT_EQ(body["language"], 2);
    EXPECT_EQ(Requests("GET", CategoriesPath), 1);
    EXPECT_THAT(Events(), Contains("chasnged_language:language=Spanish"));
}

TEST_F(SoundOptions, BackPutsTheOldLanguageBackAndStoresNothing) {
    OpenPopup();
    popup->LanguageDropdown()->Choose(2);
    popup->CaptionsToggle()->Press();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "French");
    // Choosing a language has already taken effect, so back has to undo it; the captions switch
    // needs no undoing, as nothing is stored before Done.
    popup->OnBackClicked();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "English");
    RunSeconds(SoundOptionsPopup::CloseDelay + 0.05f);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::CCEnabled)));
    EXPECT_EQ(Requests("POST", LanguagePath), 0);
    auto events = Events();
    // Exactly one event for the return to English: undoing the choice must not be reported twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "chasnged_language:language=English"), 1);
}

TEST_F(Overview, HealthPopupRunsTheCallerAnswerAndCloses) {
    // The lambdas hold these by reference, so one signal can be fired twice and the counts go on.
    int ok = 0, cancel = 0;
    GoToScreenSignal signal;
    signal.ScreenName = ScreenName::HealthPopup;
    signal.IsPopup = true;
    signal.IsForced = true;
    signal.ConfirmCallback = [&] { ++ok; };
    signal.CancelCallback = [&] { ++cancel; };
    Bus().Fire(signal);
    auto* popup = ScreenOf<HealthPopup>(ScreenName::HealthPopup);
    popup->OkButton()->Click();
    // OK answers after its bounce, whereas the cancel answer below is there right after the click.
    RunSeconds(0.4f);
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(popup->IsShown());
    Bus().Fire(signal);
    popup->CancelButton()->Click();
    EXPECT_EQ(cancel, 1);
    // Still 1 from the first round: cancelling must not run the confirm callback as well.
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(popup->IsActive);
}

} // namespace
