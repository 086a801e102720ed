/*
 * Follows a routine from entering the player to handing it to playback: the request, the clips,
 * the pre-routine voice, the Start button, and the ways a build can fail. The tests open the
 * player's scene, adjust the choices or the server's answer, and only then enter the player,
 * because the entry starts the build from what it finds. After that they run frames until a flag,
 * a request or a navigation signal shows up. Several clear the recorded signals right after the
 * entry, so that the navigations they check are those that came later.
 */
#include "PlayerFixture.h"

#include "backend/BadgesData.h"
#include "backend/RoundTripTime.h"
#include "motion/ProgressionVoice.h"
#include "motion/model/HeaderCollection.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

using ::testing::ElementsAre;

namespace {

class RoutineBuild : public PlayerFixture {};

TEST_F(RoutineBuild, StartShowsAtTheEndOfThePreRoutineTextOnceTheRoutineIsBuilt) {
    OpenPlayerScene();
    EnterPlayer();
    // Taken right after the entry, so that the time to Start can be held against the clip's length
    // below.
    const float entered = platform::Time::time();

    EXPECT_EQ(player->routineState(), RoutineState::ImAllSet);
    EXPECT_FLOAT_EQ(player->buildTargetAmount(), 3.0f);
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    const float shown = platform::Time::time() - entered;

    // The spoken clip lasts about a second; the text ends 2 s after it.
    auto* clip = player->preRoutineSource()->clip.get();
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length, 0.5f);
    // For a clip of exactly 1 s, Start has to show between 2.95 and 3.5 s after the entry: a small
    // allowance for frame times below, half a second above.
    EXPECT_GE(shown, clip->Length + 2.0f - 0.05f);
    EXPECT_LT(shown, clip->Length + 2.0f + 0.5f);
    EXPECT_TRUE(player->isLoaded());
    EXPECT_EQ(customize->BcGroundId, 0);

    // The request as the choices make it.
    auto requests = Server().RequestsTo("POST", "/api/routines/get_new");
    // One request per entry: a second one would mean that the build was started twice.
    ASSERT_EQ(requests.size(), 1u);
    auto body = nlohmann::json::parse(requests[0].Body);
    EXPECT_EQ(body["time"], 3);
    EXPECT_EQ(Requests("GET", "/api/routine_backgrounds/get_scene"), 1);
    EXPECT_EQ(Requests("POST", "/api/tours/getTourForRoutine"), 1);
    // The back button leads out of the build; the pre-routine text and caption show.
    EXPECT_TRUE(player->gameObject()->FindChild(Routine::BackName)->activeSelf());
    EXPECT_EQ(player->gameObject()->FindChild(Routine::PreRoutineTextName)->GetComponent<platform::Text>()->text(),
              "Stand tall.");
}

TEST_F(RoutineBuild, TheFirstPreRoutineTextShowsFromTheEntryUntilThePreparationText) {
    OpenPlayerScene();
    EnterPlayer();
    auto caption = [&] { return Part<platform::Text>(Routine::PreRoutineTextName)->text(); };
    // Read without running a frame, so the entry itself must set the caption and not the arrival
    // of the clip.
    EXPECT_EQ(caption(), "Find a quiet spot.");
    ASSERT_TRUE(RunUntil([&] { return player->preRoutineSource()->isPlaying(); }));
    EXPECT_EQ(caption(), "Find a quiet spot.");
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    EXPECT_EQ(caption(), "Stand tall.");
}

TEST_F(RoutineBuild, EveryClipOfTheRoutineIsFetchedOnce) {
    OpenPlayerScene();
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return player->soundsDownloaded(); }));

    HeaderCollection header = HeaderCollection::Read(Project().Resolve<RoutineHandler>()->jdata);
    ASSERT_TRUE(header.routine);
    // A multiset on both sides of the comparison keeps repeats, so a clip fetched twice is not
    // folded into one.
    std::multiset<std::string> expected;
    for (const auto& clip : ProgressionVoice::RoutineClipSet(*header.routine)) {
        // Clip names come with or without the extension; "a" and "a.mp3" must lead to the same
        // path.
        std::string name = clip.name.ends_with(".mp3") ? clip.name : clip.name + ".mp3";
        // Cuts the base address off the folder and puts a leading slash back, which fits the
        // recorded paths only while the base address ends with a slash.
        expected.insert("/" + clip.folder.substr(BaseUrl().size()) + name);
    }
    // Each name once, whatever the set repeats.
    std::set<std::string> unique(expected.begin(), expected.end());
    std::multiset<std::string> fetched;
    // Looks only at media paths from the routine's own set, so other media, such as a pre-routine
    // clip outside the set, does not disturb the count.
    for (const auto& request : Server().Requests())
        if (request.Method == "GET" && request.Path.find("/media/") == 0 && unique.count(request.Path))
            fetched.insert(request.Path);
    EXPECT_EQ(fetched, std::multiset<std::string>(unique.begin(), unique.end()));
}

// The picked length is in seconds: 90 gives a build target of 90 / 60 = 1.5 minutes, but the
// server is told 1, as the fraction is dropped and not rounded up.
TEST_F(RoutineBuild, APickedRoutineBuildsToItsLengthInMinutesAndReportsWholeMinutes) {
    OpenPlayerScene();
    // No minutes are chosen here, so the target can only come from the picked routine's length.
    routineData->SelectedMinutes = 0;
    routineData->PickedRoutineId = 5001;
    routineData->PickedRoutineLength = 90;
    EnterPlayer();
    EXPECT_FLOAT_EQ(player->buildTargetAmount(), 1.5f);
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    TapStart();
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/routines/set_stretching_until") == 1; }));
    auto body = nlohmann::json::parse(Server().RequestsTo("POST", "/api/routines/set_stretching_until")[0].Body);
    EXPECT_EQ(body["minutes"], 1);
}

TEST_F(RoutineBuild, StartingStoresTheStartTimesEmptiesWonBadgesAndHandsTheRoutineToPlayback) {
    OpenPlayerScene();
    auto badges = Project().Resolve<BadgesData>();
    // A badge left from before, so that the empty list after the start proves that it was cleared.
    badges->WonBadges.push_back(Badge{});
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    TapStart();
    ASSERT_TRUE(RunUntil([&] { return player->routineState() == RoutineState::Routine; }));

    auto utc = RoundTripTime::Parse(platform::PlayerPrefs::GetString(Strings::StartRoutineDateTime));
    auto local = RoundTripTime::Parse(platform::PlayerPrefs::GetString(Strings::StartRoutineDateTimeLocal));
    ASSERT_TRUE(utc);
    ASSERT_TRUE(local);
    EXPECT_TRUE(platform::PlayerPrefs::GetString(Strings::StartRoutineDateTime).ends_with("Z"));
    // The two stored texts may differ in their offset but must name the same instant; only the
    // first has to end in "Z".
    EXPECT_LT(std::chrono::abs(utc->Utc - local->Utc), std::chrono::microseconds(1));
    ASSERT_TRUE(routineData->StartDateOfRoutine);
    EXPECT_EQ(routineData->StartDateOfRoutine->Format(), utc->Format());
    EXPECT_TRUE(badges->WonBadges.empty());
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
    EXPECT_TRUE(player->inProgress());
    // An ordinary routine leaves the onboarding mark alone; only the first routine, entered from
    // the length-of-time screen, sets it.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::OnBoardingSeen)));

    // The next frame with the routine, the tap and the room hands the answer to playback.
    ASSERT_TRUE(RunUntil([&] { return Manager()->pc() != nullptr; }));
    // The handover comes before playback begins, so the manager already holds the routine while
    // this flag is still down.
    EXPECT_FALSE(player->progressStart());
    EXPECT_EQ(Manager()->pc()->routine_id, 5001);
    EXPECT_FALSE(Controller()->NoProgression());
}

TEST_F(RoutineBuild, TheFirstRoutineAsksForTheOnboardingRoutineWithoutBackButtonAndMarksTheOnboardingSeen) {
    OpenPlayerScene();
    // Set on purpose, as the entry has to clear it.
    customize->Dalmo = true;
    customize->SelectedSportId = 3;
    // The screen the user comes from is what makes this the first routine: it decides the request,
    // the hidden back button and the onboarding mark.
    EnterPlayer(ScreenName::LengthOfTime);
    EXPECT_FALSE(customize->Dalmo);
    EXPECT_FALSE(player->gameObject()->FindChild(Routine::BackName)->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    // Checked after Start has shown, when the build is complete, so the ordinary request was not
    // sent at any point of it.
    EXPECT_EQ(Requests("POST", "/api/routines/get_new"), 0);
    ASSERT_EQ(Requests("POST", "/api/routines/get_new_onboarding"), 1);
    TapStart();
    ASSERT_TRUE(RunUntil([&] { return player->routineState() == RoutineState::Routine; }));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::OnBoardingSeen)), 1);
}

TEST_F(RoutineBuild, FastPacedRequestsFastInstructionsAndStartsWithoutSlowDown) {
    OpenPlayerScene();
    // Has to be set before the entry, which puts the speed into the request and into the slow
    // factors of both the player and the manager.
    customize->SpeedFactor = CustomizeRoutineData::FastPacedSpeed;
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/routines/get_new") == 1; }));
    auto body = nlohmann::json::parse(Server().RequestsTo("POST", "/api/routines/get_new").at(0).Body);
    EXPECT_EQ(body["fast_paced"], 1);
    EXPECT_EQ(player->slowFactor(), 0);
    EXPECT_EQ(Manager()->slowFactor(), 0);
}

// ---- the answer table ----

struct AnswerCase {
    const char* name;
    std::string answer;
    // These are the localisation keys themselves, except where the server's own message is passed
    // through.
    std::string message;     // what the error popup says
    ErrorTypes type;
    bool hasRetry;           // its button runs a callback
    ScreenName goesTo;       // navigation at once, or after the popup's button
    // True when the navigation comes along with the popup; false when it waits for the popup's
    // button.
    bool atOnce;
};

// Runs one build per row of the table, each with a fresh fixture, so that no popup or signal is
// left over from the row before.
class RoutineAnswerTable : public PlayerFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RoutineAnswerTable, ErrorCodesLeadToTheirPopupAndScreen) {
    const AnswerCase& c = GetParam();
    OpenPlayerScene();
    AnswerRoutine(loopback::Answer::Json(c.answer));
    EnterPlayer();
    // Drops what the entry itself sent, since the checks below compare the whole list of
    // navigations.
    signals.clear();
    ASSERT_TRUE(RunUntil([&] { return Error()->IsUp(); }));
    RunSeconds(0.1f);
    EXPECT_EQ(Error()->Message(), c.message);
    EXPECT_EQ(Error()->ErrorType(), c.type);
    EXPECT_EQ(Error()->HasCallback(), c.hasRetry);
    if (c.atOnce) {
        EXPECT_THAT(Navigations(), ElementsAre(c.goesTo));
    } else {
        // Nothing may move until the user answers. The slow-connection popup is answered through a
        // different button than the others, and the wait after the tap lets its callback run.
        EXPECT_TRUE(Navigations().empty());
        (c.type == ErrorTypes::SlowInternet ? Error()->TryAgainNewButton() : Error()->TryAgainButton())
            ->onClick.Invoke();
        RunSeconds(0.5f);
        EXPECT_THAT(Navigations(), ElementsAre(c.goesTo));
    }
    // A failed build never offers Start, and the pre-routine voice falls silent.
    RunSeconds(5.0f);
    EXPECT_FALSE(player->startButtonShown());
    EXPECT_FALSE(player->preRoutineSource()->isPlaying());
}

// The codes fall into three groups. 819, 304 and 829 let the user change the choices, so the
// button leads back to the body or the poses. 818, 820 and 821 go home at once, 820 with the text
// of 818. An answer that cannot be played, such as a routine with no poses, becomes the
// slow-connection popup, whose button enters the player again.
INSTANTIATE_TEST_SUITE_P(
    Codes, RoutineAnswerTable,
    ::testing::Values(
        AnswerCase{"NoRoutineForTheBody", R"({"error":"819","message":"x"})", "Routine/Error819",
                   ErrorTypes::BackendValidation, true, ScreenName::RoutineBody, false},
        AnswerCase{"NoRoutineForTheJoints", R"({"error":"304","message":"x"})", "Routine/Error304",
                   ErrorTypes::BackendValidation, true, ScreenName::RoutineBody, false},
        AnswerCase{"NoRoutineForThePoses", R"({"error":"829","message":"x"})", "Routine/Error829",
                   ErrorTypes::BackendValidation, true, ScreenName::RoutinePoses, false},
        AnswerCase{"Unavailable818", R"({"error":"818","message":"x"})", "Common/Error818",
                   ErrorTypes::BackendValidation, false, ScreenName::Home, true},
        AnswerCase{"Unavailable820", R"({"error":"820","message":"x"})", "Common/Error818",
                   ErrorTypes::BackendValidation, false, ScreenName::Home, true},
        AnswerCase{"Refused821", R"({"error":"821","message":"x"})", "Routine/Error821",
                   ErrorTypes::BackendValidation, false, ScreenName::Home, true},
        AnswerCase{"OtherWithMessage", R"({"error":"555","message":"The back end says no"})",
                   "The back end says no", ErrorTypes::BackendValidation, false, ScreenName::Home, true},
        AnswerCase{"OtherWithoutMessage", R"({"error":"555","message":""})", "ErrorPopup/ConnectionTimeout",
                   ErrorTypes::SlowInternet, true, ScreenName::Routine, false},
        AnswerCase{"NoPosesIsTheRetry", R"({"message":"ok","routine":{"routine_id":7,"poses":[]}})",
                   "ErrorPopup/ConnectionTimeout", ErrorTypes::SlowInternet, true, ScreenName::Routine, false},
        AnswerCase{"NoConnectionIsTheRetry", "", "ErrorPopup/ConnectionTimeout", ErrorTypes::SlowInternet, true,
                   ScreenName::Routine, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// ---- mends ----

TEST_F(RoutineBuild, ARoutineAnswerThatNeverComesEndsInTheSlowConnectionErrorAndALateAnswerIsIgnored) {
    OpenPlayerScene();
    // The answer is held back, not refused, so it still arrives after the player has given up. The
    // coarse step of 0.25 s gets through the first 29 s in 116 frames, so that the wait can run
    // out before it comes.
    Server().Route("POST", "/api/routines/get_new_onboarding",
                   loopback::Answer::Slow(loopback::Answer::Json(*platform::Content::ReadText("demo/answers/routine.json")),
                                          1500));
    EnterPlayer(ScreenName::LengthOfTime);
    signals.clear();
    // The first pre-routine clip arrives and plays: the watchdog still runs.
    RunSeconds(29.0f, 0.25f);
    EXPECT_TRUE(Navigations().empty());
    // No navigation at 29 s and one at 30.5 s places the end of the wait between the two.
    RunSeconds(1.5f, 0.25f);
    EXPECT_THAT(Navigations(), ElementsAre(ScreenName::Home));
    EXPECT_EQ(Error()->Message(), "ErrorPopup/ConnectionTimeout");
    // The answer comes after all: nothing happens.
    Settle();
    RunSeconds(3.0f);
    EXPECT_FALSE(player->isLoaded());
    EXPECT_FALSE(player->startButtonShown());
    // Still a single navigation: the late answer neither builds the routine nor sends the user
    // anywhere a second time.
    EXPECT_THAT(Navigations(), ElementsAre(ScreenName::Home));
}

TEST_F(RoutineBuild, AGymThatFailedToLoadShowsTheConnectionErrorWithTryAgain) {
    // Set before the scene opens, because the gym's download starts with it.
    platform::Addressables::SetDownloadFailure(CoachScenes::GymScene, "403 Forbidden");
    OpenPlayerScene(false);
    // The gym has already failed when the player is entered, so the entry must notice an earlier
    // failure and not just wait for a new one.
    ASSERT_TRUE(RunUntil([&] { return Manager()->GetComponent<ProgressionStaging>()->RoomLoadFailed(); }));
    EnterPlayer();
    signals.clear();
    ASSERT_TRUE(RunUntil([&] { return Error()->IsUp(); }));
    EXPECT_EQ(Error()->Message(), "ErrorPopup/ConnectionTimeout");
    ASSERT_TRUE(Error()->HasCallback());
    Error()->TryAgainNewButton()->onClick.Invoke();
    RunSeconds(0.5f); // past the button's bounce
    EXPECT_THAT(Navigations(), ElementsAre(ScreenName::Routine));
}

TEST_F(RoutineBuild, WithoutAFirstPreRoutineClipStartStillShowsOnceTheRoutineIsBuilt) {
    OpenPlayerScene();
    // Start is normally timed by the end of this clip. With no clip to wait for, the finished
    // build alone has to bring it up.
    routineData->PreLoadSound.clear();
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }, 60 * 10));
}

TEST_F(RoutineBuild, AWallRoutineWhoseAnswerComesAfterThePreRoutineTextStillGetsStart) {
    OpenPlayerScene();
    std::string routine = *platform::Content::ReadText("demo/answers/routine.json");
    auto json = nlohmann::json::parse(routine);
    json["routine"]["poses"][0]["pose_id"] = 97; // performed against a wall
    // Delays the answer so that the pre-routine text can end first. Start depends on both the text
    // and the routine, and must come whichever of them is last.
    AnswerRoutine(loopback::Answer::Slow(loopback::Answer::Json(json.dump()), 2500));
    EnterPlayer();
    // Waits for the build first, so a failure tells whether the routine never loaded or Start
    // never followed.
    ASSERT_TRUE(RunUntil([&] { return player->isLoaded(); }, 60 * 30));
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }, 60 * 10));
}

TEST_F(RoutineBuild, AShorterRoutineIsAnnouncedOnceAndStartFollowsTheNotice) {
    OpenPlayerScene();
    auto json = nlohmann::json::parse(*platform::Content::ReadText("demo/answers/routine.json"));
    json["routine"]["not_enough_poses"] = 1;
    AnswerRoutine(loopback::Answer::Json(json.dump()));
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& s : signals)
            if (s.ScreenName == ScreenName::InfoPopup) return true;
        return false;
    }));
    // The run stops on the frame in which the notice appears, so the notice is expected to be the
    // last signal recorded.
    EXPECT_EQ(signals.back().Text, "InfoPopup/RoutineWillBeShorter");
    EXPECT_FALSE(player->IsActive);
    // Stands in for the popup's button, as the test calls the callback straight from the signal.
    // The player is inactive while the notice is up and goes on only through this call.
    signals.back().ConfirmCallback();
    EXPECT_TRUE(player->IsActive);
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    int notices = 0;
    // Adds 1 for each matching signal. The list is not cleared after the notice, so a repeat
    // before Start would make it 2.
    for (const auto& s : signals) notices += s.ScreenName == ScreenName::InfoPopup;
    EXPECT_EQ(notices, 1);
}

TEST_F(RoutineBuild, BackDuringTheBuildLeadsToTheOverviewAndSilencesThePreRoutineVoice) {
    OpenPlayerScene();
    EnterPlayer();
    // The voice has to be heard first, or its silence after going back would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return player->preRoutineSource()->isPlaying(); }));
    signals.clear();
    player->OnBackClicked();
    RunSeconds(0.1f);
    EXPECT_FALSE(player->preRoutineSource()->isPlaying());
    EXPECT_THAT(Navigations(), ElementsAre(ScreenName::RoutineOverview));
}

} // namespace
