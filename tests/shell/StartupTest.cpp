#include "MainSceneFixture.h"

#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "platform/Application.h"
#include "platform/BindingError.h"
#include "platform/Content.h"
#include "platform/Screen.h"
#include "shell/AdHandler.h"
#include "shell/AsyncProcessor.h"
#include "shell/EmptyScreen.h"
#include "shell/EnvironmentSettings.h"
#include "shell/LoadingScene.h"
#include "shell/Metrics.h"
#include "shell/ProjectInstaller.h"
#include "shell/ScreenData.h"
#include "shell/ScreenHooks.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using ::testing::ElementsAre;

namespace {

class Startup : public MainSceneFixture {};

TEST_F(Startup, ProjectBindingsFollowTheWiringOrder) {
    auto& container = ProjectContext::Container();
    EXPECT_THAT(container.BindingNames(),
                ElementsAre("AdHandler", "ProfileData", "ScreenData", "ScreenHooks", "NotificationData", "Metrics",
                            "AsyncProcessor", "ProjectInstaller::Settings", "EnvironmentSettings"));
}

TEST_F(Startup, MetricsIsNewPerRequestAndEverythingElseIsShared) {
    auto& container = ProjectContext::Container();
    EXPECT_NE(container.Resolve<Metrics>(), container.Resolve<Metrics>());
    EXPECT_EQ(container.Resolve<ScreenData>(), container.Resolve<ScreenData>());
    EXPECT_EQ(container.Resolve<ProjectInstaller::Settings>(), container.Resolve<ProjectInstaller::Settings>());

    // A scene's container hands out the same project-wide objects.
    OpenMainScene();
    auto* sceneContainer = platform::SceneManager::GetSceneByName(MainScene::Name)->container();
    EXPECT_EQ(sceneContainer->Resolve<ScreenData>(), container.Resolve<ScreenData>());
    EXPECT_EQ(ScreenOf(ScreenName::Home)->ScreenData, ScreenOf(ScreenName::Login)->ScreenData);
}

TEST_F(Startup, ObjectsBoundAtStartExistAndTheEnvironmentWaitsForItsFirstRequest) {
    auto& container = ProjectContext::Container();
    EXPECT_TRUE(container.IsMade<AdHandler>());
    EXPECT_TRUE(container.IsMade<ProfileData>());
    EXPECT_TRUE(container.IsMade<NotificationData>());
    EXPECT_TRUE(container.IsMade<AsyncProcessor>());
    EXPECT_FALSE(container.IsMade<EnvironmentSettings>());

    auto environment = container.Resolve<EnvironmentSettings>();
    EXPECT_TRUE(container.IsMade<EnvironmentSettings>());
    EXPECT_EQ(environment->ApiUrl.back(), '/');
    EXPECT_EQ(container.Resolve<ProjectInstaller::Settings>()->PlatformSettings.BuildVersion, 100);
}

TEST_F(Startup, AnApiUrlGivenToTheInstallerReplacesTheConfiguredOne) {
    ProjectInstaller installer(std::string("http://127.0.0.1:9/"));
    auto& container = ProjectContext::Build(installer);
    EXPECT_EQ(container.Resolve<EnvironmentSettings>()->ApiUrl, "http://127.0.0.1:9/");
}

TEST_F(Startup, MissingPlatformSettingsFailBuildingTheContainer) {
    auto folder = _dataDir.Path() / "content";
    std::filesystem::create_directories(folder / "settings");
    std::filesystem::copy_file(platform::Content::Path("settings/ProductionSettings.json"),
                               folder / "settings/ProductionSettings.json");
    platform::Content::SetRoot(folder);
    ProjectInstaller installer;
    EXPECT_THROW(ProjectContext::Build(installer), platform::BindingError);
}

TEST_F(Startup, FirstSignalShowsIntroAtOnceAndHidesEveryOtherScreen) {
    OpenMainScene();
    auto* intro = ScreenOf(ScreenName::Intro);
    ASSERT_EQ(intro->Named.size(), 1u);
    const auto& first = intro->Named.front();
    EXPECT_FALSE(first.IsPopup);
    EXPECT_TRUE(first.IsForced);
    EXPECT_TRUE(first.Header.empty());
    EXPECT_TRUE(first.Text.empty());
    EXPECT_TRUE(intro->IsShown());
    EXPECT_TRUE(intro->IsActive);
    EXPECT_FALSE(ScreenOf(ScreenName::Home)->IsShown());
    EXPECT_FALSE(ScreenOf<ScreenBase>(ScreenName::Dashboard)->IsShown());
    EXPECT_EQ(ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen, ScreenName::Intro);
    EXPECT_EQ(platform::Screen::orientation(), platform::ScreenOrientation::Portrait);
}

TEST_F(Startup, EveryScreenNameButTheThreeWithoutScreenHasOneObject) {
    OpenMainScene();
    int screens = 0;
    for (ScreenName name : ScreenNames::All()) {
        auto* view = Canvas()->FindChild(ScreenNames::Name(name));
        bool expected = name != ScreenName::ChallengeCreateRuvi && name != ScreenName::RoutineFilters &&
                        name != ScreenName::RoutineSports;
        EXPECT_EQ(view != nullptr && view->GetComponent<ScreenBase>() != nullptr, expected) << ScreenNames::Name(name);
        if (view) ++screens;
    }
    EXPECT_EQ(screens, 97);
    EXPECT_NE(ScreenOf<EmptyScreen>(ScreenName::Dashboard), nullptr);
}

TEST_F(Startup, LoadingSceneLeadsToTheMainSceneAndIntro) {
    MainScene::Register();
    LoadingScene::Register();
    platform::SceneManager::LoadScene(LoadingScene::Name);
    EXPECT_TRUE(platform::Engine::RunUntil([] { return platform::SceneManager::GetSceneByName(MainScene::Name); }, 10));
    Step();
    EXPECT_EQ(platform::SceneManager::GetSceneByName(LoadingScene::Name), nullptr);
    EXPECT_EQ(ScreenOf(ScreenName::Intro)->Named.size(), 1u);
}

TEST_F(Startup, AScreenObjectNamedLikeNoScreenStopsStartUpWithItsName) {
    MainScene::RegisterScreen(ScreenName::Home, [](platform::GameObject& view) {
        auto* stray = platform::GameObject::CreateUI("HomeOld", &view);
        stray->AddComponent<EmptyScreen>();
        return view.AddComponent<ProbeScreen>();
    });
    OpenMainScene();
    EXPECT_THAT(MainScene::StartupError(), ::testing::HasSubstr("\"HomeOld\""));
    EXPECT_TRUE(platform::Application::quitRequested());
    EXPECT_TRUE(ScreenOf(ScreenName::Intro)->Named.empty());
}

} // namespace
