/*
 * Drives the app by text commands and checks that the expected analytics event is recorded after a
 * screen opens or a control is used. The tests are mostly tables: a helper walks the rows, notes
 * how many events exist, runs the row's command, lets some frames pass and searches only the
 * events added since. A table runs in one started app, so the event list keeps growing and each
 * row begins where the row before it left the app. The player test keeps its own loop, because its
 * controls appear one after another within a single routine.
 */
#include "app/DemoAppFixture.h"

#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/Services.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::Contains;

namespace {

// The analytics event each screen sends when it is shown, with the names written out as the
// screens' own reports carry them: a misspelt name fails here instead of reaching the reports.
struct ScreenEvent {
    const char* screen;   // as "go" names it
    const char* previous; // the previous screen the navigation names, or empty
    const char* event;
};

class ScreenEvents : public DemoAppFixture {
protected:
    // Signup must be showing before a test navigates, so the start-up's own screen changes are
    // over by then. A failed assertion here keeps the test body from running.
    void SetUp() override {
        DemoAppFixture::SetUp();
        StartApp();
        ASSERT_TRUE(Runs("expect Signup 30"));
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : platform::Services::Headless<platform::HeadlessAnalytics>()->Events().Events())
            names.push_back(event.Name);
        return names;
    }
    // The events sent after the first count ones.
    static std::vector<std::string> EventsSince(std::size_t count) {
        std::vector<std::string> names = Events();
        // The count is capped at the list's size so that the erase can't run past the end: with 5
        // names, a count of 3 leaves the last two, and a count of 9 leaves none.
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(count, names.size())));
        return names;
    }
    // A command that fails ends the table at that row, while a missing event is reported and the
    // remaining rows still run.
    void ExpectEachScreensEvent(const std::vector<ScreenEvent>& table) {
        for (const ScreenEvent& row : table) {
            SCOPED_TRACE(row.screen);
            // The previous screen must be an empty string rather than null, since its first
            // character is read. An empty one gives "go Badges"; a named one gives "go Routine
            // RoutineOverview".
            const std::string previous = *row.previous ? std::string(" ") + row.previous : std::string();
            // Counted before the navigation, so an event of the same name from an earlier row
            // can't satisfy this one.
            const std::size_t before = Events().size();
            ASSERT_TRUE(Runs(std::string("go ") + row.screen + previous));
            RunFrames(30);
            // The event only has to be among the new ones: others may come with it, and neither
            // order nor repeats are checked.
            EXPECT_THAT(EventsSince(before), Contains(std::string(row.event)));
        }
    }
};

TEST_F(ScreenEvents, RoutineScreens) {
    ExpectEachScreensEvent({
        {"RoutineCustomize", "", "routineCustomize_screen"},
        {"RoutineChoose", "", "routine_choose_screen"},
        {"RoutineBody", "", "routine_body_screen"},
        {"RoutinePoses", "", "routinePoses_screen"},
        {"RoutineOverview", "", "routine_overview_screen"},
        {"RoutineSpeed", "", "routine_speed_popup_screen"},
        {"SoundOptionsPopup", "", "sound_options_popup_screen"},
        {"TourStops", "", "tour_stops_screen"},
        {"Routine", "RoutineOverview", "build_routine_screen"},
    });
}

TEST_F(ScreenEvents, HomeAndProgressScreens) {
    ExpectEachScreensEvent({
        {"SetGoal", "", "setGoal_screen"},
        {"DashboardLeaderbord", "", "dash_or_leader_screen"},
        {"Dashboard", "", "dashboard_screen"},
        {"Badges", "", "badges_screen"},
        {"BadgesExplanation", "", "badges_explanation_screen"},
        {"FriendPoints", "", "friend_points_screen"},
    });
}

// An event's name can't be worked out from its screen's: Lobby sends sound_on_off_screen, and
// camel case and underscores are mixed. Names are compared whole, so each is spelled out.
TEST_F(ScreenEvents, EntryAndAccountScreens) {
    ExpectEachScreensEvent({
        {"Signup", "", "signup_screen"},
        {"Login", "", "login_screen"},
        {"SignInWithEmail", "", "sign_in_with_email_screen"},
        {"ForgotPassword", "", "forgotPassword_screen"},
        {"ResetPassword", "", "resetPassword_screen"},
        {"ChangePassword", "", "changePassword_screen"},
        {"VersionPopup", "", "version_popup_screen"},
        {"LanguageSelection", "", "language_selection_screen"},
        {"StretchingStyle", "", "stretching_style_screen"},
        {"LengthOfTime", "", "length_of_time_screen"},
        {"Profile", "", "profile_screen"},
        {"ProfileEdit", "", "profileEdit_screen"},
        {"Settings", "", "settings_screen"},
        {"AboutUs", "", "aboutUs_screen"},
        {"Feedback", "", "feedback_screen"},
        {"JointsExplanation", "", "joints_explanation_screen"},
        {"PointsExplanation", "", "points_explanation_screen"},
        {"NoSoundProblem", "", "nosound_screen"},
        {"Videos", "", "videos_screen"},
        {"Lobby", "", "sound_on_off_screen"},
    });
}

TEST_F(ScreenEvents, ChallengeScreens) {
    ExpectEachScreensEvent({
        {"ChallengeList", "", "challenges_list_screen"},
        {"ChallengeCreate", "", "challenges_create_screen"},
        {"GroupChallengeCreate", "", "group_challenge_create_screen"},
        {"LeaderboardFilters", "", "leaderbord_filters_screen"},
        {"Notifications", "", "notifications_screen"},
    });
}

// The event a control sends when a person uses it, after the navigation that shows it.
struct ControlEvent {
    const char* go;      // the "go" line's target, and its previous screen when it has one
    // The first space must part the verb from the control's name, because the wait line is built
    // from what follows it.
    const char* control; // the "tap" or "toggle" line
    const char* event;
};

class ControlEvents : public ScreenEvents {
protected:
    void ExpectEachControlsEvent(const std::vector<ControlEvent>& table) {
        for (const ControlEvent& row : table) {
            SCOPED_TRACE(row.control);
            ASSERT_TRUE(Runs(std::string("go ") + row.go));
            // The control may wait for an answer before it can be used: wait for it, not a count of frames.
            const std::string control(row.control);
            // "toggle LeaderboardFilters/Monthly" is cut after its space, at index 6, and becomes
            // "expect LeaderboardFilters/Monthly 10".
            ASSERT_TRUE(Runs("expect " + control.substr(control.find(' ') + 1) + " 10"));
            // Taken after the navigation and the wait, so the screen's own event sent by then is
            // left out.
            const std::size_t before = Events().size();
            ASSERT_TRUE(Runs(row.control));
            RunFrames(60);
            EXPECT_THAT(EventsSince(before), Contains(std::string(row.event)));
        }
    }
};

TEST_F(ControlEvents, EntryAndAccountControls) {
    ExpectEachControlsEvent({
        {"Login", "tap Login/Mail", "button_click_mail"},
        {"Login", "tap Login/Facebook", "button_click_login_facebook"},
        {"Signup", "tap Signup/Facebook", "button_click_signup_facebook"},
        {"Signup", "tap Signup/Google", "button_click_google"},
        {"SignInWithEmail", "tap SignInWithEmail/LoginButton", "button_click_login"},
        {"Signup1", "tap Signup1/SignupButton", "button_click_signup"},
    });
}

TEST_F(ControlEvents, ProgressAndChallengeControls) {
    ExpectEachControlsEvent({
        {"DashboardLeaderbord", "tap DashboardLeaderbord/DashboardButton", "button_click_dashboard"},
        {"DashboardLeaderbord", "tap DashboardLeaderbord/LeaderboardsButton", "button_click_leaderboards"},
        {"LeaderboardFilters", "toggle LeaderboardFilters/Consecutive", "button_click_consecutive"},
        {"LeaderboardFilters", "toggle LeaderboardFilters/Workouts", "button_click_workouts"},
        {"LeaderboardFilters", "toggle LeaderboardFilters/Monthly", "button_click_monthly"},
        {"LeaderboardFilters", "toggle LeaderboardFilters/Yearly", "button_click_yearly"},
        {"ChallengeList", "tap ChallengeList/ChallengeFriend", "button_click_challenge_friend"},
        {"ChallengeList", "tap ChallengeList/ChallengeRuvi", "button_click_challenge_ruvi"},
        {"ChallengeList", "tap ChallengeList/ChallengeGroup", "button_click_challenge_group"},
    });
}

// The order of the steps matters: Start leads to the review prompt, closing it brings up the
// playing controls, and Pause brings up Audio. Bookmark and Stop have no lines of their own and
// rely on the routine still being paused.
TEST_F(ControlEvents, RoutinePlayerControls) {
    // Each control after the lines that bring it up, and the event it sends.
    const struct {
        std::vector<std::string> before;
        const char* control;
        const char* event;
    } steps[] = {
        {{"go Routine RoutineOverview", "expect Routine/Start 30"}, "tap Routine/Start", "button_click_start_routine"},
        {{"expect ReviewOptions/Yes 30", "tap ReviewOptions/Yes", "expect Routine/Pause 10"}, "tap Routine/SlowDown",
         "button_click_slow_down"},
        {{"tap Routine/Pause", "expect Routine/Audio 5"}, "tap Routine/Audio",
         "button_click_sound_off"},
        {{}, "tap Routine/Bookmark", "button_click_save_settings"},
        {{}, "tap Routine/Stop", "button_click_exit"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.control);
        // A failed line ends the whole test, as later steps need the state this one sets up.
        for (const auto& line : step.before) ASSERT_TRUE(Runs(line));
        // Counted after the preparing lines, so that events from taps such as Pause don't count
        // for the control under test.
        const std::size_t before = Events().size();
        ASSERT_TRUE(Runs(step.control));
        RunFrames(30);
        EXPECT_THAT(EventsSince(before), Contains(std::string(step.event)));
    }
}

} // namespace
