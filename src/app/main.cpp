#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScriptRunner.h"
#include "platform/TextDisplay.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {
std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

struct Options {
    bool fast = false;
    long frames = -1; // run until stopped
    std::string script; // commands to run, then exit
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--script" && i + 1 < argc) {
            options.script = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            options.frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || options.frames < 0) return false;
        } else {
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        platform::Log::Error("usage: stretchcoach [--fast] [--frames N] [--script FILE]");
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    platform::Log::Info("stretchcoach starting");

    // The app as text on stdout; commands from the script, else from the terminal.
    platform::TextDisplay display(std::cout);
    display.Attach();
    std::unique_ptr<platform::ScriptRunner> script;
    if (!options.script.empty()) {
        auto lines = platform::ScriptRunner::ReadLines(options.script);
        if (!lines) {
            platform::Log::Error("cannot read script " + options.script);
            return 2;
        }
        script = std::make_unique<platform::ScriptRunner>(display, std::move(*lines), options.script);
        script->Start();
    } else {
        display.StartReadingStdin();
    }

    long framesRun = 0;
    auto shouldStop = [&] {
        if (g_stop) return true;
        if (script && script->IsFinished()) return true;
        if (options.frames >= 0 && framesRun >= options.frames) return true;
        ++framesRun;
        return false;
    };
    if (options.fast)
        platform::Engine::RunFast(shouldStop);
    else
        platform::Engine::RunRealtime(shouldStop);

    platform::Log::Info("stretchcoach stopped after " + std::to_string(framesRun) + " frames");
    if (script && !script->IsFinished()) {
        std::cerr << "script " << options.script << " did not finish\n";
        return 1;
    }
    if (script && script->ExitStatus() != 0) std::cerr << script->Failure() << "\n";
    return script ? script->ExitStatus() : 0;
}
