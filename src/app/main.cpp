#include "app/App.h"
#include "app/AppConsole.h"
#include "app/AppOptions.h"
#include "platform/runtime/Engine.h"
#include "platform/base/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/console/ScriptRunner.h"
#include "platform/console/TerminalScreen.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// libcurl's load is the longest part of the start; it begins before the other statics of the app
// are made (this file's statics are made first: it comes first on the link line). The demo back
// end takes no thread of the app's: it runs as a process of its own.
// libcurl also pulls in GnuTLS (for LDAP and RTMP, which the app never uses), whose load would set
// it up at once; those libraries still set it up before their own first use. The variable is set
// here, before any thread exists to read the environment meanwhile.
const bool g_librariesLoading = (setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0), App::StartLoadingLibraries(false), true);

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
    if (options.ShowHelp) {
        std::cout << AppOptions::Help();
        return 0;
    }
    // A person typing at a terminal gets the display drawn in place; the log then stays off it.
    const bool onTerminal = !options.Script && platform::TerminalScreen::Available();
    App::StartLog(options.Verbose, onTerminal);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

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
        std::cerr << "stretchcoach cannot start: " << error.what() << " (the log is in " << App::LogFile().string() << ")\n";
        return 1;
    }

    // The app as text on stdout; commands from the script, else from the terminal.
    AppConsole console(std::cout);
    if (options.Script) {
        console.RunScript(std::move(scriptLines), *options.Script);
    } else if (onTerminal && console.RunTerminal()) {
        App::ShowLogLines([&console](const std::string& line) { console.Terminal()->Post(line); });
    } else {
        console.RunTyped();
        console.Runner()->ReadStdin();
    }
    platform::ScriptRunner& commands = *console.Runner();

    long framesRun = 0;
    auto stop = [&] {
        if (g_stop || !MainScene::StartupError().empty()) return true;
        if (commands.IsFinished()) return true;
        if (options.Frames >= 0 && framesRun >= options.Frames) return true;
        ++framesRun;
        return false;
    };
    // A person typing reads the screens at the clock's pace; --fast then speeds only their waits.
    if (options.Fast && (options.Script || !isatty(STDIN_FILENO)))
        platform::Engine::RunFast(stop);
    else if (options.Fast)
        platform::Engine::RunRealtime(stop, [&] { return commands.IsWaiting(); });
    else
        platform::Engine::RunRealtime(stop);

    // The terminal is given back before anything more is written to it.
    App::ShowLogLines(nullptr);
    console.EndTerminal();
    if (!MainScene::StartupError().empty()) {
        std::cerr << "stretchcoach cannot start: " << MainScene::StartupError() << " (the log is in "
                  << App::LogFile().string() << ")\n";
        return 1;
    }
    if (options.Script) {
        if (!commands.IsFinished()) {
            std::cerr << "script " << *options.Script << " did not finish\n";
            return 1;
        }
        if (commands.ExitStatus() != 0) std::cerr << commands.Failure() << "\n";
        return commands.ExitStatus();
    }
    // Typed input: quit and the end of the input both end here.
    return 0;
}
