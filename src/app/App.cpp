#include "app/App.h"

#include "app/AppCoachScene.h"
#include "app/AppScreens.h"
#include "app/DemoBackEnd.h"
#include "motion/CoachRig.h"
#include "platform/base/Content.h"
#include "platform/base/DataFolder.h"
#include "platform/base/DeviceIdFile.h"
#include "platform/base/Log.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/LoopbackSocket.h"
#include "platform/store/SecureStore.h"
#include "platform/runtime/SceneManager.h"
#include "shell/startup/AppInitHandler.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/helpers/EnvironmentSettings.h"
#include "shell/startup/LoadingScene.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "app/ProjectInstaller.h"
#include "shell/model/SettingsFile.h"

#include "platform/wiring/DiContainer.h"


#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <stdexcept>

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

App::~App() = default;

loopback::Server* App::DemoServer() const { return _demo ? _demo->Server() : nullptr; }

std::filesystem::path App::LogFile() { return platform::DataFolder::Root() / "stretchcoach.log"; }

namespace {
std::mutex g_shownLock;
std::function<void(const std::string&)> g_shown;
} // namespace

void App::ShowLogLines(std::function<void(const std::string& line)> shown) {
    std::lock_guard lock(g_shownLock);
    g_shown = std::move(shown);
}

void App::StartLog(bool verbose, bool onTerminal) {
    const std::filesystem::path file = LogFile();
    platform::DataFolder::Ensure(file.parent_path());
    if (auto sink = platform::Log::FileSink(file, verbose && !onTerminal)) {
        if (onTerminal) {
            const platform::LogLevel shownFrom = verbose ? platform::LogLevel::Warning : platform::LogLevel::Error;
            sink = [file = std::move(sink), shownFrom](platform::LogLevel level, const std::string& message) {
                file(level, message);
                if (level < shownFrom) return;
                std::lock_guard lock(g_shownLock);
                if (g_shown) g_shown(std::string(level == platform::LogLevel::Error ? "error: " : "warning: ") + message);
            };
        }
        platform::Log::SetSink(std::move(sink));
        return;
    }
    std::cerr << "cannot write the log file " << file.string() << (onTerminal ? "; only its errors are shown\n" : "; the log goes here\n");
    if (!onTerminal) {
        platform::Log::SetSink(nullptr);
        return;
    }
    // Nothing may write over the terminal drawn in place.
    platform::Log::SetSink([](platform::LogLevel level, const std::string& message) {
        if (level != platform::LogLevel::Error) return;
        std::lock_guard lock(g_shownLock);
        if (g_shown) g_shown("error: " + message);
    });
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
        int port = -1;
        const int socket = platform::ListenOnLoopback(port);
        if (socket < 0) throw std::runtime_error("the demo back end has no socket to listen on");
        // The voice clips are spoken at build time into the build folder, beside the shipped media.
        std::filesystem::path clips = DemoMediaFolder();
        if (!std::filesystem::is_directory(clips)) clips.clear();
        DemoBackEnd::Folders folders;
        folders.Demo = platform::Content::Path("demo").string();
        folders.Media = clips.string();
        folders.State = _options.DemoFixed ? std::string() : DemoStateFolder().string();
        _demo = DemoBackEnd::Start(socket, folders);
        const std::string baseUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
        apiUrl = baseUrl;
        _mediaBaseAddress = baseUrl + "media/";
        CloudFolders::Configure(_mediaBaseAddress, SettingsFile::Text(SettingsFile::Load("MediaSettings"), "AppVersion"));
        platform::Log::Info("Demo back end at " + baseUrl);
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
