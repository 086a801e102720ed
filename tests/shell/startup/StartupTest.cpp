/*
 * Checks how the app starts. The Startup tests open the main scene and look at the screens built
 * for it, the first signal to Intro and the records the screens share; StartupBounds calls the
 * step before the splash directly and reads back file modes and network limits. A test that
 * changes a screen registration does so before OpenMainScene, because the screens are built and
 * checked while the scene opens.
 */
#include "shell/screens/MainSceneFixture.h"

#include "platform/runtime/Application.h"
#include "platform/net/HttpTransport.h"
#include "platform/base/JsonNode.h"
#include "shell/startup/AppInitHandler.h"
#include "shell/helpers/NetworkSettings.h"
#include "shell/model/SettingsFile.h"
#include "support/TempDataDir.h"
#include "platform/runtime/Screen.h"
#include "shell/screens/EmptyScreen.h"
#include "shell/screens/ScreenData.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>



namespace {

class Startup : public MainSceneFixture {};

TEST_F(Startup, ScreensShareTheProjectRecords) {
    OpenMainScene();
    auto* sceneContainer = platform::SceneManager::GetSceneByName(MainScene::Name)->container();
    // Equality here means the same object, so what one screen writes to the record is seen by the
    // others.
    EXPECT_EQ(sceneContainer->Resolve<ScreenData>(), ProjectContext::Container().Resolve<ScreenData>());
    EXPECT_EQ(ScreenOf(ScreenName::Home)->ScreenData, ScreenOf(ScreenName::Login)->ScreenData);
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
        // For these three names no ScreenBase may be found; any other name needs an object that
        // has one. An EmptyScreen counts as well, as Dashboard shows below.
        bool expected = name != ScreenName::ChallengeCreateRuvi && name != ScreenName::RoutineFilters &&
                        name != ScreenName::RoutineSports;
        EXPECT_EQ(view != nullptr && view->GetComponent<ScreenBase>() != nullptr, expected) << ScreenNames::Name(name);
        if (view) ++screens;
    }
    EXPECT_EQ(screens, 97);
    EXPECT_NE(ScreenOf<EmptyScreen>(ScreenName::Dashboard), nullptr);
}

TEST_F(Startup, AScreenObjectNamedLikeNoScreenStopsStartUpWithItsName) {
    MainScene::RegisterScreen(ScreenName::Home, [](platform::GameObject& view) {
        // Adds a second screen under Home whose object name matches no ScreenName. Start-up must
        // name it in the error, ask to quit and send Intro no signal.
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

namespace {

// Before the splash: the data folder is made owner-only whoever made it, and the bounds on the back
// end's answers come from the shipped network settings.
TEST(StartupBounds, BeforeTheSplashTheDataFolderIsPrivateAndTheNetworkBoundsAreSet) {
    TempDataDir data;
    // The stores are closed first so that none holds prefs.sqlite open while the test writes it.
    // The modes start at 0755 and 0644, readable by others, and must end at 0700 and 0600.
    TempDataDir::CloseStores();
    std::ofstream(data.File("prefs.sqlite")) << "x";
    ::chmod(data.Path().c_str(), 0755);
    ::chmod(data.File("prefs.sqlite").c_str(), 0644);
    // Starting values that OnBeforeSplashScreen must overwrite; without them, limits set earlier
    // in the process could make the checks below pass.
    platform::JsonNode::SetMaxDepth(3);
    platform::HttpTransport::Limits().ApiAnswerBytes = 1;

    AppInitHandler::OnBeforeSplashScreen();

    struct stat folder{}, file{};
    ASSERT_EQ(::stat(data.Path().c_str(), &folder), 0);
    ASSERT_EQ(::stat(data.File("prefs.sqlite").c_str(), &file), 0);
    // Masking with 0777 drops the file-type bits that st_mode also carries.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0777, 0600u);

    auto settings = SettingsFile::Load(NetworkSettings::FileName);
    // With no settings loaded, the comparisons below would have nothing to check against, so the
    // test stops here.
    ASSERT_TRUE(settings.is_object() && !settings.empty());
    EXPECT_EQ(platform::JsonNode::MaxDepth(), settings["JsonMaxDepth"].get<int>());
    const auto& limits = platform::HttpTransport::Limits();
    EXPECT_EQ(limits.ApiAnswerBytes, settings["ApiAnswerMaxBytes"].get<size_t>());
    EXPECT_EQ(limits.MediaAnswerBytes, settings["MediaAnswerMaxBytes"].get<size_t>());
    EXPECT_EQ(limits.StallSeconds, settings["StallSeconds"].get<long>());
    EXPECT_EQ(limits.StallBytesPerSecond, settings["StallBytesPerSecond"].get<long>());
    EXPECT_GT(limits.MediaAnswerBytes, limits.ApiAnswerBytes);
}

} // namespace
