#include "app/App.h"
#include "app/AppOptions.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/DiContainer.h"
#include "platform/SceneManager.h"
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "shell/ScreenData.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }

    if (options.Script) {
        // The script runner comes with the text display.
        std::cerr << "--script is not available in this build yet\n";
        return 2;
    }

    App app(options);
    try {
        app.Start();
    } catch (const std::exception& error) {
        std::cerr << "stretchcoach cannot start: " << error.what() << "\n";
        return 1;
    }

    // Until the text display is in, each change of screen is one line on standard output.
    std::string shown;
    auto stop = [&shown] {
        if (ProjectContext::IsBuilt()) {
            const auto& current = ScreenNames::Name(ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen);
            if (platform::SceneManager::GetSceneByName(MainScene::Name) && current != shown) {
                shown = current;
                std::cout << "[screen] " << shown << std::endl;
            }
        }
        return !MainScene::StartupError().empty();
    };
    if (options.Fast)
        platform::Engine::RunFast(stop);
    else
        platform::Engine::RunRealtime(stop);

    if (!MainScene::StartupError().empty()) {
        std::cerr << "stretchcoach cannot start: " << MainScene::StartupError() << "\n";
        return 1;
    }
    return 0;
}
