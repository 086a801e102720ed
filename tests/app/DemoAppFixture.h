#pragma once
#include "app/App.h"
#include "app/AppConsole.h"
#include "app/AppOptions.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"
#include "platform/console/ScriptRunner.h"
#include "platform/console/TextCommandResult.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The demo app in-process, driven by text-display commands as a script drives it: the app on the
// demo back end with a fresh data folder, the display written to a string, and one command at a
// time (Run), stepping frames until the command has run to its end (an "expect" until it is met
// or its game seconds are up). Road tests are lists of commands with assertions between them:
//
//   StartApp();
//   ASSERT_TRUE(Runs("expect Intro 15"));
//   ASSERT_TRUE(Runs("go Rate"));
//   EXPECT_TRUE(Runs("expect Rate/Later"));
//   EXPECT_THAT(Run("show Rate").Output, HasSubstr("[Later]"));
class DemoAppFixture : public ::testing::Test {
protected:
    // Game time one command may take at most, beyond its own limit; and the wall-clock bound.
    static constexpr int MaxFramesPerCommand = 60 * 60 * 10;
    static constexpr std::chrono::seconds WallClockPerCommand{120};

    void SetUp() override { ResetProcessState(); }
    void TearDown() override {
        StopApp();
        ResetProcessState();
    }

    // Starts the app as the run command does (options as on its command line).
    void StartApp(const std::vector<std::string>& options = {"--demo-fixed"}) {
        StopApp();
        _app = std::make_unique<App>(AppOptions::Parse(options));
        _app->Start();
        _console = std::make_unique<AppConsole>(_out);
        _console->RunTyped();
    }
    // Ends the app and every process-wide state it left; the data folder stays, so StartApp again
    // is the same user's next start.
    void Restart(const std::vector<std::string>& options = {"--demo-fixed"}) {
        StopApp();
        ResetProcessState();
        _dataDir.Reopen();
        StartApp(options);
    }
    void StopApp() {
        _console.reset();
        if (!_app) return;
        // The scenes and services go first, as at the end of the run command.
        platform::SceneManager::Reset();
        ProjectContext::Reset();
        _app.reset();
    }

    // Runs one line as a script line runs ("go Home", "tap Home/Start", "expect Routine/Start 20",
    // "wait 2", "show Home") and gives its result; Output holds what show and help print.
    platform::TextCommandResult Run(const std::string& line) {
        if (!_console) return {false, "the app is not started", {}};
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') return {true, "", {}};
        platform::ScriptRunner* runner = _console->Runner();
        if (runner->IsFinished()) return {false, "the app has ended", {}};
        runner->Add(line);
        if (!platform::Engine::RunUntil([runner] { return runner->IsIdle(); }, MaxFramesPerCommand,
                                        platform::Engine::DefaultStep, WallClockPerCommand))
            return {false, "\"" + line + "\" did not finish", {}};
        return runner->LastResult();
    }
    // The lines in order, up to the first that fails; that one's result names it.
    platform::TextCommandResult RunAll(std::initializer_list<std::string> lines) {
        platform::TextCommandResult result{true, "", {}};
        for (const auto& line : lines) {
            result = Run(line);
            if (!result.Ok) {
                result.Message = line + ": " + result.Message;
                break;
            }
        }
        return result;
    }
    // For ASSERT_TRUE / EXPECT_TRUE: a failure shows the message and the display's last lines.
    ::testing::AssertionResult Runs(const std::string& line) {
        const auto result = Run(line);
        if (result.Ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << line << ": " << result.Message << "\n--- display, last lines\n"
                                             << LastLines(40);
    }

    // Everything the display wrote since the last call.
    std::string TakeOutput() {
        std::string all = _out.str();
        std::string fresh = all.substr(std::min(_taken, all.size()));
        _taken = all.size();
        return fresh;
    }
    std::string Output() const { return _out.str(); }
    std::string LastLines(int count) const {
        const std::string all = _out.str();
        std::size_t from = all.size();
        for (int seen = 0; from > 0; --from)
            if (all[from - 1] == '\n' && ++seen > count) break;
        return all.substr(from);
    }

    static void RunFrames(int frames) { platform::Engine::RunFrames(frames); }
    App& app() { return *_app; }
    AppConsole& console() { return *_console; }
    const TempDataDir& DataDir() const { return _dataDir; }

private:
    TempDataDir _dataDir;
    std::ostringstream _out;
    std::size_t _taken = 0;
    std::unique_ptr<App> _app;
    std::unique_ptr<AppConsole> _console;
};
