/*
 * Drives the goal screen inside the real main scene while a loopback server answers its requests.
 * GoalScreen sets up the routes, the session and the scene, then listens on the signal bus and
 * notes the screens that are asked for. Most tests call Open, change the choice by toggle, dial
 * button, typed text or focus, and then check the screen or call Save and read back what reached
 * the server. Waiting matters throughout: answers need Settle and Step, while the dial and the
 * buttons need simulated time. Routes set again inside a test take the place of those from SetUp,
 * so they have to be set before the Open or Save that uses them.
 */
#include "HomeFixture.h"

#include "backend/BadgesData.h"
#include "backend/GoalData.h"
#include "home/BadgesDetails.h"
#include "home/SetGoal.h"
#include "home/Wheel.h"
#include "home/WheelMath.h"
#include "platform/base/JsonNode.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/Services.h"
#include "shell/effects/BounceButton.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/screens/Loading.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;

const std::string GetPath = "/api/goals/get";
const std::string AddPath = "/api/goals/add";
// The extra 0.05 s takes the simulated time past the end of the dial's default glide, so that a
// check made after it finds the dial at rest.
constexpr float GlideTime = Wheel::DefaultLerpTime + 0.05f;
constexpr float Bounce = BounceButton::PressTime + BounceButton::ReleaseTime + 0.05f;

// The minutes go into set_goal while time_by_day stays 15. A screen that shows 20 after
// GoalAnswer(2, 20) has therefore read set_goal.
std::string GoalAnswer(int status, int minutes) {
    return R"({"message":"Goal","goal":{"stretch_status":)" + std::to_string(status) +
           R"(,"time_by_day":15,"days_per_week":3,"set_goal":)" + std::to_string(minutes) +
           R"(,"current_minutes":4,"goal_reached":0.2}})";
}

// The goal screen in the real main scene, opened from the settings screen.
class GoalScreen : public shellscene::ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        testsupport::RegisterScreens(testsupport::ShellPopupScreens);
        testsupport::RegisterScreens({ScreenName::SetGoal});
        // Both routes are in place before the scene loads, so a request made as soon as the screen
        // starts already finds its answer.
        Server().Route("GET", GetPath, loopback::Answer::Json(GoalAnswer(2, 20)));
        Server().Route("POST", AddPath, loopback::Answer::Json(R"({"message":"Goal saved"})"));
        BuildProject(testsupport::SessionInstaller::Build(321));
        Project().Resolve<HttpData>()->Token = "token";
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
        goal = ScreenOf<SetGoal>(ScreenName::SetGoal);
        // Popups are left out, so navigations holds full screen changes and an error popup does
        // not count as leaving.
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) {
            if (!signal.IsPopup) navigations.push_back(signal.ScreenName);
        });
    }
    // Settings is given as the previous screen, which is what the tests expect Back and a finished
    // save to return to. The opening signal also reaches the subscription from SetUp, so the list
    // is cleared at the end and starts empty for the test. It can be called again within one test
    // to load another answer.
    void Open() {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::SetGoal;
        signal.PreviousScreenName = ScreenName::Settings;
        signal.IsForced = true;
        Bus().Fire(signal);
        Settle();
        Step();
        RunSeconds(GlideTime);
        navigations.clear();
    }
    std::string Field() const { return goal->TimeInput()->text(); }
    // The last goal the screen posted, as JSON.
    platform::JsonNode Posted() {
        // With no request the result is a default node, so a test that reads fields from it fails
        // on its values and not on an empty list.
        const auto requests = Server().RequestsTo("POST", AddPath);
        return requests.empty() ? platform::JsonNode() : platform::JsonNode::Parse(requests.back().Body);
    }
    // The press and release of the button are played out before the request is waited for. An
    // ASSERT that fails here leaves this helper but not the test that called it.
    void Save() {
        ASSERT_TRUE(goal->SaveButton()->Click());
        RunSeconds(Bounce);
        Settle();
        Step();
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : platform::Services::Headless<platform::HeadlessAnalytics>()->Events().Events())
            names.push_back(event.Name);
        return names;
    }
    static ErrorPopup* Error() { return Canvas()->FindChild(MainScene::ErrorPopupName)->GetComponent<ErrorPopup>(); }

    SetGoal* goal = nullptr;
    std::vector<ScreenName> navigations;
};

struct LoadCase {
    const char* Name;
    int Status;
    int Minutes;
    int Toggle; // -1: none on
    int Shown;  // minutes on the field and in the goal
};

TEST_F(GoalScreen, LoadedGoalTurnsItsToggleOnAndGlidesTheDialToItsMinutes) {
    const LoadCase cases[] = {
        {"frequency 2 with 20 minutes", 2, 20, 2, 20},
        {"frequency 0 with the hour", 0, 60, 0, 60},
        {"an unknown frequency turns none on", 7, 45, -1, 45},
        {"a goal under the lowest reads the lowest", 3, 1, 3, SetGoal::LowerMinutesLimit},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Server().Route("GET", GetPath, loopback::Answer::Json(GoalAnswer(c.Status, c.Minutes)));
        Open();
        // With Toggle at -1 no index matches, so this line then expects each toggle to be off.
        for (int i = 0; i < SetGoal::FrequencyCount; ++i) EXPECT_EQ(goal->FrequencyToggle(i)->isOn(), i == c.Toggle) << i;
        EXPECT_FALSE(goal->TimeWheel()->IsMoving);
        EXPECT_EQ(Field(), std::to_string(c.Shown));
        EXPECT_EQ(goal->SelectedMinutes(), c.Shown);
        EXPECT_FALSE(goal->LoadingScreen->gameObject()->activeSelf());
        // The dial is compared with the minutes from the server, not with those shown. For the
        // goal of 1 minute it stands at one minute's angle while the field and the goal read the
        // lower limit.
        EXPECT_NEAR(goal->TimeWheel()->WheelAngle(), c.Minutes * WheelMath::DegreesPerMinute, 1e-3f);
    }
    EXPECT_THAT(Events(), Contains("setGoal_screen"));
}

TEST_F(GoalScreen, SavingSendsTheShownChoiceForEveryDayAndGoesBack) {
    Open();
    Save();
    const platform::JsonNode sent = Posted();
    EXPECT_EQ(sent["stretch_status"].AsInt(), 2);
    EXPECT_EQ(sent["time_by_day"].AsInt(), 20);
    // The number of days is checked against the screen's own constant, not against the 3 in the
    // loaded answer.
    EXPECT_EQ(sent["days_per_week"].AsInt(), SetGoal::DaysPerWeek);
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0], ScreenName::Settings);
}

TEST_F(GoalScreen, FailedLoadStartsFromFifteenMinutesAndTheSecondFrequency) {
    // The answer has a message but no goal object, and the screen treats that as a failed load. It
    // falls back to its own defaults without an error popup, and those defaults can be saved like
    // a loaded goal.
    Server().Route("GET", GetPath, loopback::Answer::Json(R"({"message":"No goal"})"));
    Open();
    EXPECT_EQ(goal->SelectedFrequency(), SetGoal::FailedLoadFrequency);
    EXPECT_EQ(Field(), "15");
    EXPECT_FALSE(Error()->gameObject()->activeSelf()) << "nothing is shown";
    Save();
    EXPECT_EQ(Posted()["stretch_status"].AsInt(), SetGoal::FailedLoadFrequency);
    EXPECT_EQ(Posted()["time_by_day"].AsInt(), 15);
}

struct DialCase {
    const char* Name;
    std::string FieldBefore;
    // Given in minutes. The test divides it by MinuteStep to get the index of the button.
    int Button;
    int Saved;
};

TEST_F(GoalScreen, DialReadingsAreSavedWithinTheGoalsLimits) {
    // The first button stands for both ends of the dial, and the text in the field decides which
    // one is meant. On "0" it gives 60, on "25" it gives nothing, which is then raised to the
    // lower limit.
    const DialCase cases[] = {
        {"the first button on a field showing 0 is the hour", "0", 0, 60},
        {"the first button on another number turns the dial to nothing", "25", 0, SetGoal::LowerMinutesLimit},
        {"a button in between", "25", 35, 35},
        {"the last button", "25", 60, 60},
    };
    Open();
    for (const DialCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set without notifying, so the screen does not act on the text before the click looks at
        // it.
        goal->TimeInput()->SetTextWithoutNotify(c.FieldBefore);
        ASSERT_TRUE(goal->TimeButton(c.Button / SetGoal::MinuteStep)->Click());
        RunSeconds(GlideTime);
        EXPECT_EQ(goal->SelectedMinutes(), c.Saved);
        EXPECT_EQ(Field(), std::to_string(c.Saved)) << "the field shows what will be saved";
    }
    Save();
    // Just one save is made after the loop, so it carries the choice of the last row.
    EXPECT_EQ(Posted()["time_by_day"].AsInt(), 60);
}

TEST_F(GoalScreen, ButtonsWaitWhileTheDialGlides) {
    Open();
    ASSERT_TRUE(goal->TimeButton(6)->Click());
    RunSeconds(0.1f);
    EXPECT_TRUE(goal->TimeWheel()->IsMoving);
    const std::string during = Field();
    EXPECT_NE(during, "20") << "the field follows the dial while it turns";
    // The click itself is accepted, but the screen drops its choice because the dial is still on
    // its way to 30. Without that rule the goal would end at the third button's minutes.
    ASSERT_TRUE(goal->TimeButton(2)->Click());
    RunSeconds(GlideTime);
    EXPECT_EQ(goal->SelectedMinutes(), 30);
}

TEST_F(GoalScreen, TypedMinutesAreClampedAndTurnTheDialAtOnce) {
    // The order of the rows matters. "abc" and "4x" are not numbers and leave the goal as it was,
    // so they expect the 42 of the row before them; "4x" is not read as 4.
    const std::pair<const char*, int> cases[] = {{"2", 3}, {"75", 60}, {"42", 42}, {"abc", 42}, {"4x", 42}};
    Open();
    for (const auto& [typed, minutes] : cases) {
        SCOPED_TRACE(typed);
        goal->TimeInput()->SetText(typed);
        goal->OnTimeChanged(typed);
        EXPECT_EQ(goal->SelectedMinutes(), minutes);
        EXPECT_EQ(Field(), std::to_string(minutes));
        EXPECT_FALSE(goal->TimeWheel()->IsMoving);
        // Unlike a loaded goal, typed minutes turn the dial after clamping: "2" puts it at the
        // angle of 3 minutes.
        EXPECT_NEAR(goal->TimeWheel()->WheelAngle(), minutes * WheelMath::DegreesPerMinute, 1e-3f);
    }
    // No change is notified here, so it is the next frame that fills the field again.
    goal->TimeInput()->SetTextWithoutNotify("");
    Step();
    EXPECT_EQ(Field(), "42") << "an empty field shows the goal again";
}

TEST_F(GoalScreen, FocusChangeTakesTheFieldAsTypedOrShowsTheGoalAgain) {
    Open();
    goal->TimeInput()->SetTextWithoutNotify("90");
    // Gaining and losing focus are handled alike. Text left in the field is taken and clamped, 90
    // to 60, and an empty field gets the current goal back.
    goal->OnApplicationFocus(true);
    EXPECT_EQ(goal->SelectedMinutes(), 60);
    EXPECT_EQ(Field(), "60");
    goal->TimeInput()->SetTextWithoutNotify("");
    goal->OnApplicationFocus(false);
    EXPECT_EQ(Field(), "60");
}

TEST_F(GoalScreen, FailedSaveShowsTheServersMessageAndStays) {
    Server().Route("POST", AddPath, loopback::Answer::Json(R"({"error":"1","message":"Goal refused"})", 400));
    // Both paths refuse with the same message, so the popup reads the same whichever of them
    // answered last.
    Server().Route("POST", "/api/goals/update", loopback::Answer::Json(R"({"error":"1","message":"Goal refused"})", 400));
    Open();
    Save();
    // Save has already settled once. The second round leaves room for a further request and its
    // answer before the checks.
    Settle();
    Step();
    EXPECT_TRUE(navigations.empty());
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
    EXPECT_EQ(Error()->Message(), "Goal refused");
    EXPECT_FALSE(goal->LoadingScreen->gameObject()->activeSelf());
}

TEST_F(GoalScreen, WonBadgeIsPresentedBeforeGoingBack) {
    Server().Route("POST", AddPath,
                   loopback::Answer::Json(
                       R"({"message":"Goal saved","badge":{"badge_id":9,"title":"Goal setter","description":"Set a goal","image":""}})"));
    Open();
    Save();
    auto* popup = goal->BadgeWonPopup();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->ShownId(), 9);
    EXPECT_TRUE(navigations.empty()) << "the badge comes first";
    // The waits give the popup time to open before the click and to close after it. Going back
    // happens after the close, so navigations is read last.
    RunSeconds(0.7f);
    ASSERT_TRUE(popup->_fullscreenButton->Click());
    RunSeconds(1.0f);
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0], ScreenName::Settings);
}

TEST_F(GoalScreen, BackAndTheLoadingTimeOutReturnToTheOpeningScreen) {
    Open();
    goal->OnBackClicked();
    // Each call asks for the opening screen by itself, which is why Settings is expected twice.
    goal->TimeoutFallback();
    EXPECT_EQ(navigations, (std::vector<ScreenName>{ScreenName::Settings, ScreenName::Settings}));
}

} // namespace
