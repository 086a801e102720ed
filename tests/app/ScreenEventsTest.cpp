#include "app/DemoAppFixture.h"

#include "platform/services/HeadlessAnalytics.h"
#include "platform/services/Services.h"

#include <gmock/gmock.h>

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
    void ExpectEachScreensEvent(const std::vector<ScreenEvent>& table) {
        for (const ScreenEvent& row : table) {
            SCOPED_TRACE(row.screen);
            const std::string previous = *row.previous ? std::string(" ") + row.previous : std::string();
            const std::size_t before = Events().size();
            ASSERT_TRUE(Runs(std::string("go ") + row.screen + previous));
            RunFrames(30);
            const std::vector<std::string> all = Events();
            const std::vector<std::string> sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
            EXPECT_THAT(sent, Contains(std::string(row.event)));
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

} // namespace
