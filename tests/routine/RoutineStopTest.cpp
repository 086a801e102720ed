/*
 * Plays a routine on the player screen against the loopback back end and checks what follows when
 * the user stops it or it runs to its end. A stop leads from the popup's answer through the
 * loading view and the history upload to a badge, if the answer brings one, and on to the end
 * screen. Results are read from the recorded signals, the requests kept by the server, PlayerPrefs
 * and the shared routineData. Signals, routes and prefs last through a whole test, so a test with
 * several passes resets them itself.
 */
#include "PlayerFixture.h"

#include "backend/BadgesData.h"
#include "home/BadgesDetails.h"
#include "platform/base/JsonNode.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/services/HeadlessMusicVolume.h"
#include "platform/services/HeadlessReachability.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "routine/BookmarkPopup.h"
#include "routine/ConfirmPopup.h"
#include "shell/screens/Loading.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

const std::string UpdatePath = "/api/routines/update";

// Builds the upload's JSON answer with one badge object per id, in the order given. The ids 7 and
// 8 become "Badge 7" and "Badge 8"; an empty list leaves a valid empty array. The points are
// fixed, with a total of 140.
std::string HistoryAnswer(const std::vector<int>& badgeIds) {
    std::string badges;
    for (int id : badgeIds) {
        // The comma goes before every badge but the first, so the list has no trailing comma to
        // break the JSON.
        if (!badges.empty()) badges += ",";
        badges += R"({"id":)" + std::to_string(id) + R"(,"title":"Badge )" + std::to_string(id) +
                  R"(","description":"Won.","type":1,"image":"","status":1})";
    }
    return R"({"message":"History saved","earned_points":{"consecutive_days":3,"consecutive_week":1,)"
           R"("challenge":20,"time":3},"total_calculated_points":140,"badges":[)" +
           badges + "]}";
}

// The two endings of a routine on the player, on the loopback back end.
class RoutineStop : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Both popups must be registered for the tests to fetch them with ScreenOf and press their
        // buttons.
        testsupport::RegisterScreens({ScreenName::BookmarkPopup, ScreenName::ConfirmPopup});
        // The end screen gets a bare ProbeScreen, so these tests judge arrival there by the
        // navigation signal and not by its content.
        MainScene::RegisterScreen(ScreenName::RoutineEnd,
                                  [](platform::GameObject& view) { return view.AddComponent<ProbeScreen>(); });
    }
    void OpenPlayed() {
        OpenPlayerScene();
        routineData->TotalRoutines = 4;
    }
    // Plays until the first pose has begun, so the playback status names the routine and the pose.
    bool PlayToFirstPose() {
        // Nothing of an earlier routine's status may pass for this one's.
        Controller()->currentPose().fill({});
        EnterPlayer();
        // Start can be tapped only once it is shown. A wait that runs out returns false, which
        // callers wrap in ASSERT_TRUE so that a stuck build fails at the call.
        if (!RunUntil([&] { return StartShown(); })) return false;
        TapStart();
        return RunUntil([&] {
            const auto& status = Controller()->currentPose();
            // The status counts only when the start phase is over and playback is running; slots 4
            // and 0 must then both be filled.
            if (player->progressStart() || !player->inProgress()) return false;
            return !status[4].empty() && !status[0].empty();
        });
    }
    // The whole demo routine takes minutes of game time: slower builds get the wall-clock time for it.
    bool PlayToTheEndOfThePoses() {
        // Two limits apply: 60 * 300 = 18,000 for the engine's run and 240 seconds by the wall
        // clock. The sequence's end is awaited here, which comes before the closing part has
        // finished playing.
        return platform::Engine::RunUntil([&] { return Controller()->ProgressionSeqEnded(); }, 60 * 300,
                                          platform::Engine::DefaultStep, std::chrono::seconds(240));
    }
    // Invokes the click event directly, so the result does not hang on where the button is drawn
    // or what covers it.
    void TapStop() { Part<platform::Button>(MenuPath(Routine::StopName))->onClick.Invoke(); }
    static std::string MenuPath(const std::string& button) {
        return Routine::ControlsName + "/" + Routine::MenuName + "/" + button;
    }
    // Searches from the newest signal back and gives null when no popup was asked for. The pointer
    // leads into signals, so it must not be kept across a signals.clear().
    const GoToScreenSignal* LastPopup() const {
        for (auto it = signals.rbegin(); it != signals.rend(); ++it)
            if (it->IsPopup) return &*it;
        return nullptr;
    }
    // Matches a navigation at any place in the recorded signals, so an old one still counts until
    // signals is cleared.
    bool WentTo(ScreenName screen) const {
        for (ScreenName name : Navigations())
            if (name == screen) return true;
        return false;
    }
    BadgesDetails* BadgePopup() const { return player->badgePopup(); }
    // Needs both the active object and the open state, so a popup that has one without the other
    // does not count as shown.
    bool BadgeShown() const { return BadgePopup()->gameObject()->activeSelf() && BadgePopup()->IsOpen(); }
    // Once it has popped in, closes the badge popup from its backdrop (a won badge has no OK
    // button) and waits for the close to end.
    void CloseBadge() {
        // The same popup may go straight from one badge to the next, as from 7 to 8, without being
        // seen closed. A changed id therefore counts as closed too, which relies on neighbouring
        // badges having different ids.
        const int shown = BadgePopup()->ShownId();
        RunSeconds(1.5f);
        // A failed ASSERT leaves just this helper; the calling test carries on with its next line.
        ASSERT_TRUE(BadgePopup()->_fullscreenButton->Click());
        ASSERT_TRUE(RunUntil([&] { return !BadgePopup()->IsOpen() || BadgePopup()->ShownId() != shown; }, 60 * 5));
    }
    // The pointer is checked first, so a player without a loading view reads as not loading.
    bool LoadingShown() const { return player->LoadingScreen && player->LoadingScreen->gameObject()->activeSelf(); }
    // Returns the index of the first active icon of the two, or -1 when both are hidden. On the
    // bookmark button 0 means saved and 1 means not saved.
    int ShownIcon(const std::string& button) const {
        for (int i = 0; i < 2; ++i)
            if (Part(button + "/" + Routine::IconName + std::to_string(i))->activeSelf()) return i;
        return -1;
    }
    // The user has been asked the bookmark question before: a stop asks to confirm.
    void AskedBefore() { platform::PlayerPrefs::SetInt(UserKey(Strings::RoutineBookmarkPopUp), 1); }
    // Works only after AskedBefore or an earlier question, since otherwise the stop opens the
    // bookmark popup instead. The step between the tap and the Yes gives the confirm popup a frame
    // to open.
    void ConfirmStop() {
        TapStop();
        Step();
        ScreenOf<ConfirmPopup>(ScreenName::ConfirmPopup)->YesButton()->onClick.Invoke();
    }
    // Parses the body of the latest upload, or returns an empty node when nothing was sent, so the
    // checks on its fields fail instead of reading past an empty list.
    platform::JsonNode SentHistory() {
        auto sent = Server().RequestsTo("POST", UpdatePath);
        return sent.empty() ? platform::JsonNode() : platform::JsonNode::Parse(sent.back().Body);
    }
};

// The pref under RoutineBookmarkPopUp decides which popup a stop opens: without it the bookmark
// question comes and sets it to 1, and with it the confirmation comes.
TEST_F(RoutineStop, TheFirstStopAsksToKeepTheSettingsAndLaterStopsAskToConfirm) {
    OpenPlayed();
    ASSERT_TRUE(PlayToFirstPose());
    // Drops the signals from entering the player, so LastPopup can find only what the stop opens.
    signals.clear();
    TapStop();
    ASSERT_NE(LastPopup(), nullptr);
    EXPECT_EQ(LastPopup()->ScreenName, ScreenName::BookmarkPopup);
    // The popup's text carries a flag, "True" or "False", that must agree with whether the info
    // container is visible at the stop.
    EXPECT_EQ(LastPopup()->Text, Shows(Routine::InfoContainerName) ? "True" : "False") << "where the pose panel is";
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::RoutineBookmarkPopUp)), 1);
    EXPECT_FALSE(player->IsActive) << "the question holds the player";

    // The question was asked: from now on a stop asks to confirm, and its cancel plays on.
    player->IsActive = true;
    TapStop();
    EXPECT_EQ(LastPopup()->ScreenName, ScreenName::ConfirmPopup);
    Step();
    ScreenOf<ConfirmPopup>(ScreenName::ConfirmPopup)->NoButton()->onClick.Invoke();
    EXPECT_TRUE(player->IsActive);
    // Play does not have to resume at once after No; the time scale has a limited number of steps
    // to come back to 1.
    ASSERT_TRUE(RunUntil([] { return platform::Time::timeScale() == 1.0f; }, 60 * 6));
    EXPECT_TRUE(player->inProgress());
    EXPECT_EQ(player->routineState(), RoutineState::Routine);
    // A cancelled stop must leave no trace on the server.
    EXPECT_TRUE(Server().RequestsTo("POST", UpdatePath).empty());
}

// One pass of the bookmark test: which button is pressed, and whether an older set of settings is
// already stored.
struct BookmarkCase {
    const char* name;
    bool yes;
    bool savedBefore;
};

TEST_F(RoutineStop, EitherBookmarkAnswerStopsAndOnlyYesKeepsTheSettings) {
    const BookmarkCase cases[] = {
        {"yes over nothing saved", true, false},
        {"yes over a saved set", true, true},
        {"no over a saved set", false, true},
    };
    OpenPlayed();
    for (const BookmarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pass before left this key at 1, which would bring up the confirmation instead of the
        // bookmark question.
        platform::PlayerPrefs::DeleteKey(UserKey(Strings::RoutineBookmarkPopUp));
        // Routine 4 differs from the stored 7 below, so the checks can tell a fresh save from an
        // old value left in place.
        customize->ChooseRoutineId = 4;
        customize->SelectedSportId = 278;
        customize->SpeedFactor = 2;
        customize->Dalmo = true;
        if (c.savedBefore) {
            platform::PlayerPrefs::SetInt(UserKey(Strings::SaveSettingsEnabled), 1);
            platform::PlayerPrefs::SetInt(UserKey(Strings::ChooseRoutineId), 7);
        } else {
            platform::PlayerPrefs::DeleteKey(UserKey(Strings::SaveSettingsEnabled));
        }
        ASSERT_TRUE(PlayToFirstPose());
        Server().ClearRequests();
        TapStop();
        Step();
        auto* popup = ScreenOf<BookmarkPopup>(ScreenName::BookmarkPopup);
        (c.yes ? popup->YesButton() : popup->NoButton())->onClick.Invoke();

        // With No the keys must be gone even where a set was stored before: the third pass stores
        // routine 7 and expects no key afterwards. Yes must write them all.
        EXPECT_EQ(platform::PlayerPrefs::HasKey(UserKey(Strings::SaveSettingsEnabled)), c.yes);
        EXPECT_EQ(platform::PlayerPrefs::HasKey(UserKey(Strings::Dalmo)), c.yes);
        EXPECT_EQ(platform::PlayerPrefs::HasKey(UserKey(Strings::Poses)), c.yes);
        EXPECT_EQ(platform::PlayerPrefs::HasKey(UserKey(Strings::SpeedFactor)), c.yes);
        if (c.yes) {
            EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::ChooseRoutineId)), 4);
            EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::SportFilterId)), 278);
        } else {
            EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::ChooseRoutineId)));
        }
        // Both answers stop.
        EXPECT_TRUE(player->stopping());
        EXPECT_EQ(player->routineState(), RoutineState::None);
        // Whether a badge comes first depends on the answer, so either outcome ends this wait; the
        // loop after it then closes badges until none is shown.
        ASSERT_TRUE(RunUntil([&] { return WentTo(ScreenName::RoutineEnd) || BadgeShown(); }));
        while (BadgeShown()) CloseBadge();
        ASSERT_TRUE(RunUntil([&] { return WentTo(ScreenName::RoutineEnd); }));
        // Without this the next pass would take this pass's navigation to the end screen for its
        // own.
        signals.clear();
    }
}

// The button is a toggle: the first press stores the settings, the second removes them, and the
// icon follows each time.
TEST_F(RoutineStop, TheBookmarkButtonSavesTheSettingsThenForgetsThem) {
    OpenPlayed();
    EnterPlayer();
    Step();
    // Starts from the unsaved state, so that the first press is the one that saves.
    platform::PlayerPrefs::DeleteKey(UserKey(Strings::SaveSettingsEnabled));
    customize->RepeatOnceChecked = 1;
    const std::string bookmark = MenuPath(Routine::BookmarkName);
    player->IsActive = true;
    Part<platform::Button>(bookmark)->onClick.Invoke();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::SaveSettingsEnabled)), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::RepeatOnceEnabled)), 1);
    // Saving by the button also counts as having been asked, so a later stop goes to the
    // confirmation.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::RoutineBookmarkPopUp)), 1);
    EXPECT_EQ(ShownIcon(bookmark), 0) << "saved";
    EXPECT_TRUE(Part(bookmark + "/" + Routine::IconName + "0/Label")->activeSelf());

    Part<platform::Button>(bookmark)->onClick.Invoke();
    // Takes the keys by pointer to avoid copying the strings, and names the key that survived in
    // the failure message.
    for (const std::string* key : {&Strings::SaveSettingsEnabled, &Strings::RepeatOnceEnabled, &Strings::ChooseRoutineId,
                                   &Strings::Poses, &Strings::BodyUppers, &Strings::BodyLowers, &Strings::SpeedFactor})
        EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(*key))) << *key;
    EXPECT_EQ(ShownIcon(bookmark), 1) << "not saved";
}

// Follows a stop in order: loading view, upload, answer, badge, end screen. The values checked
// come from the server's default answer, since this test sets no route of its own.
TEST_F(RoutineStop, AStopUploadsTheHistoryAndItsAnswerLeadsThroughTheBadgeToTheEndScreen) {
    OpenPlayed();
    routineData->SelectedMinutes = 3;
    ASSERT_TRUE(PlayToFirstPose());
    AskedBefore();
    // The single unset_stretching_until request expected below must come from this stop and not
    // from the play before it.
    Server().ClearRequests();
    ConfirmStop();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::LastSelectedMinutes)), 3);
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(player->routineState(), RoutineState::None);

    ASSERT_TRUE(RunUntil([&] { return BadgeShown(); }));
    const platform::JsonNode sent = SentHistory();
    EXPECT_EQ(sent["routine_id"].AsInt(), 5001);
    EXPECT_GE(sent["poses_completed"].AsInt(), 1);
    EXPECT_EQ(Server().RequestsTo("POST", "/api/routines/unset_stretching_until").size(), 1u);
    // The answer stopped playback and gave the routine its time back.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(player->inProgress());
    EXPECT_FALSE(player->stopping());
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Manager()->HasEnded());
    // Success stays false because the routine was stopped early; the test that plays to the end
    // expects true. UpdateHistorySuccess tells something else, that the upload was answered.
    EXPECT_FALSE(routineData->Success);
    EXPECT_TRUE(routineData->UpdateHistorySuccess);
    EXPECT_EQ(routineData->TotalPoints, 140);
    EXPECT_EQ(routineData->ConsecutiveDays, 3);
    // This key holds a history still waiting to be accepted, so an answered upload must remove it.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PoseData1));
    EXPECT_EQ(BadgePopup()->ShownId(), 7) << "the demo answer's badge";
    EXPECT_FALSE(WentTo(ScreenName::RoutineEnd));

    CloseBadge();
    ASSERT_TRUE(RunUntil([&] { return WentTo(ScreenName::RoutineEnd); }, 60));
}

// Unlike a stop, a natural end sends the history while the closing part still plays, and the
// badges wait until playback is over.
TEST_F(RoutineStop, AFinishedRoutineShowsEachWonBadgeInTurnThenTheEndScreen) {
    Server().Route("POST", UpdatePath, loopback::Answer::Json(HistoryAnswer({7, 8})));
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    ASSERT_TRUE(PlayToTheEndOfThePoses());
    // One step lets the player notice that the sequence has ended and leave the Routine state.
    Step();
    EXPECT_EQ(player->routineState(), RoutineState::None) << "the end of the sequence sends the history";
    EXPECT_TRUE(player->inProgress()) << "the closing part still plays";

    ASSERT_TRUE(RunUntil([&] { return BadgeShown(); }, 60 * 60));
    EXPECT_FALSE(player->inProgress());
    EXPECT_TRUE(routineData->Success);
    EXPECT_TRUE(Shows(Routine::BadgesBackgroundName));
    EXPECT_EQ(BadgePopup()->ShownId(), 7);
    CloseBadge();
    ASSERT_TRUE(RunUntil([&] { return BadgeShown(); }, 60));
    EXPECT_EQ(BadgePopup()->ShownId(), 8);
    EXPECT_FALSE(WentTo(ScreenName::RoutineEnd));
    CloseBadge();
    ASSERT_TRUE(RunUntil([&] { return WentTo(ScreenName::RoutineEnd); }, 60));
    // Showing the badges uses up the list, so none is left to be shown again.
    EXPECT_TRUE(Project().Resolve<BadgesData>()->WonBadges.empty());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PoseData1)) << "the closing part writes no record";
}

// Covers the reverse order, in which playback ends first and the answer arrives later.
TEST_F(RoutineStop, AnAnswerAfterTheEndOfPlaybackStillBringsItsBadges) {
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    // The handler copies the shared future, so it keeps its own hold on the state and can wait on
    // it for more than one request.
    Server().Route("POST", UpdatePath, [released](const loopback::RecordedRequest&) {
        // The wait is bounded, so a test that fails before the release cannot hold the server's
        // handler for good.
        released.wait_for(std::chrono::seconds(20));
        return loopback::Answer::Json(HistoryAnswer({9}));
    });
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    ASSERT_TRUE(PlayToTheEndOfThePoses());
    // Counting sixty steps to the second, 60 * 14 stays under the fifteen seconds after which an
    // unanswered upload is given up.
    ASSERT_TRUE(RunUntil([&] { return !player->inProgress(); }, 60 * 14));
    RunSeconds(0.5f);
    EXPECT_FALSE(BadgeShown());
    EXPECT_FALSE(WentTo(ScreenName::RoutineEnd)) << "the end waits for the answer";
    EXPECT_FALSE(routineData->UpdateHistorySuccess);

    release->set_value();
    ASSERT_TRUE(RunUntil([&] { return BadgeShown(); }, 60 * 5));
    EXPECT_EQ(BadgePopup()->ShownId(), 9);
    EXPECT_TRUE(routineData->UpdateHistorySuccess);
    CloseBadge();
    ASSERT_TRUE(RunUntil([&] { return WentTo(ScreenName::RoutineEnd); }, 60));
}

// One pass without a usable answer: stop chooses between a tapped stop and a natural end,
// tokenError between a 400 answer and a dropped connection.
struct NoAnswerCase {
    const char* name;
    bool stop;
    bool tokenError;
};

// A refused token and a lost connection must end alike: no badge, the end screen after fifteen
// seconds, and the record kept.
TEST_F(RoutineStop, AnUnansweredUploadLeavesForTheEndScreenAfterFifteenSecondsAndStaysPending) {
    const NoAnswerCase cases[] = {
        {"stop, connection lost", true, false},
        {"stop, token refused", true, true},
        {"end, connection lost", false, false},
        {"end, token refused", false, true},
    };
    OpenPlayed();
    AskedBefore();
    for (const NoAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Server().Route("POST", UpdatePath,
                       c.tokenError ? loopback::Answer::Json(R"({"error":"token_expired","message":"Token expired"})", 400)
                                    : loopback::Answer::CloseBeforeStatus());
        // Clears the record of the pass before, so the "5001" found later was written by this one.
        platform::PlayerPrefs::DeleteKey(Strings::PoseData1);
        ASSERT_TRUE(PlayToFirstPose());
        if (c.stop)
            ConfirmStop();
        else
            ASSERT_TRUE(PlayToTheEndOfThePoses());
        // A natural end needs a step before the state changes, while a confirmed stop has changed
        // it by the time ConfirmStop returns.
        if (!c.stop) Step();
        ASSERT_EQ(player->routineState(), RoutineState::None);
        // Measured in unscaled time, because a stop can freeze the time scale and game time would
        // then stand still.
        const float sent = platform::Time::unscaledTime();
        ASSERT_TRUE(RunUntil([&] { return WentTo(ScreenName::RoutineEnd); }, 60 * 20));
        EXPECT_NEAR(platform::Time::unscaledTime() - sent, 15.0f, 0.1f) << "fifteen seconds of real time";
        EXPECT_FALSE(routineData->UpdateHistorySuccess);
        EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PoseData1), "5001") << "the history stays pending";
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_FALSE(player->inProgress());
        EXPECT_TRUE(Manager()->HasEnded());
        EXPECT_FALSE(BadgeShown());
        EXPECT_FALSE(LoadingShown());
        signals.clear();
    }
}

// ReloadAfterReconnect may restart the screen during the build. During play, a stop or after
// leaving, a reload would throw away the user's routine or send them back, so it must do nothing.
TEST_F(RoutineStop, TheConnectionWatchReloadsThePlayerOnlyWhileItBuilds) {
    OpenPlayed();
    EnterPlayer();
    Step();
    signals.clear();
    player->ReloadAfterReconnect();
    EXPECT_THAT(Navigations(), ElementsAre(ScreenName::Routine)) << "a build starts again";

    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    TapStart();
    // From here the build counts as over, and the same call that navigated above must now be
    // ignored.
    ASSERT_TRUE(RunUntil([&] { return Manager()->pc() != nullptr; }));
    signals.clear();
    player->ReloadAfterReconnect();
    EXPECT_TRUE(Navigations().empty()) << "playing";

    // A stop waits under the loading view while the connection is gone and comes back.
    AskedBefore();
    auto* reachability = platform::Services::Headless<platform::HeadlessReachability>();
    reachability->Set(platform::NetworkReachability::NotReachable);
    Server().Route("POST", UpdatePath, loopback::Answer::CloseBeforeStatus());
    ConfirmStop();
    // The confirmation froze the routine; the watch polls in game time.
    platform::Time::SetTimeScale(1.0f);
    RunSeconds(1.0f);
    reachability->Set(platform::NetworkReachability::ViaWiFi);
    RunSeconds(2.0f);
    // Just three seconds have passed since the stop, well short of the fifteen, so it must still
    // be waiting under the loading view.
    EXPECT_TRUE(player->stopping());
    for (ScreenName name : Navigations()) EXPECT_NE(name, ScreenName::Routine);
    EXPECT_TRUE(LoadingShown());

    // Nor once the stop gave up on its answer and left for the end screen.
    ASSERT_TRUE(RunUntil([&] { return WentTo(ScreenName::RoutineEnd); }, 60 * 20));
    signals.clear();
    player->ReloadAfterReconnect();
    EXPECT_TRUE(Navigations().empty());
}

TEST_F(RoutineStop, AStopCancelsAPauseStillToComeAndGivesTheForcedVolumeBack) {
    auto* volume = platform::Services::Headless<platform::HeadlessMusicVolume>();
    // Starts at 0.3 so that the last check can tell a restored volume from a forced one.
    volume->SetState("MUSIC", 0.3f, false);
    OpenPlayed();
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    // Yes to the volume question.
    player->AudioYes();
    ASSERT_TRUE(player->audioForced());
    ASSERT_TRUE(RunUntil([&] { return player->inProgress() && !player->progressStart(); }));
    // No answer to set the time going again: only the stop itself keeps it going.
    Server().Route("POST", UpdatePath, loopback::Answer::CloseBeforeStatus());
    // The stop tap paused a speaking coach; the answer comes before the pause takes hold.
    player->OnPauseClicked();
    // Answers the bookmark question directly, without its popup, right after the pause was
    // requested; the second that follows gives that pause time to strike if it was not cancelled.
    player->SaveBookmark();
    RunSeconds(1.0f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f) << "the stop is not left frozen";
    EXPECT_FALSE(player->audioForced());
    EXPECT_FLOAT_EQ(volume->VolumeOf("MUSIC"), 0.3f);
}

// UpdateHistory must compare the status with the routine on the player: slot 4 names 4000 while
// RoutineId is 5001, so nothing may be sent or stored as pending.
TEST_F(RoutineStop, AStatusLeftByTheRoutineBeforeIsNotSentAsThisOnesHistory) {
    OpenPlayed();
    EnterPlayer();
    Step();
    routineData->RoutineId = 5001;
    auto& status = Controller()->currentPose();
    status[4] = "4000";
    status[0] = "3";
    status[8] = "9;9;9";
    platform::PlayerPrefs::DeleteKey(Strings::PoseData1);
    Server().ClearRequests();
    player->UpdateHistory();
    // Gives a wrongly sent request time to reach the server, since an immediate check could pass
    // too early.
    RunSeconds(1.0f);
    EXPECT_TRUE(Server().RequestsTo("POST", UpdatePath).empty());
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PoseData1));
    EXPECT_FALSE(routineData->UpdateHistorySuccess);
}

// A pending record from an earlier routine, 4000, is sent while another routine is being built.
// Its answer must update the points and clear the record without disturbing the build.
TEST_F(RoutineStop, AHistoryAnsweredWhileTheRoutineIsBuiltIsStored) {
    OpenPlayed();
    EnterPlayer();
    Step();
    platform::PlayerPrefs::SetString(Strings::PoseData1, "4000");
    platform::PlayerPrefs::SetString(Strings::PoseData2, "2");
    platform::PlayerPrefs::SetString(Strings::PoseData3, "20;20");
    // Reset so that the wait below can end only through the new answer.
    routineData->UpdateHistorySuccess = false;
    Project().Resolve<RoutineHandler>()->CheckIfHistryIsSent();
    ASSERT_TRUE(RunUntil([&] { return routineData->UpdateHistorySuccess; }));
    EXPECT_EQ(routineData->TotalPoints, 140);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PoseData1));
    EXPECT_EQ(player->routineState(), RoutineState::ImAllSet) << "the build goes on";
}

} // namespace
