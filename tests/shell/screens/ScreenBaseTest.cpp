/*
 * Exercises the screen framework through probe screens that record the signals naming them. Tests
 * navigate, open popups or start loading, step the engine, and then read the probes, the error
 * popup and the headless services. The engine clock is stepped by hand, so limits such as the 30 s
 * watchdog are checked just before and just after they fall due. Several effects wait for the end
 * of the frame, which is why a check often stands on both sides of a Step.
 */
#include "MainSceneFixture.h"

#include "backend/ProfileData.h"
#include "home/model/HomeState.h"
#include "platform/runtime/Application.h"
#include "platform/services/HeadlessDeviceInfo.h"
#include "platform/services/HeadlessLocalNotifications.h"
#include "platform/services/HeadlessSessionRecording.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Time.h"
#include "shell/screens/BlurHelper.h"
#include "shell/screens/Loading.h"
#include "shell/screens/ScreenData.h"
#include "shell/screens/ScreenHooks.h"
#include "shell/model/Strings.h"

#include <gmock/gmock.h>

#include <map>

using ::testing::ElementsAre;

namespace {

class ScreenFramework : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        OpenMainScene();
        intro = ScreenOf(ScreenName::Intro);
        home = ScreenOf(ScreenName::Home);
        login = ScreenOf(ScreenName::Login);
        info = ScreenOf(ScreenName::InfoPopup);
        chibi = ScreenOf(ScreenName::ChibiRuvi);
        sheet = ScreenOf(ScreenName::Sheet);
    }

    static bool OverlayUp(ScreenBase* screen) { return screen->LoadingScreen->gameObject()->activeSelf(); }
    static std::shared_ptr<ScreenHooks> Hooks() { return ProjectContext::Container().Resolve<ScreenHooks>(); }

    ProbeScreen* intro = nullptr;
    ProbeScreen* home = nullptr;
    ProbeScreen* login = nullptr;
    ProbeScreen* info = nullptr;
    ProbeScreen* chibi = nullptr;
    ProbeScreen* sheet = nullptr;
};

// ---- IsActive ----

struct ActiveCase {
    const char* name;
    ScreenName target;
    bool popup;
    // What home must be after the signal, followed by whether the target is active. The target's
    // visibility needs no field, since it must show in every row.
    bool homeActive, homeShown, targetActive;
};

class ActiveRule : public ScreenFramework, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(ActiveRule, SignalsDecideWhichScreenIsActiveAndWhichStaysVisible) {
    const auto& c = GetParam();
    // Home is made the active screen first, so each row shows what the second signal takes from
    // it. A popup leaves home visible but inactive, the coach guide leaves it active and stays
    // inactive itself, and a full screen hides it.
    intro->GoToScreen(ScreenName::Home);
    ASSERT_TRUE(home->IsActive);

    GoToScreenSignal signal;
    signal.ScreenName = c.target;
    signal.IsPopup = c.popup;
    signal.IsForced = true;
    // Fired on the bus directly, so the row sets the popup flag itself instead of relying on
    // GoToScreen or ShowPopup.
    Bus().Fire(signal);

    auto* target = ScreenOf(c.target);
    EXPECT_EQ(home->IsActive, c.homeActive);
    EXPECT_EQ(home->IsShown(), c.homeShown);
    EXPECT_EQ(target->IsActive, c.targetActive);
    EXPECT_TRUE(target->IsShown());
    EXPECT_FALSE(intro->IsActive);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ActiveRule,
    ::testing::Values(ActiveCase{"Popup", ScreenName::InfoPopup, true, false, true, true},
                      ActiveCase{"CoachGuide", ScreenName::ChibiRuvi, true, true, true, false},
                      ActiveCase{"FullScreen", ScreenName::Login, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenFramework, ShowingAScreenRecordsItAndTellsTheSessionRecorder) {
    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "Header/Key", "Some/Text");
    EXPECT_EQ(ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen, ScreenName::InfoPopup);
    ASSERT_EQ(info->Named.size(), 1u);
    EXPECT_EQ(info->Named[0].Header, "Header/Key");
    EXPECT_EQ(info->Named[0].Text, "Some/Text");
    EXPECT_TRUE(info->Named[0].IsPopup);
    auto* recorder = platform::Services::Headless<platform::HeadlessSessionRecording>();
    const auto& events = recorder->Events().Events();
    // Two events: the intro from the first signal while the scene opened, then the popup.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "Intro");
    EXPECT_EQ(events[1].Name, "InfoPopup");
}

TEST_F(ScreenFramework, PopupsOfTheBackdropListCaptureAtTheEndOfTheFrameAndFullScreensClearIt) {
    auto* blur = BlurHelper::BlurInstance.Get();
    ASSERT_NE(blur, nullptr);
    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "");
    // Nothing is captured within the call; the picture appears once the frame has ended. Clearing
    // works the other way: the full-screen navigation below drops it at once, without a step.
    EXPECT_FALSE(blur->HasPicture());
    Step();
    EXPECT_TRUE(blur->HasPicture());
    info->GoToScreen(ScreenName::Home);
    EXPECT_FALSE(blur->HasPicture());
}

// ---- Watchdog ----

TEST_F(ScreenFramework, WatchdogGivesUpOnceAfterThirtySecondsOfGameTime) {
    home->GoToScreen(ScreenName::Home);
    home->ShowLoading(true);
    // 29.9 s is just inside the limit, and the 0.2 s after it make 30.1 s, when the give-up must
    // have happened exactly once.
    RunSeconds(29.9f);
    EXPECT_EQ(home->Fallbacks, 0);
    EXPECT_TRUE(OverlayUp(home));
    RunSeconds(0.2f);
    EXPECT_EQ(home->Fallbacks, 1);
    EXPECT_FALSE(home->TimeoutStarted);
    EXPECT_FALSE(OverlayUp(home));
    ASSERT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->Message(), "ErrorPopup/ConnectionTimeout");
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::SlowInternet);
    EXPECT_TRUE(Error()->IsNewDesign());
    // Counted after the give-up. The fallback stayed on this screen, so try again must add no
    // further show.
    const std::size_t shown = home->Named.size();
    Error()->OnTryAgainNew();
    // Longer than a whole watchdog period, so a timer left running would have given up a second
    // time.
    RunSeconds(40.0f);
    EXPECT_EQ(home->Fallbacks, 1);
    EXPECT_FALSE(Error()->IsUp()) << "closed, and not shown again";
    EXPECT_EQ(home->Named.size(), shown) << "the screen stayed: the user takes the step again there";
}

// A give-up that leaves the screen: TRY AGAIN of the slow-connection message shows the screen again
// as it was shown, so it asks afresh; a popup is not opened again.
TEST_F(ScreenFramework, WatchdogTryAgainShowsAScreenItsFallbackLeftAsItWasShown) {
    intro->GoToScreen(ScreenName::Home, ScreenName::Dashboard, "from the dashboard");
    // Makes the give-up leave for login, so try again has a screen to bring back.
    home->FallbackTo = ScreenName::Login;
    home->ShowLoading(true);
    RunSeconds(30.1f);
    ASSERT_TRUE(Error()->IsUp());
    ASSERT_EQ(login->Named.size(), 1u);
    Error()->OnTryAgainNew();
    RunSeconds(1.0f);
    // The second entry must repeat the previous screen and text of the first.
    ASSERT_EQ(home->Named.size(), 2u);
    EXPECT_EQ(home->Named[1].PreviousScreenName, ScreenName::Dashboard);
    EXPECT_EQ(home->Named[1].Text, "from the dashboard");
    EXPECT_FALSE(home->Named[1].IsPopup);

    home->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "");
    info->FallbackTo = ScreenName::Login;
    info->ShowLoading(true);
    RunSeconds(30.1f);
    ASSERT_TRUE(Error()->IsUp());
    Error()->OnTryAgainNew();
    RunSeconds(1.0f);
    // Still the one original opening: after a give-up that left the popup, try again only closes
    // the error.
    EXPECT_EQ(info->Named.size(), 1u);
}

TEST_F(ScreenFramework, WatchdogStandsStillWhileTheTimeScaleIsZero) {
    home->ShowLoading(true);
    RunSeconds(10.0f);
    platform::Time::SetTimeScale(0.0f);
    // Frames go on but game time does not, so these 100 s add nothing. The count is 10 s before
    // plus 20.1 s after, which passes 30 s only at the end.
    RunSeconds(100.0f);
    EXPECT_EQ(home->Fallbacks, 0);
    EXPECT_TRUE(home->TimeoutStarted);
    platform::Time::SetTimeScale(1.0f);
    RunSeconds(20.1f);
    EXPECT_EQ(home->Fallbacks, 1);
}

TEST_F(ScreenFramework, ShowLoadingWithTimeoutRestartsTheWatchdogAndWithoutLeavesIt) {
    home->ShowLoading(true);
    RunSeconds(20.0f);
    // The second call does not touch the running timer: 20 s plus 10.1 s make 30.1 s from the
    // first call, and it gives up.
    home->ShowLoading(false);
    RunSeconds(10.1f);
    EXPECT_EQ(home->Fallbacks, 1) << "without timeout the running watchdog goes on";

    home->ShowLoading(true);
    RunSeconds(20.0f);
    // This call starts the count over. After the next 20 s it is 40 s since the first call but
    // only 20 s since this one, so the give-up comes with the last 10.1 s.
    home->ShowLoading(true);
    RunSeconds(20.0f);
    EXPECT_EQ(home->Fallbacks, 1) << "restarted from 0";
    RunSeconds(10.1f);
    EXPECT_EQ(home->Fallbacks, 2);
}

TEST_F(ScreenFramework, HideLoadingStopsTheWatchdog) {
    home->ShowLoading(true);
    RunSeconds(15.0f);
    home->HideLoading();
    // 15 s plus 40 s would be well past the limit had the timer kept running.
    RunSeconds(40.0f);
    EXPECT_EQ(home->Fallbacks, 0);
    EXPECT_FALSE(OverlayUp(home));
}

// ---- Offline navigation ----

TEST_F(ScreenFramework, OfflineNavigationShowsTheErrorAndTryAgainRepeatsTheSameForm) {
    SetOnline(false);
    // The error takes the place of the navigation and keeps it as its callback, with previous
    // screen and text, so the retry can repeat it in full.
    intro->GoToScreen(ScreenName::Home, ScreenName::Intro, "from-intro");
    EXPECT_TRUE(home->Named.empty());
    ASSERT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::SlowInternet);
    EXPECT_TRUE(Error()->HasCallback());

    Error()->OnTryAgainNew(); // still offline
    // The retry runs after the bounce. Being still offline it fails like the first attempt and
    // puts the error up again, with a callback that works for the next press.
    RunSeconds(0.4f);
    EXPECT_TRUE(home->Named.empty());
    EXPECT_TRUE(Error()->IsUp()) << "shown again";

    SetOnline(true);
    Error()->OnTryAgainNew();
    RunSeconds(0.4f);
    EXPECT_FALSE(Error()->IsUp());
    ASSERT_EQ(home->Named.size(), 1u);
    EXPECT_EQ(home->Named[0].PreviousScreenName, ScreenName::Intro);
    EXPECT_EQ(home->Named[0].Text, "from-intro");
    EXPECT_TRUE(home->IsShown());
}

// Opening a popup is not held back by a lost connection, unlike moving to a full screen.
TEST_F(ScreenFramework, PopupsOpenOffline) {
    SetOnline(false);
    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "");
    EXPECT_EQ(info->Named.size(), 1u);
    EXPECT_FALSE(Error()->IsUp());
}

// ---- Birthday ----

TEST_F(ScreenFramework, BirthdayDropsTheNavigationOnceAndOpensTheSheetAtTheEndOfTheFrame) {
    auto profile = ProjectContext::Container().Resolve<ProfileData>();
    // The address becomes part of the stored key, so the greeting is remembered per account.
    profile->email = "ana@example.com";
    profile->birthdateToday = true;
    platform::PlayerPrefs::SetString(Strings::DoneLogin, "yes");

    intro->GoToScreen(ScreenName::Home);
    EXPECT_TRUE(home->Named.empty());
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(Strings::BirthdateShown + "ana@example.com"));
    // The shown mark was stored by the first call, so this one is no longer stopped, even though
    // the sheet has not opened yet.
    intro->GoToScreen(ScreenName::Login); // same frame: passes
    EXPECT_EQ(login->Named.size(), 1u);
    EXPECT_TRUE(sheet->Named.empty());
    Step();
    ASSERT_EQ(sheet->Named.size(), 1u);
    EXPECT_EQ(sheet->Named[0].SheetType, SheetType::HappyBirthdaySheet);
    EXPECT_TRUE(sheet->Named[0].IsPopup);
    // The dropped navigation is not made up for later.
    EXPECT_TRUE(home->Named.empty());
}

TEST_F(ScreenFramework, NoBirthdayCheckWhenSignedOut) {
    auto profile = ProjectContext::Container().Resolve<ProfileData>();
    profile->birthdateToday = true;
    // No login has been stored here, so the birthday flag alone doesn't stop the navigation.
    intro->GoToScreen(ScreenName::Home);
    EXPECT_EQ(home->Named.size(), 1u);
}

// ---- Connection poll ----

TEST_F(ScreenFramework, ThreeLoadingsOfflineReloadTheScreenOnceWhenTheConnectionReturns) {
    intro->GoToScreen(ScreenName::Home);
    SetOnline(false);
    // Three loadings on one screen must not lead to three reloads: the count goes from 1 to 2 when
    // the connection returns.
    home->ShowLoading(false);
    home->ShowLoading(false);
    home->ShowLoading(false);
    RunSeconds(3.0f);
    EXPECT_EQ(home->Named.size(), 1u);
    EXPECT_FALSE(home->IsConnected);
    SetOnline(true);
    RunSeconds(2.0f);
    EXPECT_EQ(home->Named.size(), 2u);
    EXPECT_FALSE(OverlayUp(home));
    // Further time online must not reload the screen again.
    RunSeconds(5.0f);
    EXPECT_EQ(home->Named.size(), 2u);
}

TEST_F(ScreenFramework, ThePollDoesNotRepeatWhileTheTimeScaleIsZero) {
    SetOnline(false);
    home->ShowLoading(false);
    // Stopped before the connection returns, so the 10 s of frames that follow can't notice it.
    // With time running again, 1.1 s are enough.
    platform::Time::SetTimeScale(0.0f);
    SetOnline(true);
    RunSeconds(10.0f);
    EXPECT_FALSE(home->IsConnected);
    platform::Time::SetTimeScale(1.0f);
    RunSeconds(1.1f);
    EXPECT_TRUE(home->IsConnected);
    // This test does not navigate to home, so the single entry is the reload itself.
    EXPECT_EQ(home->Named.size(), 1u);
}

// ---- Text size, push permission ----

TEST_F(ScreenFramework, OnlyAStoredOneEnlargesTheText) {
    for (auto [stored, expected] : std::map<int, FontSizeState>{{0, FontSizeState::Default},
                                                                 {1, FontSizeState::Increased},
                                                                 {2, FontSizeState::Default}}) {
        // Neither 0 nor 2 may enlarge the text. Reading through ReadFontSize each time also shows
        // that the value from the turn before is replaced.
        platform::PlayerPrefs::SetInt(Strings::FontSizeIncreased, stored);
        ScreenBase::ReadFontSize();
        EXPECT_EQ(ScreenBase::FontSizeState, expected) << stored;
    }
}

TEST_F(ScreenFramework, PushPermissionIsAskedOnlyFromAndroid13WhenNotificationsAreOff) {
    platform::Application::SetPlatform(platform::RuntimePlatform::Android);
    auto* device = platform::Services::Headless<platform::HeadlessDeviceInfo>();
    auto* scheduler = platform::Services::Headless<platform::HeadlessLocalNotifications>();
    std::vector<bool> answered;
    Hooks()->NotificationsAnswered = [&](bool on) { answered.push_back(on); };

    // API level 32 is just below the limit: the state is stored as off, but nobody is asked. The
    // default of -1 tells a stored 0 from a missing value.
    device->SetAndroidApiLevel(32);
    device->SetNotificationsEnabled(false);
    home->NotificationsState();
    EXPECT_EQ(scheduler->PermissionRequests(), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::NotificationsOn, -1), 0);

    // From level 33 the same state leads to one request, which stays pending until the scheduler
    // is answered.
    device->SetAndroidApiLevel(33);
    login->NotificationsState();
    EXPECT_EQ(scheduler->PermissionRequests(), 1);
    EXPECT_EQ(scheduler->PermissionStatus(), platform::NotificationPermission::Pending);
    RunSeconds(0.5f);
    // The device state changes along with the answer, and the step after it lets the waiting
    // screen pick up the result.
    device->SetNotificationsEnabled(true);
    scheduler->AnswerPermission(platform::NotificationPermission::Granted);
    Step();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::NotificationsOn, -1), 1);
    // One answer per settled state: off from level 32, then on from the grant. The pending request
    // adds none.
    EXPECT_THAT(answered, ElementsAre(false, true));
    EXPECT_TRUE(login->ReadNotificationState);
}

// ---- Coach-guide query ----

TEST_F(ScreenFramework, CoachGuidePlaysEachUnseenFlowOfTheScreenInTurn) {
    std::vector<int> flows{7, 9};
    std::vector<int> picked;
    Hooks()->GetChibiRuvi = [&](const std::string& screen, bool forced, ScreenHooks::ChibiAnswer answer) {
        EXPECT_EQ(screen, "Home");
        EXPECT_FALSE(forced);
        // Answers with the first flow not yet picked, so 7 comes before 9. Once both are picked
        // the loop falls through and the answer is that there is none.
        for (int id : flows)
            if (std::find(picked.begin(), picked.end(), id) == picked.end()) return answer(true, screen, id);
        answer(false, screen, -1);
    };
    Hooks()->FlowPicked = [&](int id) { picked.push_back(id); };
    // Without this the framework makes no query at all, as the next test shows.
    HomeState::ChibiForcedPlayed = true;

    intro->GoToScreen(ScreenName::Home);
    EXPECT_TRUE(chibi->Named.empty());
    Step();
    ASSERT_EQ(chibi->Named.size(), 1u);
    EXPECT_THAT(picked, ElementsAre(7));
    EXPECT_FALSE(chibi->IsActive);
    EXPECT_TRUE(home->IsActive);

    // Ending a flow asks again, and the next flow opens on the following step. After the second
    // one the query finds nothing, so the count stays at 2.
    chibi->Named[0].ConfirmCallback(); // the overlay's last phrase
    Step();
    ASSERT_EQ(chibi->Named.size(), 2u);
    EXPECT_THAT(picked, ElementsAre(7, 9));

    chibi->Named[1].ConfirmCallback();
    Step();
    EXPECT_EQ(chibi->Named.size(), 2u);
}

TEST_F(ScreenFramework, NoCoachGuideQueryBeforeTheForcedRunIsOver) {
    int queries = 0;
    Hooks()->GetChibiRuvi = [&](const std::string&, bool, ScreenHooks::ChibiAnswer) { ++queries; };
    intro->GoToScreen(ScreenName::Home);
    // The step gives a query put off to the end of the frame the chance to show up.
    Step();
    EXPECT_EQ(queries, 0);
}

} // namespace
