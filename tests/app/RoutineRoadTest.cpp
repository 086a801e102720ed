#include "app/RoadFixture.h"

#include "backend/RoutineData.h"
#include "loopback/Answer.h"
#include "loopback/Server.h"
#include "platform/base/JsonNode.h"
#include "platform/base/Clock.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/model/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The main road from Home through a routine on the demo back end, driven through the text display.
class RoutineRoad : public RoadFixture {
protected:
    // From the signed-out start (the app started) to the playing first routine, as Home leads there.
    void StartAtHomeToThePlayer() {
        ASSERT_TRUE(Runs("expect Intro 15"));
        ASSERT_TRUE(Runs("expect Signup 30"));
        ASSERT_TRUE(Runs("go Home"));
        HomeToThePlayer();
        CloseTheReview();
    }
    static RoutineData& Routine() { return *ProjectContext::Container().Resolve<RoutineData>(); }
    // The rating prompt was shown yesterday: its turn has not come, so the end screen leads home.
    static void RatedYesterday() {
        const auto day = std::chrono::year_month_day(
            std::chrono::floor<std::chrono::days>(platform::Clock::UtcNow() - std::chrono::hours(24)));
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                      static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
        Routine().RateDate = text;
    }
};

TEST_F(RoutineRoad, AFinishedRoutineShowsItsBadgePointsAndStreakAndLeadsHome) {
    StartApp();
    StartAtHomeToThePlayer();
    CloseTheBadge();
    ASSERT_TRUE(Runs("expect RoutineEnd/Tap 30"));
    const std::string played = TakeOutput();
    EXPECT_TRUE(Holds(played, "\"Early Bird\""));
    EXPECT_TRUE(Holds(played, "[voice] demo_low_lunge"));
    EXPECT_TRUE(Routine().Success);
    EXPECT_TRUE(Routine().UpdateHistorySuccess);
    EXPECT_EQ(Routine().TotalPoints, 140);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PoseData1)) << "the history was taken";

    OpenThePoints();
    const std::string points = TakeOutput();
    EXPECT_TRUE(Holds(points, "\"Challenge points\"\n  \"20\""));
    EXPECT_TRUE(Holds(points, "\"Consecutive days\"\n  \"3\""));
    RatedYesterday();
    ASSERT_TRUE(Runs("tap RoutineEnd/Close"));
    ASSERT_TRUE(Runs("expect Home 30"));
    EXPECT_TRUE(Holds(TakeOutput(), "[screen] Home"));
}

// The whole choice on the way: the card, its sport, the body parts and the poses reach the routine
// request, and the routine they chose is played to its end and leads home.
TEST_F(RoutineRoad, AFilteredChoiceFromHomeIsAskedForPlayedToItsEndAndLeadsHome) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    ASSERT_TRUE(Runs("go Home"));
    HomeThroughTheFiltersToTheOverview();
    const std::string chosen = TakeOutput();
    std::size_t at = 0;
    for (const char* screen : {"[screen] RoutineChoose\n", "[screen] RoutineChooseInfo\n", "[screen] RoutineAerobic\n",
                               "[screen] RoutineBody\n", "[screen] RoutinePoses\n", "[screen] RoutineOverview\n"}) {
        at = chosen.find(screen, at);
        ASSERT_NE(at, std::string::npos) << screen << "missing or out of order";
    }
    // The overview names the sport and counts what was left out.
    EXPECT_TRUE(Holds(chosen, "\"Running\""));
    EXPECT_TRUE(Holds(chosen, "\"6 selected\"\n  <UpperBodyCheck: Checked>\n  \"All selected\""));
    EXPECT_TRUE(Holds(chosen, "\"7 selected\"\n  <StandingCheck: Checked>\n  \"All selected\""));
    auto* server = app().DemoServer();
    server->ClearRequests();
    ASSERT_TRUE(Runs("tap RoutineOverview/Next"));
    ASSERT_TRUE(Runs("expect Routine/Start 30"));
    const auto asked = server->RequestsTo("POST", "/api/routines/get_new");
    ASSERT_EQ(asked.size(), 1u);
    const auto body = platform::JsonNode::Parse(asked[0].Body);
    EXPECT_TRUE(body["sport_id"].EqualsNumber(13)) << "the demo's running icon";
    EXPECT_EQ(body["time"].AsInt(), Routine().SelectedMinutes) << "the minutes chosen on Home";
    const auto holds = [](const platform::JsonNode& list, int id) {
        const auto items = list.Elements();
        return std::any_of(items.begin(), items.end(), [id](const platform::JsonNode& item) { return item.AsInt() == id; });
    };
    // One left out: the others are named, the one left out is not.
    EXPECT_GT(body["body_parts"].Count(), 0);
    EXPECT_FALSE(holds(body["body_parts"], 1)) << "the neck was left out";
    EXPECT_GT(body["roots"].Count(), 0);
    EXPECT_FALSE(holds(body["roots"], 1)) << "the first standing pose was left out";

    ASSERT_TRUE(Runs("tap Routine/Start"));
    CloseTheReview();
    CloseTheBadge();
    ASSERT_TRUE(Runs("expect RoutineEnd/Tap 30"));
    EXPECT_TRUE(Holds(TakeOutput(), "[voice] demo_low_lunge"));
    EXPECT_TRUE(Routine().Success);
    EXPECT_TRUE(Routine().UpdateHistorySuccess);
    OpenThePoints();
    RatedYesterday();
    ASSERT_TRUE(Runs("tap RoutineEnd/Close"));
    ASSERT_TRUE(Runs("expect Home 30"));
    EXPECT_TRUE(Holds(TakeOutput(), "[screen] Home"));
}

TEST_F(RoutineRoad, AnUnansweredUploadEndsOnTheEndScreenSayingThePointsWereNotSent) {
    StartApp();
    app().DemoServer()->Route("POST", "/api/routines/update", loopback::Answer::CloseBeforeStatus());
    StartAtHomeToThePlayer();
    // The end screen says so and leaves for Home at once.
    ASSERT_TRUE(Runs("expect ErrorPopup 200"));
    ASSERT_TRUE(Runs("expect Home 5"));
    const std::string shown = TakeOutput();
    EXPECT_TRUE(Holds(shown, "\"Points not sent\""));
    EXPECT_EQ(shown.find("\"Early Bird\""), std::string::npos) << "no answer, no badge";
    EXPECT_FALSE(Routine().UpdateHistorySuccess);
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PoseData1), "5001") << "kept for the next start";
}

// A back end that fails with a readable answer takes nothing: each routine says its points were not
// sent, and the next start sends both histories, oldest first.
TEST_F(RoutineRoad, RoutinesWhoseUploadsAreRefusedAreAllSentAtTheNextStart) {
    StartApp();
    app().DemoServer()->Route("POST", "/api/routines/update",
                              loopback::Answer::Json(R"({"message":"Server Error"})", 500));
    NewGuestStartsTheFirstRoutine();
    ASSERT_TRUE(Runs("expect ErrorPopup 200"));
    ASSERT_TRUE(Runs("expect Home 5"));
    EXPECT_TRUE(Holds(TakeOutput(), "\"Points not sent\""));
    EXPECT_FALSE(Routine().UpdateHistorySuccess);
    ASSERT_TRUE(Runs("tap ErrorPopup/TryAgain"));
    HomeToThePlayer();
    ASSERT_TRUE(Runs("expect ErrorPopup 200"));
    ASSERT_TRUE(Runs("expect Home 5"));
    EXPECT_TRUE(Holds(TakeOutput(), "\"Points not sent\""));
    // Each run by its start (Home's start-up after the sign-up tries the first one again).
    std::vector<std::string> runs;
    for (const auto& request : app().DemoServer()->RequestsTo("POST", "/api/routines/update")) {
        const std::string start = platform::JsonNode::Parse(request.Body)["datetime"].AsString();
        if (std::find(runs.begin(), runs.end(), start) == runs.end()) runs.push_back(start);
    }
    ASSERT_EQ(runs.size(), 2u);

    // The same user starts again: the start-up sends what is pending before Home.
    Restart();
    ASSERT_TRUE(Runs("expect Home 45"));
    const auto sent = app().DemoServer()->RequestsTo("POST", "/api/routines/update");
    ASSERT_EQ(sent.size(), 2u);
    for (std::size_t run = 0; run < 2; ++run)
        EXPECT_EQ(platform::JsonNode::Parse(sent[run].Body)["datetime"].AsString(), runs[run])
            << "each run once, oldest first";
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PoseData1));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PendingHistories));
}

TEST_F(RoutineRoad, AFirstStopAsksToKeepTheSettingsThenShowsTheBadgeAndTheEndScreen) {
    StartApp();
    StartAtHomeToThePlayer();
    ASSERT_TRUE(Runs("wait 45"));
    EXPECT_TRUE(Holds(TakeOutput(), "[voice] demo_forward_fold"));
    ASSERT_TRUE(Runs("tap Routine/Inactivity"));
    ASSERT_TRUE(Runs("expect Routine/Pause 2"));
    ASSERT_TRUE(Runs("tap Routine/Pause"));
    ASSERT_TRUE(Runs("expect Routine/Stop 5"));
    ASSERT_TRUE(Runs("tap Routine/Stop"));
    ASSERT_TRUE(Runs("expect BookmarkPopup/Yes 5"));
    ASSERT_TRUE(Runs("tap BookmarkPopup/Yes"));
    CloseTheBadge();
    ASSERT_TRUE(Runs("expect RoutineEnd 30"));
    EXPECT_FALSE(Routine().Success) << "stopped";
    EXPECT_TRUE(Routine().UpdateHistorySuccess);
    EXPECT_EQ(TakeOutput().find("[voice] demo_low_lunge"), std::string::npos) << "the third pose never came";
}

} // namespace
