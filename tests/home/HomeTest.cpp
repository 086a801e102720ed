/*
 * Drives the home screen through its entry chain, intro animation, minute selection, invitation
 * confirmations, remote configuration and help popup, and checks the requests, signals and static
 * Home flags that result. Routes and preferences are set before the entry that should see them.
 * SettleFrames lets server answers arrive, while RunSeconds advances the animations and timeouts.
 * Where the chain waits for a popup or sheet, the test takes the recorded signal and calls the
 * callback it carries, which lets the chain go on.
 */
#include "HomeFixture.h"

#include "platform/runtime/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/services/HeadlessRemoteConfig.h"
#include "platform/services/Services.h"
#include "home/HomeDialRuviPopup.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/screens/Loading.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace homescreen;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

const std::string GoalPath = "GET /api/goals/get";

size_t IndexOf(const std::vector<std::string>& paths, const std::string& path) {
    // An absent path yields paths.size(), which is larger than any real index. A path on the right
    // of a "less than" check must therefore be proven present separately, or the check would hold
    // although the path was never requested.
    return static_cast<size_t>(std::find(paths.begin(), paths.end(), path) - paths.begin());
}

// ---- the chain ----

class HomeChain : public HomeFixture {};

TEST_F(HomeChain, RunsItsRequestsAndUnlocksTheTabBarAtItsEnd) {
    OpenAfterIntro();
    // Drops the requests made while the scene opened, so the list below belongs to this entry
    // alone.
    Server().ClearRequests();
    // Fired by hand instead of through Enter, which would let the answers arrive before the locked
    // state could be seen.
    GoToScreenSignal signal;
    signal.ScreenName = ScreenName::Home;
    signal.IsForced = true;
    Bus().Fire(signal);
    EXPECT_FALSE(TabBarUsable()) << "locked while the chain runs";
    EXPECT_TRUE(home->LoadingScreen->gameObject()->activeSelf());
    SettleFrames();

    const auto paths = Paths();
    EXPECT_THAT(paths, Contains("GET /api/points/get_friend_popup"));
    EXPECT_THAT(paths, Contains("POST /api/users/save_app_version"));
    EXPECT_THAT(paths, Contains("POST /api/language/set_language"));
    EXPECT_THAT(paths, Contains("GET /api/users/get_popup_date"));
    EXPECT_THAT(paths, Contains("GET /api/home_screen"));
    EXPECT_THAT(paths, Not(Contains("POST /api/users/update_timezone"))) << "no sign-in since the last chain";
    // Proves that the goal was requested at all, which the order check on the next line relies on.
    ASSERT_LT(IndexOf(paths, GoalPath), paths.size());
    EXPECT_LT(IndexOf(paths, "GET /api/points/get_friend_popup"), IndexOf(paths, GoalPath));

    EXPECT_TRUE(TabBarUsable());
    EXPECT_FALSE(home->LoadingScreen->gameObject()->activeSelf());
    // The chain has ended, but the dial still needs time to glide to the goal, so the minutes are
    // read only afterwards.
    RunSeconds(0.6f);
    EXPECT_EQ(DialMinutes(), 20) << "the dial glides to the goal";
    EXPECT_EQ(FieldText(), "20");
    EXPECT_EQ(home->SelectedMinutes(), 20);
    EXPECT_EQ(StoredMinutes(), 20);
    EXPECT_TRUE(Home::GoalSetted);
    // The server sends the total as the string "7", and it has to arrive as the number 7.
    EXPECT_EQ(Project().Resolve<RoutineData>()->TotalRoutines, 7);
    EXPECT_EQ(Project().Resolve<RoutineData>()->RateDate, "2026-01-01");
    EXPECT_THAT(_analytics->Events, Contains("home_screen"));
}

TEST_F(HomeChain, EntryNamingHomeAsPreviousRunsNoChain) {
    OpenAfterIntro();
    Server().ClearRequests();
    // Naming Home as the previous screen is what suppresses the chain. The tab bar must then not
    // be locked on entry, since nothing later would free it.
    Enter(ScreenName::Home);
    EXPECT_TRUE(Paths().empty());
    EXPECT_TRUE(TabBarUsable()) << "no chain will unlock it";
    EXPECT_TRUE(home->IsActive);
}

TEST_F(HomeChain, PositiveFriendPointsOpenThePopupAndTheChainWaitsForIt) {
    SetFriendPoints(25);
    OpenAfterIntro();
    Server().ClearRequests();
    Enter();
    SettleFrames();
    const auto popups = SignalsTo(ScreenName::FriendPoints);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0].IsPopup);
    EXPECT_EQ(Server().RequestsTo("GET", "/api/goals/get").size(), 0u) << "the chain waits for the popup";
    EXPECT_FALSE(TabBarUsable());
    // Stands for the user closing the popup. SignalsTo returns copies, so the callback stays
    // callable even if the chain appends further signals.
    popups[0].CancelCallback();
    SettleFrames();
    // The goal request appears only after the popup's callback has run, which shows where in the
    // chain the wait sits.
    EXPECT_EQ(Server().RequestsTo("GET", "/api/goals/get").size(), 1u);
    EXPECT_TRUE(home->IsActive);
    EXPECT_TRUE(TabBarUsable());
}

TEST_F(HomeChain, UnreachableFriendPointsStillLetTheChainGoOn) {
    // The connection closes before a status line, so there is no HTTP answer at all, unlike the
    // default answer that carries zero points.
    Server().Route("GET", "/api/points/get_friend_popup", loopback::Answer::CloseBeforeStatus());
    OpenAfterIntro();
    Enter();
    SettleFrames();
    EXPECT_TRUE(SignalsTo(ScreenName::FriendPoints).empty());
    // Requests were not cleared here, so a count of one also shows that opening the scene does not
    // ask for the goal by itself.
    EXPECT_EQ(Server().RequestsTo("GET", "/api/goals/get").size(), 1u);
    EXPECT_TRUE(TabBarUsable());
}

TEST_F(HomeChain, FirstChainAfterSignInResendsHistoryTimeZoneAndGuideBeforeTheGoal) {
    OpenAfterIntro();
    // Set after the scene is open and before the entry, so this chain is the one that takes the
    // extra steps. The chain clears the flag again, as checked below.
    Home::RefreshChibiRuvi = true;
    // Stored routine history gives the chain something to resend.
    platform::PlayerPrefs::SetString(Strings::PoseData1, "12");
    platform::PlayerPrefs::SetString(Strings::PoseData2, "3");
    platform::PlayerPrefs::SetInt(Strings::PlayedRoutineMinutes, 90);
    Server().ClearRequests();
    Enter();
    // The extra steps wait for one another's answers, so this chain needs more rounds than the
    // default three.
    SettleFrames(6);
    const auto paths = Paths();
    const size_t history = IndexOf(paths, "POST /api/routines/update");
    const size_t zone = IndexOf(paths, "POST /api/users/update_timezone");
    const size_t guide = IndexOf(paths, "POST /api/chibi/flow");
    // Together with the two order checks below, this also proves that the history and time zone
    // requests were sent: an absent one would get the index paths.size() and fail its comparison.
    ASSERT_LT(guide, paths.size());
    EXPECT_LT(history, zone);
    EXPECT_LT(zone, guide);
    EXPECT_LT(guide, IndexOf(paths, GoalPath));
    EXPECT_FALSE(Home::RefreshChibiRuvi);

    Server().ClearRequests();
    Enter();
    SettleFrames();
    EXPECT_THAT(Paths(), Not(Contains("POST /api/users/update_timezone"))) << "later chains do not";
    EXPECT_THAT(Paths(), Contains(GoalPath));
}

TEST_F(HomeChain, UnansweredHistoryResendHoldsTheChainTenSecondsOnly) {
    // Both requests lose their connection without an answer, so only the time limit can move the
    // chain past them.
    Server().Route("POST", "/api/routines/update", loopback::Answer::CloseBeforeStatus());
    Server().Route("POST", "/api/users/update_timezone", loopback::Answer::CloseBeforeStatus());
    OpenAfterIntro();
    Home::RefreshChibiRuvi = true;
    platform::PlayerPrefs::SetString(Strings::PoseData1, "12");
    platform::PlayerPrefs::SetString(Strings::PoseData2, "3");
    Enter();
    SettleFrames();
    EXPECT_TRUE(Server().RequestsTo("POST", "/api/users/update_timezone").empty());
    // With W for RefreshAnswerWait, the chain is checked at about W - 0.5 seconds, when it must
    // still hold, and at W + 0.5, when the time zone request must have gone out.
    RunSeconds(Home::RefreshAnswerWait - 0.5f);
    Settle();
    EXPECT_TRUE(Server().RequestsTo("POST", "/api/users/update_timezone").empty());
    RunSeconds(1.0f);
    SettleFrames();
    ASSERT_EQ(Server().RequestsTo("POST", "/api/users/update_timezone").size(), 1u);
    // The time zone goes unanswered too: the same bound, then the guide and the goal.
    RunSeconds(Home::RefreshAnswerWait + 0.5f);
    SettleFrames();
    EXPECT_EQ(Server().RequestsTo("GET", "/api/goals/get").size(), 1u);
    EXPECT_TRUE(TabBarUsable());
}

TEST_F(HomeChain, GoalFailureSelectsFifteenMinutesAndSixtyGlidesAFullTurn) {
    struct Case {
        loopback::Answer answer;
        int minutes;
        float angle;
    };
    // An answer with a message but no goal object counts as a failure, and the screen then falls
    // back to 15 minutes.
    Server().Route("GET", "/api/goals/get", loopback::Answer::Json(R"({"message":"No goal"})"));
    OpenAfterIntro();
    Enter();
    SettleFrames();
    RunSeconds(0.6f);
    EXPECT_EQ(home->GoalTime(), 15);
    EXPECT_EQ(FieldText(), "15");
    EXPECT_EQ(DialMinutes(), 15);

    SetGoal(60, 0);
    Enter();
    SettleFrames();
    RunSeconds(0.6f);
    EXPECT_EQ(home->GoalTime(), 60);
    // Sixty minutes at 6 degrees each is 360. The raw wheel angle is compared because DialMinutes
    // reads 0 for a full turn and could not tell it from a dial that never moved.
    EXPECT_FLOAT_EQ(home->_wheel->WheelAngle(), 360.0f);
    EXPECT_EQ(FieldText(), "60");
}

TEST_F(HomeChain, GoalReachedSheetShowsOncePerReachedGoal) {
    SetGoal(20, 1.0);
    OpenAfterIntro();
    Enter();
    SettleFrames();
    auto sheets = SignalsTo(ScreenName::Sheet);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].SheetType, SheetType::GoalReached);
    EXPECT_FALSE(TabBarUsable()) << "the chain waits for the sheet";
    // The tab bar is checked right after this call with no frame in between, so the sheet's
    // callback must finish the chain synchronously.
    sheets[0].CancelCallback();
    EXPECT_TRUE(TabBarUsable());

    Enter();
    SettleFrames();
    // Signals are not cleared in this test, so a total of one means that the second entry added no
    // sheet.
    EXPECT_EQ(SignalsTo(ScreenName::Sheet).size(), 1u) << "the same reached goal shows nothing";
    EXPECT_TRUE(TabBarUsable()) << "and the chain still ends";

    // A chain that sees the goal below 1.0 arms the sheet again. The sequence 1.0, 1.0, 0.4, 1.5
    // therefore shows it on the first and the last entry only.
    SetGoal(20, 0.4);
    Enter();
    SettleFrames();
    SetGoal(20, 1.5);
    Enter();
    SettleFrames();
    sheets = SignalsTo(ScreenName::Sheet);
    ASSERT_EQ(sheets.size(), 2u) << "a new reached goal shows it again";
    // The confirm button leads to the routine choice, whereas the cancel callback above only let
    // the chain end.
    sheets[1].ConfirmCallback();
    const auto choose = SignalsTo(ScreenName::RoutineChoose);
    ASSERT_EQ(choose.size(), 1u);
    EXPECT_EQ(choose[0].PreviousScreenName, ScreenName::Home);
}

TEST_F(HomeChain, WatchdogMidChainUnlocksTheTabBar) {
    OpenAfterIntro();
    Enter();
    SettleFrames();
    // Establishes that the first chain ended, so the lock seen below can only come from the second
    // entry.
    ASSERT_TRUE(TabBarUsable());
    // An entry whose friend points never reach the screen (another listener took the slot).
    GoToScreenSignal signal;
    signal.ScreenName = ScreenName::Home;
    signal.IsForced = true;
    Bus().Fire(signal);
    // Emptied between firing the entry and settling, so the points answer arrives with nobody to
    // receive it and the chain stays stuck.
    Project().Resolve<MiscHandler>()->OnGetPointsResponse = nullptr;
    SettleFrames();
    EXPECT_FALSE(TabBarUsable());
    // Runs just past the screen timeout, which is the only thing left that can unlock the bar.
    RunSeconds(static_cast<float>(ScreenBase::Timeout) + 0.1f);
    EXPECT_TRUE(TabBarUsable());
}

TEST_F(HomeChain, ForcedGuideRunKeepsTheTabBarOnEntry) {
    OpenAfterIntro();
    // With this flag set, an entry sends none of the chain's requests and leaves the tab bar
    // locked, unlike the entry naming Home as previous, which leaves it usable.
    Home::ChibiForcedPlaying = true;
    Server().ClearRequests();
    Enter();
    SettleFrames();
    EXPECT_TRUE(Paths().empty()) << "entering only resumes the run";
    EXPECT_FALSE(TabBarUsable());
}

// ---- intro animation, spin and minutes ----

TEST_F(HomeChain, FirstChainPlaysTheIntroAnimationOnceInTheSession) {
    // Opened without the session flag, so the first chain takes the animated way instead of the
    // quick one.
    OpenMainScene();
    Enter();
    SettleFrames();
    EXPECT_TRUE(home->SpinRunning());
    EXPECT_FALSE(Home::HomeAnimationPlayed);
    EXPECT_FLOAT_EQ(home->_startButton->transform()->localScale().x, 0.0f) << "controls grow from nothing";
    // The session flag is stored as soon as the spin runs, while HomeAnimationPlayed turns true
    // only at the end of the animation.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::SpinAnimationOncePerSession), 1);
    // The spin is over after 1.6 seconds, but the tab bar stays locked until the rest of the
    // animation has played, here by 2.6 seconds. The following half second is for the glide to the
    // goal.
    RunSeconds(1.6f);
    EXPECT_FALSE(home->SpinRunning());
    EXPECT_FALSE(TabBarUsable());
    RunSeconds(1.0f);
    EXPECT_TRUE(Home::HomeAnimationPlayed);
    EXPECT_TRUE(TabBarUsable());
    RunSeconds(0.5f);
    EXPECT_EQ(home->SelectedMinutes(), 20);
    EXPECT_EQ(DialMinutes(), 20);
    // The scale is the result of a float animation, so it is compared with a small tolerance.
    EXPECT_NEAR(home->_wheelTransform->localScale().x, Home::DialScale, 1e-3f);
}

TEST_F(HomeChain, StartDuringTheSpinStartsARoutineOfTheGoalsLength) {
    OpenMainScene();
    Enter();
    SettleFrames();
    ASSERT_TRUE(home->SpinRunning());
    // Called while the dial is still turning. The routine gets the goal's 20 minutes, not whatever
    // the dial happens to show, and the animation counts as played from then on.
    home->StartButtonCallback();
    EXPECT_EQ(Project().Resolve<RoutineData>()->SelectedMinutes, 20);
    EXPECT_EQ(StoredMinutes(), 20);
    ASSERT_EQ(SignalsTo(ScreenName::RoutineChoose).size(), 1u);
    EXPECT_TRUE(Home::HomeAnimationPlayed);
}

TEST_F(HomeChain, TappingTheDialEndsTheSpin) {
    OpenMainScene();
    Enter();
    SettleFrames();
    // The arrows take a tap only during the spin, so this must hold before the click and fail
    // after it.
    ASSERT_TRUE(home->_spinArrows->interactable());
    EXPECT_TRUE(home->_spinArrows->Click());
    // No frame runs after the click, so the spin must stop within the click itself.
    EXPECT_FALSE(home->SpinRunning());
    EXPECT_FALSE(home->_wheel->IsMoving);
    EXPECT_FALSE(home->_spinArrows->interactable());
}

// Starts each test with the chain finished, the dial at rest on 20 minutes and no recorded
// signals, so signal counts cover only the test's own actions.
class HomeMinutes : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        OpenAfterIntro();
        Enter();
        SettleFrames();
        // Waits for the glide to end, because the minute buttons are ignored while the dial moves.
        RunSeconds(0.6f);
        signals.clear();
    }
};

TEST_F(HomeMinutes, FieldClampsToThreeToSixtyAndSetsTheDialAtOnce) {
    struct Case {
        const char* typed;
        int minutes;
    };
    // Values below 3 are raised to 3 and values above 60 are lowered to 60, so "2" gives 3 and
    // "75" gives 60, while "45" stays as typed.
    for (const Case& c : {Case{"0", 3}, Case{"1", 3}, Case{"2", 3}, Case{"3", 3}, Case{"45", 45}, Case{"75", 60}}) {
        SCOPED_TRACE(c.typed);
        home->_minutesField->ActivateInputField();
        home->_minutesField->SetText(c.typed);
        // Ending the edit commits the text; the clamped value is expected in the field, the
        // preferences and the dial without a frame in between.
        home->_minutesField->DeactivateInputField();
        EXPECT_EQ(FieldText(), std::to_string(c.minutes));
        EXPECT_EQ(StoredMinutes(), c.minutes);
        EXPECT_FALSE(home->_wheel->IsMoving) << "no glide";
        // For the last case 60 % 60 is 0, since a full turn reads as 0 on the dial.
        EXPECT_EQ(DialMinutes(), c.minutes % 60);
    }
    // The loop ended with "75", so the selection at this point is the clamped 60.
    home->StartButtonCallback();
    EXPECT_EQ(Project().Resolve<RoutineData>()->SelectedMinutes, 60) << "Start takes the typed minutes";
}

TEST_F(HomeMinutes, MinuteButtonZeroSelectsNothingAndStartSendsThree) {
    // Zero is accepted and stored as a selection; the lower limit of 3 is applied only when the
    // routine is started.
    EXPECT_TRUE(home->_minuteButtons[0]->Click());
    EXPECT_EQ(home->SelectedMinutes(), 0);
    EXPECT_EQ(StoredMinutes(), 0) << "stored as chosen";
    RunSeconds(0.6f);
    EXPECT_EQ(FieldText(), "0");
    // A routine picked earlier must not survive Start, which resets the id to 0.
    Project().Resolve<RoutineData>()->PickedRoutineId = 9;
    EXPECT_TRUE(home->_startButton->Click());
    RunSeconds(0.5f);
    auto* routine = Project().Resolve<RoutineData>().get();
    EXPECT_EQ(routine->SelectedMinutes, 3);
    EXPECT_EQ(routine->PickedRoutineId, 0);
    EXPECT_EQ(StoredMinutes(), 3);
    EXPECT_EQ(FieldText(), "3");
    ASSERT_EQ(SignalsTo(ScreenName::RoutineChoose).size(), 1u);
    EXPECT_THAT(_analytics->Events, Contains("button_click_set_time"));
}

TEST_F(HomeMinutes, MinuteButtonsAreIgnoredWhileTheDialGlides) {
    home->_minuteButtons[6]->Click();
    EXPECT_EQ(home->SelectedMinutes(), 30);
    // No time passes between the two clicks, so this one falls into the glide that the first began
    // and changes nothing.
    home->_minuteButtons[2]->Click();
    EXPECT_EQ(home->SelectedMinutes(), 30);
    RunSeconds(0.6f);
    EXPECT_EQ(FieldText(), "30");
    EXPECT_EQ(DialMinutes(), 30);
}

TEST_F(HomeMinutes, EmptyFieldShowsTheSelectedMinutesAgainUnlessFocused) {
    home->_minutesField->ActivateInputField();
    home->_minutesField->SetText("");
    // The refill happens in the frame update, so a step is needed both to show that focus holds it
    // back and, further down, to see it happen.
    Step();
    EXPECT_EQ(FieldText(), "") << "the keyboard is up";
    home->_minutesField->DeactivateInputField();
    Step();
    EXPECT_EQ(FieldText(), "20");
}

// ---- invitation confirmations ----

class HomeConfirmation : public HomeFixture {};

TEST_F(HomeConfirmation, SavedResultFollowsTheCodeTable) {
    OpenAfterIntro();
    Enter();
    SettleFrames();
    Home::HomeAnimationPlayed = true;
    struct Case {
        const char* code;
        bool popup;
        // When no popup is expected, true means that the list opens directly, without a
        // confirmation.
        bool confirmOpensList;
    };
    // Six codes show the popup, but only 129 and 102 go on to the list when it is confirmed. An
    // empty or unknown code skips the popup and opens the list at once.
    const Case cases[] = {{"128", true, false}, {"127", true, false}, {"130", true, false}, {"131", true, false},
                          {"129", true, true},  {"102", true, true},  {"", false, true},    {"999", false, true}};
    auto notifications = Project().Resolve<NotificationHandler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Signals and the redirection tab are reset for each case, or a list opened by an earlier
        // row would count for this one.
        signals.clear();
        Project().Resolve<ChallengeData>()->RedirectionTab = ChallengeTabs::None;
        // The true marks a saved result waiting to be shown. The next frame handles it and clears
        // the mark, so the result is shown once.
        notifications->ChallengeDeepData = NotificationHandler::ChallengeDeep{"InfoPopup/ChallengeOver", true, c.code};
        Step();
        EXPECT_FALSE(notifications->ChallengeDeepData->ChallengeSaved);
        const auto popups = SignalsTo(ScreenName::InfoPopup);
        if (c.popup) {
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].Header, "ChallengeList/ChallengeConfirmation");
            EXPECT_EQ(popups[0].Text, "InfoPopup/ChallengeOver");
            // The popup alone must not navigate; the list may open only through the confirm
            // callback that follows.
            EXPECT_TRUE(SignalsTo(ScreenName::ChallengeList).empty());
            popups[0].ConfirmCallback();
        } else {
            EXPECT_TRUE(popups.empty());
        }
        EXPECT_EQ(SignalsTo(ScreenName::ChallengeList).size(), c.confirmOpensList ? 1u : 0u);
        if (c.confirmOpensList) {
            EXPECT_EQ(Project().Resolve<ChallengeData>()->RedirectionTab, ChallengeTabs::Pending);
        }
    }
}

TEST_F(HomeConfirmation, StoredInvitationIsConfirmedOnTheIntroChainAndOpensPending) {
    Server().Route("POST", "/api/challenge/confirm_new_challenge", loopback::Answer::Json(R"({"message":"ok"})"));
    platform::PlayerPrefs::SetString(Strings::CreateChallenge, "code=abc&user_from=5");
    OpenMainScene();
    Enter();
    SettleFrames();
    // Covers the whole intro animation, which is over after about 2.6 seconds. The settling after
    // it lets the confirmation's answer arrive.
    RunSeconds(2.7f);
    SettleFrames();
    const auto sent = Server().RequestsTo("POST", "/api/challenge/confirm_new_challenge");
    ASSERT_EQ(sent.size(), 1u);
    // The stored invitation is removed once used, so a later chain does not send it again.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::CreateChallenge));
    ASSERT_EQ(SignalsTo(ScreenName::ChallengeList).size(), 1u) << "an accepted invitation opens the list";
    EXPECT_EQ(Project().Resolve<ChallengeData>()->RedirectionTab, ChallengeTabs::Pending);
    EXPECT_TRUE(TabBarUsable());
}

// ---- remote configuration ----

// A service that never answers.
class SilentRemoteConfig : public platform::IRemoteConfig {
public:
    // The callback is dropped without being called, so the caller sees neither success nor failure
    // and must rely on its own time limit.
    void Initialize(std::function<void(bool)>) override {}
    bool IsSignedIn() const override { return false; }
    void SignInAnonymously(std::function<void(bool)>) override {}
    void SetCustomUserId(const std::string&) override {}
    void Fetch(std::function<void(const platform::RemoteConfigAnswer&)>) override {}
};

class HomeRemoteConfig : public HomeFixture {
protected:
    platform::HeadlessRemoteConfig* Config() { return platform::Services::Headless<platform::HeadlessRemoteConfig>(); }
    // Returns the message of each report sent so far, and checks on the way that the version and
    // the user id are sent as strings: the numeric id 77 becomes "77".
    std::vector<std::string> Reports() {
        Settle();
        std::vector<std::string> messages;
        for (const auto& request : Server().RequestsTo("POST", "/api/abtest")) {
            auto body = nlohmann::json::parse(request.Body);
            EXPECT_EQ(body["version"], "321");
            EXPECT_EQ(body["user_id"], "77");
            messages.push_back(body["message"]);
        }
        return messages;
    }
};

TEST_F(HomeRemoteConfig, ServerAnswerFillsTheSwitchesAndIsReported) {
    // Both "true" and "1" switch a flag on, and a flag without a value stays off. The values are
    // set before the scene opens, because opening it starts the fetch.
    Config()->SetValue("ob_screen_order", "true");
    Config()->SetValue("signup_text", "1");
    Config()->SetValue("test", "B");
    OpenMainScene();
    SettleFrames();
    auto ab = Project().Resolve<ABTestingData>();
    EXPECT_TRUE(ab->Ob_screen_order);
    EXPECT_TRUE(ab->Signup_text);
    EXPECT_FALSE(ab->Test_favorite_button);
    EXPECT_EQ(ab->Test_string, "B");
    EXPECT_TRUE(Home::RemoteConfigInitialized);
    EXPECT_TRUE(Home::RemoteConfigSettled);
    EXPECT_EQ(Config()->Fetches(), 1);
    EXPECT_EQ(Config()->SignIns(), 1);
    EXPECT_EQ(Config()->CustomUserId(), platform::Application::buildGUID());
    EXPECT_THAT(Reports(), ElementsAre("opened"));
}

TEST_F(HomeRemoteConfig, CachedOrDefaultAnswersChangeNothingButSettleAndReport) {
    for (auto outcome : {platform::HeadlessRemoteConfig::Outcome::Cached, platform::HeadlessRemoteConfig::Outcome::Default}) {
        Config()->SetOutcome(outcome);
        // Set to the opposite of the expected result, so a cached or default answer that was
        // wrongly applied would show.
        Config()->SetValue("ob_screen_order", "true");
        OpenMainScene();
        SettleFrames();
        EXPECT_FALSE(Project().Resolve<ABTestingData>()->Ob_screen_order);
        EXPECT_EQ(Project().Resolve<ABTestingData>()->Test_string, Home::LocalAppString);
        EXPECT_FALSE(Home::RemoteConfigInitialized);
        EXPECT_TRUE(Home::RemoteConfigSettled);
        EXPECT_THAT(Reports(), ElementsAre("opened"));
        // Next case on a fresh process.
        TearDown();
        SetUp();
    }
}

TEST_F(HomeRemoteConfig, FailureSettlesWithoutReport) {
    Config()->SetOutcome(platform::HeadlessRemoteConfig::Outcome::Failure);
    OpenMainScene();
    SettleFrames();
    EXPECT_FALSE(Home::RemoteConfigInitialized);
    // Settled means that waiting is over, whatever the outcome. Initialized is true only after a
    // real server answer, and a failure is not reported.
    EXPECT_TRUE(Home::RemoteConfigSettled);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(HomeRemoteConfig, SilentServiceSettlesAfterTenSeconds) {
    // Installed before the scene opens, so the start-up fetch already goes to the silent service.
    platform::Services::SetRemoteConfig(std::make_shared<SilentRemoteConfig>());
    OpenMainScene();
    // Checked half a second before and half a second after the limit, so the settling must come
    // from the time limit itself.
    RunSeconds(Home::RemoteConfigWait - 0.5f);
    EXPECT_FALSE(Home::RemoteConfigSettled);
    RunSeconds(1.0f);
    EXPECT_TRUE(Home::RemoteConfigSettled);
    EXPECT_FALSE(Home::RemoteConfigInitialized);
}

} // namespace

namespace {

// ---- help popup ----

class HomeHelp : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Registered before the scene opens, so that the popup can be looked up once the scene
        // exists.
        testsupport::RegisterScreens({ScreenName::HomeDialRuviPopup});
        OpenAfterIntro();
        Enter();
        SettleFrames();
        popup = ScreenOf<HomeDialRuviPopup>(ScreenName::HomeDialRuviPopup);
    }
    HomeDialRuviPopup* popup = nullptr;
};

TEST_F(HomeHelp, EitherAnswerHidesThePopupAndGivesHomeItsInputBack) {
    // The second pass starts from the state the first left behind, so it also shows that the popup
    // opens again after being closed.
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        ASSERT_TRUE(home->IsActive);
        EXPECT_TRUE(home->_helpButton->Click());
        RunSeconds(0.4f);
        EXPECT_TRUE(popup->IsActive);
        EXPECT_FALSE(home->IsActive) << "Home waits under its popup";
        EXPECT_TRUE(home->IsShown()) << "and stays shown";
        EXPECT_TRUE((yes ? popup->_yesButton : popup->_noButton)->Click());
        EXPECT_FALSE(popup->IsActive);
        EXPECT_FALSE(popup->IsShown());
        EXPECT_TRUE(home->IsActive);
    }
}

} // namespace
