#include "app/App.h"
#include "app/AppOptions.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Engine.h"
#include "platform/base/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/console/ScriptRunner.h"
#include "platform/console/TextDisplay.h"
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "shell/ScreenData.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }
} // namespace

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::unique_ptr<platform::ScriptRunner> script;
    std::vector<std::string> scriptLines;
    if (options.Script) {
        auto lines = platform::ScriptRunner::ReadLines(*options.Script);
        if (!lines) {
            std::cerr << "cannot read script " << *options.Script << "\n";
            return 2;
        }
        scriptLines = std::move(*lines);
    }

    App app(options);
    // The scenes and the project's services go before the process-wide statics they use (the
    // routine scheduler among them), whichever way main returns.
    struct Teardown {
        ~Teardown() {
            platform::SceneManager::Reset();
            ProjectContext::Reset();
        }
    } teardown;
    try {
        app.Start();
    } catch (const std::exception& error) {
        std::cerr << "stretchcoach cannot start: " << error.what() << "\n";
        return 1;
    }

    // The app as text on stdout; commands from the script, else from the terminal.
    platform::TextDisplay display(std::cout);
    display.Attach();
    if (options.Script) {
        script = std::make_unique<platform::ScriptRunner>(display, std::move(scriptLines), *options.Script);
        script->Start();
    } else {
        display.StartReadingStdin();
    }

    std::string shown;
    long framesRun = 0;
    auto stop = [&] {
        if (ProjectContext::IsBuilt() && platform::SceneManager::GetSceneByName(MainScene::Name)) {
            const auto& current = ScreenNames::Name(ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen);
            if (current != shown) {
                shown = current;
                std::cout << "[screen] " << shown << std::endl;
            }
        }
        if (g_stop || !MainScene::StartupError().empty()) return true;
        if (script && script->IsFinished()) return true;
        if (options.Frames >= 0 && framesRun >= options.Frames) return true;
        ++framesRun;
        return false;
    };
    if (options.Fast)
        platform::Engine::RunFast(stop);
    else
        platform::Engine::RunRealtime(stop);

    if (!MainScene::StartupError().empty()) {
        std::cerr << "stretchcoach cannot start: " << MainScene::StartupError() << "\n";
        return 1;
    }
    if (script) {
        if (!script->IsFinished()) {
            std::cerr << "script " << *options.Script << " did not finish\n";
            return 1;
        }
        if (script->ExitStatus() != 0) std::cerr << script->Failure() << "\n";
        return script->ExitStatus();
    }
    return 0;
}
