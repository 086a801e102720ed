#include "app/App.h"

#include "app/AppCoachScene.h"
#include "app/AppScreens.h"
#include "loopback/DemoBackend.h"
#include "loopback/DemoServer.h"
#include "motion/CoachRig.h"
#include "loopback/Server.h"
#include "platform/base/Content.h"
#include "platform/base/DataFolder.h"
#include "platform/base/DeviceIdFile.h"
#include "platform/base/Log.h"
#include "platform/net/CurlLibrary.h"
#include "platform/store/SecureStore.h"
#include "platform/runtime/SceneManager.h"
#include "shell/AppInitHandler.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/EnvironmentSettings.h"
#include "shell/LoadingScene.h"
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "app/ProjectInstaller.h"
#include "shell/model/SettingsFile.h"

#include "platform/wiring/DiContainer.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {
std::filesystem::path DemoMediaFolder() {
    if (const char* env = std::getenv("APP_DEMO_MEDIA_DIR"); env && *env) return env;
#ifdef APP_DEMO_MEDIA_DIR
    return APP_DEMO_MEDIA_DIR;
#else
    return {};
#endif
}
// The demo back end's state sits in the app's data folder, as if the server were on this device.
std::filesystem::path DemoStateFolder() { return platform::DataFolder::Root(); }
} // namespace

App::App(AppOptions options) : _options(std::move(options)) {}

App::~App() {
    if (_demoServer) _demoServer->Stop();
}

std::filesystem::path App::LogFile() { return platform::DataFolder::Root() / "stretchcoach.log"; }

void App::StartLog(bool verbose) {
    const std::filesystem::path file = LogFile();
    platform::DataFolder::Ensure(file.parent_path());
    if (auto sink = platform::Log::FileSink(file, verbose)) {
        platform::Log::SetSink(std::move(sink));
        return;
    }
    platform::Log::SetSink(nullptr);
    std::cerr << "cannot write the log file " << file.string() << "; the log goes here\n";
}

void App::StartLoadingLibraries(bool demo) { platform::CurlLibrary::StartLoading(demo ? 2 : 1); }

void App::Start() {
    StartLoadingLibraries(_options.Demo);
    // The coach controller is the largest file the first scenes read: it is read meanwhile.
    CoachRig::PreloadController();
    AppInitHandler::OnBeforeSplashScreen();
    // This device gives no id of its own: the app keeps one in the data folder, unless the
    // environment names one.
    if (!std::getenv("APP_DEVICE_ID")) {
        platform::DataFolder::Ensure(platform::DataFolder::Root());
        const std::string deviceId = platform::DeviceIdFile::ReadOrMake(platform::DataFolder::Root() / "device-id");
        DeviceIdHelper::SetSource([deviceId] { return deviceId; });
    }

    // The demo back end is up before the container is built, so every address points at it.
    std::optional<std::string> apiUrl = _options.ApiUrl;
    if (_options.Demo) {
        const auto demo = platform::Content::Path("demo");
        _demoServer = _options.DemoFixed ? loopback::DemoServer::Start(demo)
                                         : loopback::DemoBackend::Start(demo, DemoStateFolder());
        // The voice clips are spoken at build time into the build folder, beside the shipped media.
        if (auto clips = DemoMediaFolder(); std::filesystem::is_directory(clips)) _demoServer->ServeFolder("/media/", clips);
        apiUrl = _demoServer->BaseUrl();
        _mediaBaseAddress = _demoServer->BaseUrl() + "media/";
        CloudFolders::Configure(_mediaBaseAddress, SettingsFile::Text(SettingsFile::Load("MediaSettings"), "AppVersion"));
        platform::Log::Info("Demo back end at " + _demoServer->BaseUrl());
    }

    ProjectInstaller installer(apiUrl);
    auto& container = ProjectContext::Build(installer);
    _apiUrl = container.Resolve<EnvironmentSettings>()->ApiUrl;
    if (_mediaBaseAddress.empty()) _mediaBaseAddress = SettingsFile::Text(SettingsFile::Load("MediaSettings"), "MediaBaseAddress");

    // The main scene's first frame reads a secret; the store opens now, while libcurl loads.
    platform::SecureStore::EnsureOpen();

    RegisterAppScreens();
    RegisterCoachScene();
    MainScene::Register();
    LoadingScene::Register();
    platform::SceneManager::LoadScene(LoadingScene::Name);
}
