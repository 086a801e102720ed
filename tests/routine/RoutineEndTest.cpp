/*
 * Drives the end screen through the test fixture, against a loopback server and a fixed clock, and
 * checks what a player meets after a routine: the points rows, the total, the buttons, the popups
 * and the way out. A test first changes the shared RoutineData record, since the screen reads it
 * on showing, then calls Open, and Tap where the second panel matters. Rows reads the panel back
 * as plain strings, while recorded signals, events and stored preferences tell where the screen
 * led and what it kept. Many checks hang on the animation timeline, so their simulated seconds add
 * up from step to step.
 */
#include "ChoiceFixture.h"

#include "home/model/HomeState.h"
#include "platform/base/Clock.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "routine/BonusPopup.h"
#include "routine/RoutineEnd.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/Sheet.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Strings.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <cmath>

using namespace choice;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Counted by two tests: one request after a normal showing, none when the upload went unanswered.
const std::string FlowsPath = "/api/chibi/flow";

class EndScreen : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        Server().Route("POST", FlowsPath, loopback::Answer::Json(R"({"messages":[]})"));
        testsupport::RegisterScreens(testsupport::ChoiceScreens);
        OpenMainScene();
        // The rating rule measures the time from RateDate to now, so now is pinned. Noon on 1 June
        // 2026 is twelve days after the default RateDate, too soon for the rating screen.
        platform::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12});
        end = ScreenOf<RoutineEnd>(ScreenName::RoutineEnd);
        routine = Record<RoutineData>();
        // Both flags must be true for the points to show. Success false leads to the mountain
        // sheet, UpdateHistorySuccess false straight to Home with an error.
        routine->Success = true;
        routine->UpdateHistorySuccess = true;
        routine->SelectedMinutes = 10;
        routine->ChallengePoints = 20;
        routine->ConsecutiveDays = 3;
        // A value of 1 adds a point to the total but makes no row; 100 brings the bonus popup and
        // a fourth row.
        routine->ConsecutiveWeeks = 1;
        routine->RateDate = "2026-05-20";
    }

    // Shows the end screen as the player would, then lets the showing frame end.
    void Open() {
        Navigate(ScreenName::RoutineEnd, ScreenName::Routine);
        // Dropping the navigation's own signals leaves just what the screen sends as its showing
        // frame ends, such as the bonus popup or an immediate exit.
        signals.clear();
        Step();
    }
    // The rows on the panel now, in the order they were made: name and amount.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : end->FriendsPanel()->children()) {
            // Children that are switched off do not count as shown rows.
            if (!row->activeSelf()) continue;
            const auto* name = row->FindChild("Name")->GetComponent<platform::Text>();
            const auto* amount = row->FindChild("Amount")->GetComponent<platform::Text>();
            const bool mark = row->FindChild("Mark")->activeSelf();
            // A streak of 3 reads as "name=3"; a row with a blank amount and its mark on reads as
            // "name=+mark".
            rows.push_back(name->text() + "=" + amount->text() + (mark ? "+mark" : ""));
        }
        return rows;
    }
    static std::string T(const std::string& key) { return platform::Localization::Get(key); }
    // Past the first panel's pop-in, the tap and the second panel's pop-in.
    void Tap() {
        RunSeconds(0.7f);
        // A failed ASSERT returns from Tap alone, so the calling test still runs on to its own
        // checks.
        ASSERT_TRUE(end->TapButton()->Click());
        RunSeconds(PopUpInOutAnimation::ScaleTime);
    }
    ErrorPopup* Error() const { return end->ErrorPopup.Get(); }

    RoutineEnd* end = nullptr;
    std::shared_ptr<RoutineData> routine;
};

// Walks the timeline that starts when the second panel is in: rows at 1.0, 1.75 and 2.5 s, the
// total's turn from 5.25 s, the close button at about 7.05 s.
TEST_F(EndScreen, FinishedRoutineShowsTheTotalAndPlaysTheRowsLastFirst) {
    Open();
    EXPECT_TRUE(end->EarnedPointsBlock()->activeSelf());
    EXPECT_TRUE(end->Panel1()->activeSelf());
    EXPECT_FALSE(end->Panel2()->activeSelf());
    EXPECT_EQ(end->TotalLabel()->text(), "34") << "minutes + challenge + streak + bonus points";
    // Three rows get a top padding of 100; the week bonus test sees 70 with four.
    EXPECT_FLOAT_EQ(end->PointsContent()->padding().top, 100.0f);
    EXPECT_EQ(routine->CurrentMinutes, 10);
    EXPECT_FALSE(end->CloseButton()->interactable());
    EXPECT_THAT(Events(), Contains("routineFinished_screen"));
    Tap();
    EXPECT_TRUE(end->Panel2()->activeSelf());
    EXPECT_FALSE(end->Panel1()->activeSelf());

    // The first row a second after the second panel is in, then one every 0.75 s.
    RunSeconds(1.0f - 0.05f);
    EXPECT_TRUE(Rows().empty());
    // Looking at 0.95 s and again at 1.05 s pins the first row's delay to within a tenth of a
    // second.
    RunSeconds(0.1f);
    EXPECT_THAT(Rows(), ElementsAre(T("RoutineEnd/Total minutes") + "=10"));
    // Each 0.75 s moves the check from 0.05 s after one row to 0.05 s after the next, at 1.8 s and
    // then 2.55 s.
    RunSeconds(0.25f + 0.5f);
    EXPECT_EQ(Rows().size(), 2u);
    RunSeconds(0.25f + 0.5f);
    EXPECT_THAT(Rows(), ElementsAre(T("RoutineEnd/Total minutes") + "=10", T("RoutineEnd/Challengepoints") + "=20",
                                    T("Common/Consecutive days") + "=3"));
    EXPECT_EQ(end->RowsLeft(), 0u);
    EXPECT_FALSE(end->CloseButton()->interactable());
    // The last row's 0.75 s, 2 s before the total, 0.8 s into its turn, then its 1 s punch.
    RunSeconds(0.25f + 0.5f + 2.0f + 0.8f + 1.0f - 0.2f);
    EXPECT_FALSE(end->CloseButton()->interactable());
    RunSeconds(0.3f);
    EXPECT_TRUE(end->CloseButton()->interactable()) << "the close button waits for the total";
    EXPECT_NEAR(end->TotalLabel()->transform()->localScale().x, 1.0f, 0.05f);
}

TEST_F(EndScreen, AFinishedRoutineCanBeKeptAsAFavouriteOnceThePointsAreIn) {
    Open();
    EXPECT_FALSE(end->FavoriteButton()->gameObject()->activeSelf());
    Tap();
    // Rows, the wait before the total, the turn's start and the punch.
    RunSeconds(1.0f + 3 * 0.75f + 2.0f + 0.8f + 1.0f + 0.1f);
    ASSERT_TRUE(end->FavoriteButton()->gameObject()->activeInHierarchy());
    signals.clear();
    ASSERT_TRUE(end->FavoriteButton()->Click());
    RunSeconds(0.5f);
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.back().ScreenName, ScreenName::FavoritesAdd);
    EXPECT_TRUE(signals.back().IsPopup);
    // Confirming in the popup is what takes the button away; the click alone just sends the
    // signal.
    signals.back().ConfirmCallback();
    EXPECT_FALSE(end->FavoriteButton()->gameObject()->activeSelf());
}

TEST_F(EndScreen, AReplayedFavouriteOffersNoFavouriteButton) {
    // No selected minutes together with a picked length marks the routine as a replayed favourite.
    routine->SelectedMinutes = 0;
    routine->PickedRoutineLength = 600;
    Open();
    Tap();
    RunSeconds(1.0f + 3 * 0.75f + 2.0f + 0.8f + 1.0f + 0.1f);
    // The close button proves that the total is done, so the missing favourite button is not a
    // matter of looking too early.
    EXPECT_TRUE(end->CloseButton()->interactable());
    EXPECT_FALSE(end->FavoriteButton()->gameObject()->activeSelf());
}

TEST_F(EndScreen, AfterARoutineTheDeviceMaySleepAgain) {
    // The player keeps the screen awake while a routine plays.
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    Open();
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::SystemSetting);
}

TEST_F(EndScreen, TheTotalTurnsThreeWholeTurnsInTwoSeconds) {
    Open();
    Tap();
    // Rows from 1 s after the panel, one each 0.75 s, then 2 s before the total turns for 2 s.
    RunSeconds(1.0f + 3 * 0.75f + 2.0f - 0.1f);
    auto z = [&] { return end->TotalLabel()->transform()->localEulerAngles().z; };
    float turned = 0.0f;
    float last = z();
    // Starts 0.1 s before the turn. At sixty frames a second the loop lasts 3 s, which leaves room
    // after the two-second turn.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Step();
        // Angles wrap at 360, so plain differences would jump. From 355 to 4 the difference is
        // -351, which remainder turns into 9. This holds while one frame turns less than half a
        // circle.
        float step = std::remainder(z() - last, 360.0f);
        turned += step;
        last = z();
    }
    // Three turns are 3 * 360 = 1080 degrees; the absolute value accepts either direction.
    EXPECT_NEAR(std::abs(turned), 1080.0f, 10.0f);
}

TEST_F(EndScreen, NoStreakPointsShowTheMarkWithoutANumber) {
    // Zero days still make a row, with the mark in place of a "0".
    routine->ConsecutiveDays = 0;
    Open();
    Tap();
    RunSeconds(3.0f);
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[2], T("Common/Consecutive days") + "=+mark");
}

TEST_F(EndScreen, TheWeekBonusComesFirstAndIsTheLastRow) {
    // The total becomes 10 + 20 + 3 + 100 = 133, and the 100 also gets a row of its own.
    routine->ConsecutiveWeeks = 100;
    Open();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].ScreenName, ScreenName::BonusPopup);
    EXPECT_FALSE(end->EarnedPointsBlock()->activeSelf()) << "the points wait for the bonus popup";
    auto* bonus = ScreenOf<BonusPopup>(ScreenName::BonusPopup);
    RunSeconds(0.7f);
    // Leaving the popup is what releases the points: the end screen is active again and shows its
    // block without a new navigation.
    bonus->OnBackClicked();
    EXPECT_FALSE(bonus->IsShown());
    EXPECT_TRUE(end->IsActive);
    EXPECT_TRUE(end->EarnedPointsBlock()->activeSelf());
    EXPECT_FLOAT_EQ(end->PointsContent()->padding().top, 70.0f);
    EXPECT_EQ(end->TotalLabel()->text(), "133");
    Tap();
    // The fourth row is due at 1 + 3 * 0.75 = 3.25 s.
    RunSeconds(4.0f);
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Rows()[3], T("BonusPopup/7thbonus") + "=100");
}

TEST_F(EndScreen, TheTotalOfAnyPointsTheBackEndSendsNeverOverflows) {
    const struct {
        int points;
        // All four fields get the same value, so each total is four times it: 4 * 2147483647 =
        // 8589934588, which needs a sum wider than 32 bits. Negative totals are shown as they add
        // up, not raised to zero.
        const char* total;
    } cases[] = {{INT_MAX, "8589934588"}, {INT_MIN, "-8589934592"}, {-1, "-4"}, {0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        routine->SelectedMinutes = routine->ChallengePoints = routine->ConsecutiveDays = c.points;
        routine->ConsecutiveWeeks = c.points;
        Open();
        EXPECT_EQ(end->TotalLabel()->text(), c.total);
        // Leaving the screen makes the next Open a new showing that reads the new values.
        Navigate(ScreenName::Home);
    }
}

TEST_F(EndScreen, ASecondShowingStartsFromNoRows) {
    Open();
    Tap();
    RunSeconds(3.0f);
    ASSERT_EQ(Rows().size(), 3u);
    Navigate(ScreenName::Home);
    Open();
    Step();
    EXPECT_TRUE(Rows().empty());
    // The total waits at scale zero until its turn comes.
    EXPECT_FLOAT_EQ(end->TotalLabel()->transform()->localScale().x, 0.0f);
}

TEST_F(EndScreen, LeavingDuringTheRowsStopsThemForTheNextShowing) {
    Open();
    Tap();
    // After 1.1 s the first row is in and the second, due at 1.75 s, is not, so the sequence is
    // still running when the player leaves.
    RunSeconds(1.0f + 0.1f);
    ASSERT_EQ(Rows().size(), 1u);
    ASSERT_TRUE(end->XButton()->Click());
    routine->ConsecutiveDays = 7;
    Open();
    // Enough time for the two rows left over from the first showing to appear, had their sequence
    // lived on.
    RunSeconds(2.0f);
    EXPECT_TRUE(Rows().empty()) << "the earlier rows do not go on before the tap";
    ASSERT_TRUE(end->TapButton()->Click());
    RunSeconds(PopUpInOutAnimation::ScaleTime + 1.0f + 2 * 0.75f + 0.1f);
    EXPECT_THAT(Rows(), ElementsAre(T("RoutineEnd/Total minutes") + "=10", T("RoutineEnd/Challengepoints") + "=20",
                                    T("Common/Consecutive days") + "=7"));
}

TEST_F(EndScreen, GuideFlowsAreAskedAgainAndTheirAnswerLetsForcedMessagesRunAgain) {
    // The flags are static members and outlive any screen. The answer to the flow request clears
    // them, so Settle has to come before the checks.
    HomeState::ChibiForcedPlayed = true;
    HomeState::ChibiForcedPlaying = true;
    Open();
    Settle();
    EXPECT_EQ(Requests("POST", FlowsPath), 1);
    EXPECT_FALSE(HomeState::ChibiForcedPlayed);
    EXPECT_FALSE(HomeState::ChibiForcedPlaying);
}

// Count is what is stored before the exit and StoredCount what must be stored after it: one more
// on the way Home, 0 once the rating screen is chosen.
struct RatingCase {
    const char* Name;
    const char* RateDate;
    int Count; // -1: absent
    ScreenName Target;
    int StoredCount;
};

TEST_F(EndScreen, RatingRuleSendsTheSecondExitAfterFourMonthsToTheRatingScreen) {
    // From noon on 1 June 2026, 122 days back is noon on 30 January. One second past midnight on
    // 31 January is thus about half a day short and leads Home, while 1 January is 151 days back
    // and lets the count decide: absent becomes 1 and goes Home, 1 would become 2 and goes to
    // Rate. A missing or unreadable date never leads to Rate.
    const RatingCase cases[] = {
        {"recent prompt", "2026-05-20", 4, ScreenName::Home, 5},
        {"old prompt, first exit", "2026-01-01", -1, ScreenName::Home, 1},
        {"old prompt, second exit", "2026-01-01", 1, ScreenName::Rate, 0},
        {"just under 122 days", "2026-01-31 00:00:01", 2, ScreenName::Home, 3},
        {"with a time and zone", "2025-12-01T08:00:00Z", 3, ScreenName::Rate, 0},
        {"no date", "", 5, ScreenName::Home, 6},
        {"an unreadable date", "20/20/2020", 5, ScreenName::Home, 6},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        routine->RateDate = c.RateDate;
        if (c.Count < 0)
            platform::PlayerPrefs::DeleteKey(UserKey(Strings::RatingCount));
        else
            platform::PlayerPrefs::SetInt(UserKey(Strings::RatingCount), c.Count);
        Open();
        RunSeconds(0.7f);
        ClearEvents();
        signals.clear();
        end->OnBackClicked();
        ASSERT_EQ(Navigations().size(), 1u);
        EXPECT_EQ(Navigations()[0].ScreenName, c.Target);
        if (c.Target == ScreenName::Home) {
            EXPECT_EQ(Navigations()[0].PreviousScreenName, ScreenName::RoutineEnd);
        }
        // The default of -1 tells a missing key from the stored 0 that the rating cases expect.
        EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::RatingCount), -1), c.StoredCount);
        EXPECT_THAT(Events(), ElementsAre("button_click_back_routine_successful"));
    }
}

TEST_F(EndScreen, CloseClearsThePointsAndLeaves) {
    Open();
    Tap();
    // Past the 7.05 s at which the close button starts to take clicks.
    RunSeconds(8.0f);
    signals.clear();
    ASSERT_TRUE(end->CloseButton()->Click());
    EXPECT_FALSE(end->EarnedPointsBlock()->activeSelf());
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(Navigations().size(), 1u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::Home);
}

TEST_F(EndScreen, AnUnansweredUploadLeavesAtOnceAndSaysThePointsWereNotSent) {
    routine->UpdateHistorySuccess = false;
    // This early exit counts for the rating too, from 2 to 3; the recent RateDate is what still
    // sends it Home.
    platform::PlayerPrefs::SetInt(UserKey(Strings::RatingCount), 2);
    Open();
    ASSERT_EQ(Navigations().size(), 1u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::Home);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::RatingCount)), 3);
    ASSERT_TRUE(Error()->gameObject()->activeSelf());
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::PointsNotSent);
    EXPECT_EQ(Error()->Message(), "ErrorPopup/PointsNotSent");
    EXPECT_FALSE(end->EarnedPointsBlock()->activeSelf());
    EXPECT_EQ(Requests("POST", FlowsPath), 0);
}

TEST_F(EndScreen, TheTestAddressLeavesAtOnce) {
    ASSERT_FALSE(RoutineEnd::TestAddress().empty()) << "configured under the settings";
    // With this email even an uploaded routine takes the exit of an unanswered upload.
    Project().Resolve<ProfileData>()->email = RoutineEnd::TestAddress();
    Open();
    ASSERT_EQ(Navigations().size(), 1u);
    EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::Home);
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::PointsNotSent);
}

TEST_F(EndScreen, EarlyStopOffersTheMountainSheetAtTheEndOfTheFrame) {
    routine->Success = false;
    // Navigate without the Step of Open, so the test can look before the frame ends and find no
    // sheet yet.
    Navigate(ScreenName::RoutineEnd, ScreenName::Routine);
    signals.clear();
    // Searches afresh on each call, because a pointer into signals does not outlast a clear or the
    // growth of the container.
    auto sheet = [this]() -> const GoToScreenSignal* {
        for (const auto& signal : signals)
            if (signal.ScreenName == ScreenName::Sheet && signal.SheetType == SheetType::MountainSheetPremium) return &signal;
        return nullptr;
    };
    EXPECT_EQ(sheet(), nullptr);
    Step();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_FALSE(end->EarnedPointsBlock()->activeSelf());
    EXPECT_THAT(Events(), Contains("routineEndEarly_screen"));

    routine->SelectedMinutes = 40;
    sheet()->ConfirmCallback();
    // The 40 is not kept: the minutes are reset to the stored last choice, or to 3 without one.
    // With 25 stored, the later call gives 25.
    EXPECT_EQ(routine->SelectedMinutes, 3) << "none stored";
    EXPECT_EQ(Navigations().back().ScreenName, ScreenName::RoutineChoose);
    EXPECT_EQ(Navigations().back().PreviousScreenName, ScreenName::RoutineEnd);
    platform::PlayerPrefs::SetInt(UserKey(Strings::LastSelectedMinutes), 25);
    end->GoToRoutineChoose();
    EXPECT_EQ(routine->SelectedMinutes, 25);

    Navigate(ScreenName::RoutineEnd, ScreenName::Routine);
    signals.clear();
    Step();
    ASSERT_NE(sheet(), nullptr);
    sheet()->CancelCallback();
    EXPECT_EQ(Navigations().back().ScreenName, ScreenName::Home);
}

struct MountainChoice {
    const char* name;
    bool confirm;
    const char* label;
    ScreenName leadsTo;
};

class EarlyStopSheet : public EndScreen, public ::testing::WithParamInterface<MountainChoice> {};

// The sheet's main button offers another routine and leads to the routine choice; its other
// button declines and leads home.
TEST_P(EarlyStopSheet, EachButtonOfTheSheetSaysWhereItLeads) {
    const MountainChoice& c = GetParam();
    routine->Success = false;
    Open();
    auto* sheet = ScreenOf<Sheet>(ScreenName::Sheet);
    ASSERT_TRUE(sheet->IsShown());
    platform::Button* button = c.confirm ? sheet->OkButton() : sheet->NotNowButton();
    EXPECT_EQ(ViewBuilder::LabelOf(button)->text(), c.label);
    signals.clear();
    ASSERT_TRUE(button->Click());
    RunSeconds(0.5f);
    ASSERT_FALSE(Navigations().empty());
    EXPECT_EQ(Navigations().back().ScreenName, c.leadsTo);
}

// GoogleTest allows no spaces or commas in a test name, so each case has a name apart from its
// label, such as "NoThanks" for "No, thanks".
INSTANTIATE_TEST_SUITE_P(EndScreen, EarlyStopSheet,
                         ::testing::Values(MountainChoice{"KeepGoing", true, "Keep going", ScreenName::RoutineChoose},
                                           MountainChoice{"NoThanks", false, "No, thanks", ScreenName::Home}),
                         [](const ::testing::TestParamInfo<MountainChoice>& info) { return std::string(info.param.name); });

} // namespace
