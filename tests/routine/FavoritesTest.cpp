/*
 * Checks the favourites list and the popup that saves a favourite against a loopback back end with
 * scripted answers. A test sets the answer for a path, navigates or clicks, then settles and steps
 * so that the request and the redraw are done before it looks. Results are read from three sides:
 * what the screen shows, which requests reached the server, and what the shared records hold. The
 * saving tests reuse the list fixture and add a popup opened with a callback that counts
 * confirmations.
 */
#include "ChoiceFixture.h"

#include "backend/FavoritesData.h"
#include "platform/base/JsonNode.h"
#include "platform/locale/Localization.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "routine/Favorites.h"
#include "routine/FavoritesAdd.h"
#include "routine/FavoritesItemView.h"
#include "shell/screens/ErrorPopup.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using namespace choice;
using ::testing::ElementsAre;
using Screens::FavoritesAdd;

namespace {

const std::string ListPath = "/api/favorites/list";
const std::string SetPath = "/api/favorites/set";
const std::string DeletePath = "/api/favorites/delete";

// Builds one favourite as JSON. The routine id is 500 plus the favourite's id, so id 4 gives
// routine 504, and the last digit of the id becomes the day. The length is in seconds. The name
// goes in unescaped, and extra must begin with a comma because it is spliced in before the closing
// brace.
std::string Favorite(int id, const std::string& name, int length, const std::string& extra = "") {
    return R"({"Fav_Id":)" + std::to_string(id) + R"(,"User_Id":7,"Routine_Id":)" + std::to_string(500 + id) +
           R"(,"Routine_Length":)" + std::to_string(length) + R"(,"Workout_Name":")" + name +
           R"(","Date_Marked":"2026-03-0)" + std::to_string(id % 10) + R"(")" + extra + "}";
}

std::string List(const std::vector<std::string>& favorites) {
    std::string body = R"({"message":"Favorites","favorites":[)";
    // The comma comes before every element but the first, so an empty vector yields a valid empty
    // array.
    for (std::size_t i = 0; i < favorites.size(); ++i) body += (i ? "," : "") + favorites[i];
    return body + "]}";
}

class FavoritesScreens : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        // The screens have to be registered before the scene opens, and the pointers below can be
        // looked up once it has.
        testsupport::RegisterScreens(testsupport::FavoriteScreens);
        OpenMainScene();
        favorites = ScreenOf<Favorites>(ScreenName::Favorites);
        add = ScreenOf<FavoritesAdd>(ScreenName::FavoritesAdd);
    }

    void ShowList(const std::string& body) {
        // Setting a route again replaces its answer, so a test can load one list and then script
        // another for the reload.
        Server().Route("POST", ListPath, loopback::Answer::Json(body));
        Navigate(ScreenName::Favorites, ScreenName::Home);
        Settle();
        Step();
    }
    // The rows on show: name, date and length.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (auto* cell : favorites->ListView()->ActiveCellViews()) {
            auto* row = dynamic_cast<FavoritesItemView*>(cell);
            rows.push_back(row->HeaderLabel()->text() + "|" + row->DateLabel()->text() + "|" + row->LengthLabel()->text());
        }
        return rows;
    }
    FavoritesItemView* Row(int index) const {
        return dynamic_cast<FavoritesItemView*>(favorites->ListView()->GetCellViewAtDataIndex(index));
    }
    // Takes the unit from the localization table, so the expected text follows the language in
    // use.
    static std::string Min(int minutes) { return std::to_string(minutes) + " " + platform::Localization::Get("FavoritesItem/Min"); }
    ErrorPopup* Error() const { return favorites->ErrorPopup.Get(); }

    Favorites* favorites = nullptr;
    FavoritesAdd* add = nullptr;
};

TEST_F(FavoritesScreens, ListShowsEachFavoriteWithWholeMinutes) {
    // The lengths sit around minute boundaries: 59 seconds shows 0, 600 shows 10 and 3599 shows
    // 59, so minutes are cut off and not rounded.
    ShowList(List({Favorite(1, "Morning", 59), Favorite(2, "Evening", 600), Favorite(3, "Long", 3599)}));
    EXPECT_THAT(Rows(), ElementsAre("Morning|2026-03-01|" + Min(0), "Evening|2026-03-02|" + Min(10),
                                    "Long|2026-03-03|" + Min(59)));
    EXPECT_FALSE(favorites->NoFavoritesView()->activeSelf());
    EXPECT_EQ(favorites->ScrollerController()->GetCellViewSize(*favorites->ListView(), 0), 100.0f);
}

TEST_F(FavoritesScreens, EmptyListShowsTheEmptyViewAndNoRows) {
    ShowList(List({}));
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(favorites->NoFavoritesView()->activeSelf());
}

TEST_F(FavoritesScreens, FailedListShowsTheBackEndsMessageAndKeepsTheRows) {
    // A first successful load puts a row on show, so that the failed one has something to keep.
    ShowList(List({Favorite(1, "Morning", 120)}));
    Server().Route("POST", ListPath, loopback::Answer::Json(R"({"error":"500","message":"List is down"})"));
    Navigate(ScreenName::Favorites, ScreenName::Home);
    Settle();
    Step();
    ASSERT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->Message(), "List is down");
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
    EXPECT_FALSE(Error()->IsNewDesign());
    EXPECT_EQ(Rows().size(), 1u);
}

// A replay fills the records from the favourite's values, the gym and the first sport standing in
// for the zeros of a favourite saved without them.
struct ReplayCase {
    const char* name;
    // Spliced into the favourite's JSON; the numbers below are what the records must hold after
    // the replay.
    std::string extra;
    int stopId, sportId, speed, repeatOnce;
};

TEST_F(FavoritesScreens, ReplayFillsTheRoutineRecordsAndOpensThePlayer) {
    // Stop id 0, a missing stop and stop id 1 all end as stop 1, and sport 0 becomes sport 1.
    // Other values, such as stop 11 with sport 5, pass through unchanged.
    const std::vector<ReplayCase> cases = {
        {"gym by zero", R"(,"stop":{"id":0},"sport_id":0,"fast_paced":0,"reduced_audio":0)", 1, 1, 0, 0},
        {"no stop at all", R"(,"sport_id":12)", 1, 12, 0, 0},
        {"gym by one", R"(,"stop":{"id":1},"sport_id":3,"fast_paced":4,"reduced_audio":1)", 1, 3, 4, 1},
        {"tour stop, slower", R"(,"stop":{"id":11},"sport_id":5,"fast_paced":2,"reduced_audio":0)", 11, 5, 2, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        auto routine = Record<RoutineData>();
        // A value other than zero, so the check for 0 below proves that the replay cleared it.
        routine->SelectedMinutes = 15;
        ShowList(List({Favorite(4, "Replay", 420, each.extra)}));
        // Drops the navigation to the list and those of earlier cases; otherwise an earlier case's
        // move to the player could satisfy the checks on the last navigation.
        signals.clear();
        ASSERT_NE(Row(0), nullptr);
        ASSERT_TRUE(Row(0)->LoadButton()->Click());
        Step();
        EXPECT_EQ(routine->SelectedMinutes, 0);
        // The favourite's id is 4, so its routine is 504; the length stays in seconds, unlike the
        // minutes shown in the row.
        EXPECT_EQ(routine->PickedRoutineId, 504);
        EXPECT_EQ(routine->PickedRoutineLength, 420);
        EXPECT_EQ(Record<ToursData>()->SelectedStopId, each.stopId);
        auto customize = Record<CustomizeRoutineData>();
        EXPECT_EQ(customize->SelectedSportId, each.sportId);
        EXPECT_EQ(customize->SpeedFactor, each.speed);
        EXPECT_EQ(customize->RepeatOnceChecked, each.repeatOnce);
        auto navigations = Navigations();
        ASSERT_FALSE(navigations.empty());
        EXPECT_EQ(navigations.back().ScreenName, ScreenName::Routine);
        EXPECT_EQ(navigations.back().PreviousScreenName, ScreenName::Favorites);
    }
}

TEST_F(FavoritesScreens, DeletingTheLastFavoriteReloadsToTheEmptyView) {
    ShowList(List({Favorite(9, "Only", 300)}));
    Server().Route("POST", DeletePath, loopback::Answer::Json(R"({"message":"Favorite deleted"})"));
    // Scripted after the first load, so the list holds one row until the delete triggers a reload.
    Server().Route("POST", ListPath, loopback::Answer::Json(List({})));
    ASSERT_TRUE(Row(0)->DeleteButton()->Click());
    Settle();
    Step();
    auto sent = Server().RequestsTo("POST", DeletePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(platform::JsonNode::Parse(sent[0].Body)["fav_id"].AsInt(), 9);
    // One request from opening the screen and one from the reload after the delete.
    EXPECT_EQ(Requests("POST", ListPath), 2);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(favorites->NoFavoritesView()->activeSelf());
}

TEST_F(FavoritesScreens, FailedDeleteShowsTheMessageAndKeepsTheRow) {
    ShowList(List({Favorite(9, "Only", 300)}));
    Server().Route("POST", DeletePath, loopback::Answer::Json(R"({"error":"404","message":"No such favorite"})"));
    ASSERT_TRUE(Row(0)->DeleteButton()->Click());
    Settle();
    Step();
    // Still just the opening request: a refused delete must not reload the list.
    EXPECT_EQ(Requests("POST", ListPath), 1);
    ASSERT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->Message(), "No such favorite");
    EXPECT_EQ(Rows().size(), 1u);
}

class FavoriteSaving : public FavoritesScreens {
protected:
    void OpenWithCallback() {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::FavoritesAdd;
        signal.PreviousScreenName = ScreenName::RoutineEnd;
        signal.IsPopup = true;
        signal.IsForced = true;
        // Counts calls instead of setting a flag, so a second confirmation would show as 2. The
        // callback captures the fixture and must not outlive it.
        signal.ConfirmCallback = [this] { ++confirmed; };
        Bus().Fire(signal);
        Step();
    }
    int confirmed = 0;
};

TEST_F(FavoriteSaving, EmptyNameShowsTheValidationTextAndSendsNothing) {
    OpenWithCallback();
    ASSERT_TRUE(add->OkButton()->Click());
    Settle();
    Step();
    EXPECT_EQ(add->ValidationLabel()->text(), platform::Localization::Get("ValidationStrings/WorkoutNameEmpty"));
    // The empty name is caught before any request is made, and the popup stays open for another
    // try.
    EXPECT_EQ(Requests("POST", SetPath), 0);
    EXPECT_TRUE(add->IsShown());
}

TEST_F(FavoriteSaving, SaveSendsTheRoutineAndItsSettingsThenConfirmsAndCloses) {
    auto routine = Record<RoutineData>();
    routine->RoutineId = 777;
    auto customize = Record<CustomizeRoutineData>();
    customize->SelectedSportId = 14;
    customize->RepeatOnceChecked = 1;
    customize->SpeedFactor = 4;
    // The request carries counts, not the selections: two standing poses and one floor pose give
    // poses_count 3, and one upper body part with no lower ones gives body_filters_count 1.
    customize->PoseData.SelectedStandingPoses = {true, false, true};
    customize->PoseData.SelectedFloorPoses = {true};
    customize->BodyPart.Uppers.SelectedBodyUppers = {false, true};
    customize->BodyPart.Lowers.SelectedBodyLowers = {};
    Record<ToursData>()->SelectedStopId = 12;
    Server().Route("POST", SetPath, loopback::Answer::Json(R"({"message":"Favorite saved"})"));
    OpenWithCallback();
    add->NameInput()->SetText("Sunday stretch");
    ASSERT_TRUE(add->OkButton()->Click());
    Settle();
    Step();
    auto sent = Server().RequestsTo("POST", SetPath);
    ASSERT_EQ(sent.size(), 1u);
    // Compared as text, so the order of the fields and their formatting count as well as the
    // values.
    EXPECT_EQ(sent[0].Body,
              R"({"routine_id":777,"workout_name":"Sunday stretch","stop_id":12,"sport_id":14,"reduced_audio":1,)"
              R"("fast_paced":4,"poses_count":3,"body_filters_count":1,"sport_description":""})");
    EXPECT_EQ(confirmed, 1);
    // The confirmation is checked before this wait; the popup counts as hidden once its closing
    // transition has run.
    RunSeconds(ScreenBase::TransitionDuration);
    EXPECT_FALSE(add->IsShown());
}

TEST_F(FavoriteSaving, RefusedSaveKeepsThePopupOpen) {
    struct Case {
        const char* name;
        std::string answer;
        // Whether the popup's own error popup comes up. Both refusals must leave the name popup
        // open and unconfirmed.
        bool errorShown;
    };
    const std::vector<Case> cases = {
        {"known refusal", R"({"error":"818","message":"Name taken"})", true},
        {"other refusal", R"({"error":"500","message":"Broken"})", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Server().Route("POST", SetPath, loopback::Answer::Json(each.answer));
        OpenWithCallback();
        add->NameInput()->SetText("Again");
        ASSERT_TRUE(add->OkButton()->Click());
        Settle();
        Step();
        EXPECT_EQ(confirmed, 0);
        EXPECT_TRUE(add->IsShown());
        EXPECT_EQ(add->ErrorPopup->IsUp(), each.errorShown);
        if (each.errorShown) {
            // The text is the app's own key for this refusal, not the "Name taken" that the back
            // end sent.
            EXPECT_EQ(add->ErrorPopup->Message(), "Common/Error018");
        }
        // Closed between cases, since the second one expects no error popup and would trip over
        // one left from the first.
        if (add->ErrorPopup->IsUp()) add->ErrorPopup->OnCloseClicked();
        RunSeconds(1.0f);
    }
}

TEST_F(FavoriteSaving, BackClosesWithoutSaving) {
    OpenWithCallback();
    // With a name filled in a save would be possible, so the absence of a request is due to Back
    // and not to validation.
    add->NameInput()->SetText("Unsaved");
    add->OnBackClicked();
    RunSeconds(ScreenBase::TransitionDuration);
    EXPECT_FALSE(add->IsShown());
    EXPECT_EQ(Requests("POST", SetPath), 0);
    EXPECT_EQ(confirmed, 0);
}

} // namespace
