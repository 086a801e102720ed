/*
 * Starts the app on the Intro screen against the loopback server and checks where it goes: to an
 * update sheet, the friend points popup, Signup, Home or LanguageSelection. A test first stores a
 * sign-in or leaves it out, then sets the server's answers, and only then opens the main scene,
 * because opening it starts the requests that read both. RunSeconds moves the time on, so waits
 * bounded by Intro::WaitLimit are looked at shortly before and after the bound.
 */
#include "AccountSceneFixture.h"

#include "home/model/HomeState.h"
#include "platform/services/HeadlessLocalNotifications.h"
#include "platform/services/Services.h"

using namespace accountscene;

namespace {

class IntroRouting : public AccountSceneFixture {};

// One answer of the version request. The numbers are chosen relative to Build, the app's own build
// number in the fixture.
struct VersionCase {
    const char* name;
    int minimum;
    int current;
    std::optional<SheetType> sheet; // none: the build passes and Intro routes
};

// A minimum of Build + 1 puts the app below it and forces the update. A minimum of exactly Build
// is met, so a current version of Build + 1 is only offered. With the current version at Build or
// Build - 1 nothing is newer and the start goes on.
TEST_F(IntroRouting, VersionAnswerDecidesBetweenTheTwoSheetsAndGoingOn) {
    const VersionCase cases[] = {
        {"build below the minimum", Build + 1, Build + 5, SheetType::VersionRequiredSheet},
        {"build between minimum and current", Build, Build + 1, SheetType::VersionAvailableSheet},
        {"build equal to the current version", 1, Build, std::nullopt},
        {"build above the current version", 1, Build - 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test's own SetUp has already run, so it is undone and run again before each case.
        // The last SetUp is paired with the TearDown that the test framework calls.
        TearDown();
        SetUp();
        StoreSignIn();
        Server().Route("GET", "/api/get_version", VersionAnswer(c.minimum, c.current));
        OpenMainScene();
        RunSeconds(1.0f);
        auto sheet = LastSheet();
        if (c.sheet) {
            // The ASSERT has to come first, since the next line dereferences the optional.
            ASSERT_TRUE(sheet.has_value());
            EXPECT_EQ(sheet->SheetType, *c.sheet);
            EXPECT_FALSE(Named(ScreenName::Home));
        } else {
            EXPECT_FALSE(sheet.has_value());
            EXPECT_EQ(Current(), ScreenName::Home);
        }
    }
}

TEST_F(IntroRouting, RequiredUpdateOffersOnlyTheStorePageAndNeverRoutes) {
    StoreSignIn();
    Server().Route("GET", "/api/get_version", VersionAnswer(Build + 1, Build + 1));
    OpenMainScene();
    RunSeconds(1.0f);
    auto sheet = LastSheet();
    ASSERT_TRUE(sheet.has_value());
    // Without a cancel callback the user has no way past the sheet. Confirming does not close it
    // either: twenty seconds later it is still the current screen.
    EXPECT_FALSE(sheet->CancelCallback);
    ASSERT_TRUE(sheet->ConfirmCallback);
    sheet->ConfirmCallback();
    RunSeconds(20.0f);
    EXPECT_EQ(Current(), ScreenName::Sheet);
    EXPECT_FALSE(Named(ScreenName::Home));
}

// Build is above the minimum of 1 but below the current version, so the sheet can be declined. One
// Step after the cancel is enough, which shows that no further wait is involved.
TEST_F(IntroRouting, NotNowOnTheOptionalUpdateRoutesAtOnce) {
    StoreSignIn();
    Server().Route("GET", "/api/get_version", VersionAnswer(1, Build + 1));
    OpenMainScene();
    RunSeconds(1.0f);
    auto sheet = LastSheet();
    ASSERT_TRUE(sheet.has_value() && sheet->CancelCallback);
    sheet->CancelCallback();
    Step();
    EXPECT_EQ(Current(), ScreenName::Home);
}

// The two "seen" marks come from different places: serverSeen is sent in the answer to the time
// zone update, deviceSeen is stored in PlayerPrefs.
struct RouteCase {
    const char* name;
    bool signedIn;
    bool serverSeen;
    bool deviceSeen;
    ScreenName expected;
};

// Either mark alone leads to Home. The signed-out case has the server's mark set and still ends on
// Signup, so the sign-in decides first.
TEST_F(IntroRouting, RoutesBySignInAndOnboardingSeen) {
    const RouteCase cases[] = {
        {"signed out", false, true, false, ScreenName::Signup},
        {"signed in, onboarding seen by the server", true, true, false, ScreenName::Home},
        {"signed in, seen only on this device", true, false, true, ScreenName::Home},
        {"signed in, onboarding not seen", true, false, false, ScreenName::LanguageSelection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.signedIn) StoreSignIn();
        // The device's mark is stored under a key made for one user, not for the whole device.
        if (c.deviceSeen) platform::PlayerPrefs::SetInt(Strings::UserKey(Strings::OnBoardingSeen, "ana@example.com"), 1);
        Server().Route("POST", "/api/users/update_timezone",
                       loopback::Answer::Json(c.serverSeen ? R"({"onboardingscreen_seen":true})" : "{}"));
        OpenMainScene();
        // Without this the signed-out case would still be on Intro after one second, waiting for
        // the configuration.
        HomeState::RemoteConfigSettled = true;
        RunSeconds(1.0f);
        EXPECT_EQ(Current(), c.expected);
    }
}

TEST_F(IntroRouting, SignedOutUserWaitsForTheRemoteConfigurationToSettle) {
    OpenMainScene();
    RunSeconds(5.0f);
    EXPECT_EQ(Current(), ScreenName::Intro);
    HomeState::RemoteConfigSettled = true;
    RunSeconds(0.25f);
    EXPECT_EQ(Current(), ScreenName::Signup);
}

TEST_F(IntroRouting, SignedOutWaitEndsAfterItsBoundWithoutASettledConfiguration) {
    OpenMainScene();
    // One second before the bound the screen must still wait; the two seconds below end one second
    // after it.
    RunSeconds(Intro::WaitLimit - 1.0f);
    EXPECT_EQ(Current(), ScreenName::Intro);
    RunSeconds(2.0f);
    EXPECT_EQ(Current(), ScreenName::Signup);
}

// An answer without version numbers does not let the start go on at once. It is held like a
// missing answer until the bound, then goes on to Home.
TEST_F(IntroRouting, UnreadableVersionAnswerCountsAsPassedAfterTheBound) {
    StoreSignIn();
    Server().Route("GET", "/api/get_version", loopback::Answer::Json("{}"));
    OpenMainScene();
    RunSeconds(Intro::WaitLimit - 1.0f);
    EXPECT_EQ(Current(), ScreenName::Intro);
    RunSeconds(2.0f);
    EXPECT_EQ(Current(), ScreenName::Home);
}

TEST_F(IntroRouting, LateVersionAnswerStillRequiresTheUpdate) {
    StoreSignIn();
    Server().Route("GET", "/api/get_version", loopback::Answer::Json("{}"));
    OpenMainScene();
    RunSeconds(Intro::WaitLimit + 1.0f);
    ASSERT_EQ(Current(), ScreenName::Home);
    // Intro can still be reached after Home has replaced it, so the late answer is handed to it
    // directly. Only a minimum above Build may still interrupt the user.
    auto* intro = ScreenOf<Intro>(ScreenName::Intro);
    intro->OnVersionResponse(1, Build + 1); // optional: start-up already went on
    EXPECT_FALSE(LastSheet().has_value());
    intro->OnVersionResponse(Build + 1, Build + 1);
    Step();
    auto sheet = LastSheet();
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->SheetType, SheetType::VersionRequiredSheet);
}

TEST_F(IntroRouting, HistoryUploadWithoutAnswerLetsTheChainGoOnAfterTheBound) {
    StoreSignIn();
    platform::PlayerPrefs::SetString("PoseData1", "77");
    platform::PlayerPrefs::SetString("PoseData2", "3");
    platform::PlayerPrefs::SetString("PoseData3", "10;20;30");
    platform::PlayerPrefs::SetInt("PlayedRoutineMinutes", 60);
    // The connection closes without a status, so the upload made from the values above never gets
    // an answer. The time zone update comes later in the chain and must not go out until the bound
    // has passed.
    Server().Route("POST", "/api/routines/update", loopback::Answer::CloseBeforeStatus());
    OpenMainScene();
    RunSeconds(2.0f);
    EXPECT_EQ(Requests("POST", "/api/routines/update"), 1);
    EXPECT_EQ(Requests("POST", "/api/users/update_timezone"), 0);
    RunSeconds(Intro::WaitLimit);
    EXPECT_EQ(Requests("POST", "/api/users/update_timezone"), 1);
    RunSeconds(1.0f);
    EXPECT_EQ(Requests("POST", "/api/chibi/flow"), 1);
    EXPECT_EQ(Current(), ScreenName::Home);
}

TEST_F(IntroRouting, SignedInStartRunsItsChainInOrderAndLeavesThePushReportForARefresh) {
    StoreSignIn();
    OpenMainScene();
    RunSeconds(1.0f);
    EXPECT_EQ(Requests("GET", "/api/points/get_friend_popup"), 1);
    EXPECT_EQ(Requests("GET", "/api/users/getmyprofile"), 1);
    EXPECT_EQ(Requests("POST", "/api/users/update_timezone"), 1);
    EXPECT_EQ(Requests("POST", "/api/chibi/flow"), 1);
    // A follow-up action is still held here while the push token has not been reported.
    EXPECT_TRUE(static_cast<bool>(ConnectorBase::ContinueAction));
    EXPECT_EQ(Requests("POST", "/api/users/update_firebase_token"), 0);
    EXPECT_TRUE(_analytics->Has("open_application"));
}

TEST_F(IntroRouting, FriendPointsPopupComesFirstAndRoutingFollowsItsClose) {
    StoreSignIn();
    Server().Route("GET", "/api/points/get_friend_popup", loopback::Answer::Json(R"({"total_points":12,"points":[]})"));
    OpenMainScene();
    RunSeconds(1.0f);
    auto* popup = ScreenOf<ProbeScreen>(ScreenName::FriendPoints);
    // The probe screen records the calls it gets. Exactly one must be there before its first entry
    // is read, and the way to Home opens only through that entry's CancelCallback.
    ASSERT_EQ(popup->Named.size(), 1u);
    EXPECT_FALSE(Named(ScreenName::Home));
    ASSERT_TRUE(popup->Named[0].CancelCallback);
    popup->Named[0].CancelCallback();
    Step();
    EXPECT_EQ(Current(), ScreenName::Home);
}

TEST_F(IntroRouting, FirstSignedOutStartSchedulesTheReminderSeriesOnce) {
    auto* notifications = platform::Services::Headless<platform::HeadlessLocalNotifications>();
    // The project is built ahead of the scene so that notifications can be switched on before
    // Intro runs.
    BuildProject();
    Get<NotificationHandler>()->SetNotificationsOn(true);
    OpenMainScene();
    const auto first = notifications->Scheduled().size();
    EXPECT_GT(first, 0u);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::FirstRunAfterInstall), 1);
    // Showing Intro a second time must not add to the series; the stored first-run mark is already
    // 1.
    Navigate(ScreenName::Intro);
    EXPECT_EQ(notifications->Scheduled().size(), first);
}

// The flag holds even a signed-in user on Intro, and the wait bound does not release it.
TEST_F(IntroRouting, GoogleSignUpLinkKeepsIntroWhereItIs) {
    StoreSignIn();
    OpenMainScene();
    Get<AccountHandler>()->GoogleDeepLinkActivated = true;
    RunSeconds(Intro::WaitLimit + 1.0f);
    EXPECT_EQ(Current(), ScreenName::Intro);
}

} // namespace
