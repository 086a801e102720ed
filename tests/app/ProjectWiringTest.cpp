/*
 * Builds the project container from ProjectInstaller and pins down its wiring: which names are
 * bound and in what order, which objects exist right after the build, which are shared, and how
 * long the host object's coroutines live. Each test starts from a reset process and calls Build
 * itself, some more than once with a reset between. The container belongs to ProjectContext, so
 * tests reach it through the returned reference or through ProjectContext::Container(). The last
 * test takes settings files away and expects the build to fail.
 */
#include "app/AppScreens.h"
#include "app/ProjectInstaller.h"
#include "backend/ChallengesHandler.h"
#include "backend/ChibiRuviData.h"
#include "backend/FavoritesHandler.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/NotificationData.h"
#include "backend/ProfileHandler.h"
#include "backend/ProfileData.h"
#include "backend/RoutineHandler.h"
#include "platform/wiring/BindingError.h"
#include "platform/base/Content.h"
#include "platform/runtime/Coroutine.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/HeadlessLocalNotifications.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/services/Services.h"
#include "shell/services/AdHandler.h"
#include "shell/model/AsyncProcessor.h"
#include "shell/services/AudioHandler.h"
#include "shell/helpers/EnvironmentSettings.h"
#include "shell/services/LocalNotificationScheduler.h"
#include "shell/screens/MainScene.h"
#include "shell/helpers/Metrics.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenData.h"
#include "shell/screens/ScreenHooks.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class ProjectWiring : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
    // Without an address the environment's own is used; a given one replaces it. The installer is
    // a local that ends with this call, so tests reach its settings through the container.
    static platform::DiContainer& Build(std::optional<std::string> apiUrl = std::nullopt) {
        ProjectInstaller installer(std::move(apiUrl));
        return ProjectContext::Build(installer);
    }
    TempDataDir _dataDir;
};

// A name the app forgot to register would come up as an empty page under its name.
TEST_F(ProjectWiring, TheAppRegistersAScreenForEveryNameThatHasOne) {
    RegisterAppScreens();
    // Names are collected rather than checked one by one, so a single failure lists all the
    // missing screens.
    std::vector<std::string> unregistered;
    for (ScreenName screen : ScreenNames::WithScreen())
        if (!MainScene::IsRegistered(screen)) unregistered.push_back(ScreenNames::Name(screen));
    EXPECT_THAT(unregistered, IsEmpty());

    // The other direction: exactly these three names have no screen. Giving one of them a screen,
    // or adding a name without one, means changing this list.
    std::vector<ScreenName> without;
    for (ScreenName screen : ScreenNames::All())
        if (!ScreenNames::HasScreen(screen)) without.push_back(screen);
    EXPECT_THAT(without, UnorderedElementsAre(ScreenName::ChallengeCreateRuvi, ScreenName::RoutineFilters,
                                              ScreenName::RoutineSports));
}

TEST_F(ProjectWiring, BindingsFollowTheWiringOrder) {
    // ElementsAre compares order as well as content, so a new binding has to be entered here at
    // its place in the wiring, not just at the end.
    EXPECT_THAT(Build().BindingNames(),
                ElementsAre("AdHandler", "NotificationHandler", "AccountHandler", "GoalHandler", "RoutineHandler",
                            "MiscHandler", "ProfileHandler", "FavoritesHandler", "ChallengesHandler",
                            "LeaderboardsHandler", "ToursHandler", "AppNotificationsHandler", "BadgesHandler",
                            "LanguagesHandler", "ChibiRuviHandler", "RoutineData", "GoalData", "ProfileData",
                            "AccountTypeData", "ForgotPasswordData", "HttpData", "ScreenData", "ScreenHooks",
                            "NotificationData", "ChallengeData", "OnBoardingData", "LeaderboardsData", "ToursData",
                            "AppNotificationData", "FavoritesData", "CustomizeRoutineData", "BadgesData",
                            "RoutineCategoriesData", "ChibiRuviData", "Metrics", "DashboardHandler", "DashboardData",
                            "ABTestingData", "DashbordLeaderboardData", "AudioHandler", "AsyncProcessor",
                            "LocalNotificationScheduler", "ProjectInstaller::Settings", "PlatformSettings", "EnvironmentSettings"));
}

// The routine host and the notification scheduler are components on objects of their own under the
// installer's object, which outlives scene loads: the routines it runs go on across them and stop
// with the host.
TEST_F(ProjectWiring, TheProcessHostCarriesTheRoutineHostAndTheSchedulerAcrossScenes) {
    auto& container = Build();
    platform::GameObject* host = ProjectContext::HostObject();
    ASSERT_NE(host, nullptr);
    auto processor = container.Resolve<AsyncProcessor>();
    auto scheduler = container.Resolve<LocalNotificationScheduler>();
    EXPECT_EQ(processor->gameObject()->parent(), host);
    EXPECT_EQ(scheduler->gameObject()->parent(), host);
    EXPECT_NE(processor->gameObject(), scheduler->gameObject());
    EXPECT_EQ(container.Resolve<ProfileHandler>()->asyncProcessor(), processor.get());

    // The notifications service schedules through the host's scheduler.
    auto notifications = container.Resolve<NotificationHandler>();
    notifications->SetNotificationsOn(true);
    notifications->RoutineStopped();
    EXPECT_EQ(platform::Services::Headless<platform::HeadlessLocalNotifications>()->Scheduled().size(), 1u);

    int ticks = 0;
    // The counter is passed as a parameter instead of captured: the coroutine keeps the reference
    // in its own frame and does not depend on the lambda object. The counter itself must outlive
    // the routine, which it does as a local of the test.
    auto count = [](int& ticks) -> platform::Coroutine {
        for (;;) {
            ++ticks;
            co_await platform::NextFrame();
        }
    };
    platform::CoroutineHandle routine = processor->StartCoroutine(count(ticks));
    ASSERT_TRUE(routine.IsRunning());
    // An empty builder is enough: only the change of scene matters, not what the new scene holds.
    platform::SceneManager::RegisterBuilder("Other", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Other");
    platform::Engine::RunFrames(3);
    EXPECT_TRUE(routine.IsRunning()) << "a scene load leaves the host";
    // The first step at the start and one in each of the three frames make 4.
    EXPECT_GE(ticks, 4);

    ProjectContext::Reset();
    EXPECT_FALSE(routine.IsRunning()) << "the host's routines stop with it";
    // Taken after the reset, so that the three further frames show whether anything still counts.
    const int stopped = ticks;
    platform::Engine::RunFrames(3);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(ProjectWiring, TheLookSwitchersReadTheInstallersOwnPlatformSettings) {
    auto& container = Build();
    auto settings = container.Resolve<ProjectInstaller::Settings>();
    // Compares addresses, not values: PlatformSettings resolves to the member inside the
    // installer's Settings, so a change made through one is seen through the other. An equal copy
    // would fail here.
    EXPECT_EQ(container.Resolve<PlatformSettings>().get(), &settings->PlatformSettings);
}

TEST_F(ProjectWiring, ScreenHooksReachTheCoachGuideConnector) {
    auto& container = Build();
    auto hooks = container.Resolve<ScreenHooks>();
    ASSERT_TRUE(hooks->GetChibiRuvi);
    // The checks inside the callback run only if it is called, so the flag proves that it was. No
    // frame runs in between, so the answer has to come within the call itself: nothing found, the
    // screen's name handed back, and -1 for the flow.
    bool answered = false;
    hooks->GetChibiRuvi("Home", false, [&](bool found, const std::string& screen, int flowId) {
        answered = true;
        EXPECT_FALSE(found);
        EXPECT_EQ(screen, "Home");
        EXPECT_EQ(flowId, -1);
    });
    EXPECT_TRUE(answered);

    ASSERT_TRUE(hooks->FlowPicked);
    hooks->FlowPicked(7);
    EXPECT_THAT(container.Resolve<ChibiRuviData>()->VisitedNotForcedRuvis, ElementsAre(7));
}

TEST_F(ProjectWiring, MetricsIsNewPerRequestAndEverythingElseIsShared) {
    auto& container = Build();
    // Both pointers stay alive until the comparison is done, so two different addresses really
    // mean two objects.
    EXPECT_NE(container.Resolve<Metrics>(), container.Resolve<Metrics>());
    EXPECT_EQ(container.Resolve<ScreenData>(), container.Resolve<ScreenData>());
    EXPECT_EQ(container.Resolve<RoutineHandler>(), container.Resolve<RoutineHandler>());
    EXPECT_EQ(container.Resolve<ProjectInstaller::Settings>(), container.Resolve<ProjectInstaller::Settings>());
    // A child container falls back on its parent's shared object instead of making its own.
    auto child = container.CreateChild();
    EXPECT_EQ(child->Resolve<ProfileData>(), container.Resolve<ProfileData>());
}

TEST_F(ProjectWiring, StartMakesTheStartObjectsAndLeavesConnectorsForTheirFirstRequest) {
    // Nothing may be resolved before these checks, because Resolve makes a missing object and
    // would hide that the start had not made it.
    auto& container = Build();
    EXPECT_TRUE(container.IsMade<AdHandler>());
    EXPECT_TRUE(container.IsMade<NotificationHandler>());
    EXPECT_TRUE(container.IsMade<GoalHandler>());
    EXPECT_TRUE(container.IsMade<RoutineHandler>());
    EXPECT_TRUE(container.IsMade<AudioHandler>());
    EXPECT_TRUE(container.IsMade<AsyncProcessor>());
    EXPECT_TRUE(container.IsMade<NotificationData>());
    // The notifications service is made with it.
    EXPECT_TRUE(container.IsMade<ChallengesHandler>());
    // HttpData asks for the environment at start.
    EXPECT_TRUE(container.IsMade<EnvironmentSettings>());

    // Has to stand before the Resolve below, which makes the connector; a second request then
    // returns the same object.
    EXPECT_FALSE(container.IsMade<FavoritesHandler>());
    auto favorites = container.Resolve<FavoritesHandler>();
    EXPECT_TRUE(container.IsMade<FavoritesHandler>());
    EXPECT_EQ(container.Resolve<FavoritesHandler>(), favorites);

    EXPECT_FALSE(container.Resolve<AudioHandler>()->IsOn);
    EXPECT_EQ(container.Resolve<ProjectInstaller::Settings>()->PlatformSettings.BuildVersion, 100);
}

TEST_F(ProjectWiring, TheBaseAddressComesFromTheEnvironmentOrTheGivenAddress) {
    Build();
    // A copy of the address, still valid after the reset further down discards this container.
    auto configured = ProjectContext::Container().Resolve<EnvironmentSettings>()->ApiUrl;
    EXPECT_EQ(HttpData::URL, configured);
    EXPECT_EQ(configured.back(), '/');

    // Ends the first container so that the second Build starts from nothing; the given address
    // must then show up in both the settings and the static URL.
    ResetProcessState();
    Build(std::string("http://127.0.0.1:9/"));
    EXPECT_EQ(ProjectContext::Container().Resolve<EnvironmentSettings>()->ApiUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(HttpData::URL, "http://127.0.0.1:9/");
}

TEST_F(ProjectWiring, MissingSettingsFailBuildingTheContainer) {
    for (const char* missing : {"PlatformSettings.json", "ProductionSettings.json"}) {
        // Content::Path has to lead to the full content again in each round: the second copies
        // PlatformSettings.json, which the first round's folder lacks.
        ResetProcessState();
        // Named after the missing file, so the two rounds never share a folder and a file copied
        // in one cannot fill the gap in the other.
        auto folder = _dataDir.Path() / missing / "content";
        std::filesystem::create_directories(folder / "settings");
        for (const char* file : {"PlatformSettings.json", "ProductionSettings.json"})
            if (std::string(file) != missing)
                std::filesystem::copy_file(platform::Content::Path(std::string("settings/") + file),
                                           folder / "settings" / file);
        // Set only after copying, since Content::Path above still has to find the source files
        // under the old root.
        platform::Content::SetRoot(folder);
        EXPECT_THROW(Build(), platform::BindingError) << missing;
        // A failed build must not leave a half-made container behind as the current one.
        EXPECT_FALSE(ProjectContext::IsBuilt());
    }
}

} // namespace
